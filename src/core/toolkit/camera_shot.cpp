/*
 * Keeps one picture in a group, first the placeholder and then the latest photo, and uses the
 * session's CameraLoaded to hold off a second capture while one is running.
 */
#include "core/toolkit/camera_shot.h"

#include "core/state/session.h"
#include "platform/device.h"
#include "platform/files.h"

namespace core {

using platform::Folder;

CameraShot::CameraShot(platform::DisplayObject group, CameraShotOptions options)
    : group_(std::move(group)), options_(std::move(options)) {
  if (!options_.placeholder.empty())
    ShowPicture(platform::NewImage(options_.placeholder, options_.width, options_.height));
}

bool CameraShot::Take(const platform::Guard& owner, std::function<void(bool completed, bool taken)> done) {
  if (State().CameraLoaded.Truthy()) return false;
  State().CameraLoaded = 1;
  // The callback uses this object, so it must stay at its address until the camera answers.
  // CameraLoaded is cleared before done runs, which lets done start another capture.
  platform::TakePhoto(owner, platform::CameraSide::Back, options_.fileName, [this, done = std::move(done)](bool ok) {
    State().CameraLoaded = platform::Value();
    bool taken = ok && platform::FileExists(options_.fileName, Folder::Temporary);
    if (taken) {
      ShowPicture(platform::NewImageFile(platform::PathOf(options_.fileName, Folder::Temporary), options_.width,
                                         options_.height));
      taken_ = true;
      if (!options_.leftoverFile.empty()) platform::RemoveFile(options_.leftoverFile, Folder::Temporary);
    }
    if (done) done(ok, taken);
  });
  return true;
}

void CameraShot::Discard() {
  picture_.Remove();
  taken_ = false;
  platform::RemoveFile(options_.fileName, Folder::Temporary);
}

void CameraShot::ShowPicture(platform::DisplayObject picture) {
  // The old picture is removed before its handle is overwritten, or it would stay in the group
  // beneath the new one.
  picture_.Remove();
  picture_ = std::move(picture);
  picture_.SetPosition(options_.x, options_.y);
  group_.Insert(picture_);
}

}  // namespace core
