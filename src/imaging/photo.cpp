/*
 * Obtains one picture and reports it to a listener as a file name and a loaded display object.
 * Taking a photo and choosing one differ only in the device call and share a single completion
 * handler. The overlay route passes its result through session state instead: ReturnVariable is
 * emptied before the overlay opens and read when it closes. CameraLoaded is set while the device
 * is being asked and cleared as soon as it answers.
 */
#include "imaging/photo.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "imaging/advanced_image.h"
#include "imaging/controls.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/stage.h"

namespace imaging {
using platform::Folder;

void LoadOrCapturePhoto(const platform::Guard& owner, const std::string& mode, PhotoListener listener, Folder saveDir,
                        bool deleteFile) {
  auto seconds = platform::CalendarTime();
  // Fixed before the device is asked, because the device call and the completion handler must both
  // use the same name.
  std::string name = "img_" + std::to_string(seconds) + ".jpg";
  core::State().CameraLoaded = 1;
  auto done = [name, listener = std::move(listener), saveDir, deleteFile](bool ok) {
    // Cleared before the outcome is looked at, so a cancelled or failed request resets it too.
    core::State().CameraLoaded = platform::Value();
    if (!ok) {
      listener({.success = false, .filename = ""});
      return;
    }
    // The device puts what it took in the temporary folder; another folder
    // gets its own copy.
    if (saveDir != Folder::Temporary) {
      // The temporary file is removed whether or not the copy worked. After a failed copy the
      // listener gets the name that was tried, but no picture.
      auto content = platform::ReadFile(name, Folder::Temporary);
      bool moved = content && platform::WriteFile(name, saveDir, *content);
      platform::RemoveFile(name, Folder::Temporary);
      if (!moved) {
        listener({.success = false, .filename = name});
        return;
      }
    }
    // Loaded from the final folder, so success means the stored file itself could be read as a
    // picture.
    DisplayObject image = core::LoadPictureFile(name, saveDir);
    if (!image) {
      listener({.success = false, .filename = name});
    } else {
      listener({.success = true, .filename = name, .image = image});
    }
    // Runs after the listener, which can therefore still read the file while it is being called. A
    // picture that was stored but would not load is deleted here as well.
    if (deleteFile && platform::FileExists(name, saveDir)) platform::RemoveFile(name, saveDir);
  };
  if (mode == "camera") {
    platform::TakePhoto(owner, platform::CameraSide::Back, name, done);
  } else {
    platform::ChoosePhoto(owner, name, done);
  }
}

void LoadPhoto(const platform::Guard& owner, PhotoListener listener, Folder saveDir, bool deleteFile) {
  LoadOrCapturePhoto(owner, "load", std::move(listener), saveDir, deleteFile);
}

void CapturePhoto(const platform::Guard& owner, PhotoListener listener, Folder saveDir, bool deleteFile) {
  LoadOrCapturePhoto(owner, "camera", std::move(listener), saveDir, deleteFile);
}

void ShowAdvancedPhotoOverlay(DisplayObject sceneGroup, PhotoListener listener) {
  auto& s = core::State();
  if (s.OverlayShow.Truthy()) return;
  // Emptied so that a result left by an earlier overlay is not taken for this one's; an empty
  // value at closing means nothing was saved.
  s.ReturnVariable = "";
  DisplayObject dim = core::FadeScreen();
  sceneGroup.Insert(dim);
  platform::Guard owner = sceneGroup.guard();
  // Registered before the overlay is opened, so the listener is in place however soon it closes.
  SetAdvancedImageCloseListener([dim, listener = std::move(listener), owner]() mutable {
    dim.Remove();
    core::State().OverlayShow = false;
    // The dimmed layer and the flag are reset above even if the screen has gone; only the report
    // to the listener is dropped then.
    if (!platform::Alive(owner) || !listener) return;
    std::string result = core::State().ReturnVariable.Text();
    if (result.empty()) {
      listener({.success = false, .filename = ""});
      return;
    }
    // A video result is a number and names no picture.
    DisplayObject image =
        platform::IsSafeFileName(result) ? core::LoadPictureFile(result, Folder::Temporary) : DisplayObject();
    if (!image) {
      // A failure with a file name means the overlay did return something, whereas a cancelled one
      // reports an empty name.
      listener({.success = false, .filename = result});
    } else {
      listener({.success = true, .filename = result, .image = image});
    }
  });
  core::OverlayShow("advancedImage", "fromRight", platform::MakeParams());
}

}  // namespace imaging
