// The photo that a web-edition form asks the app for: the camera opens at
// once, the panel shows what it took, and "Save Picture" sends it to the
// form's photo task. It leaves RecordsChanged 1 once the photo is stored
// and 2 otherwise, and the form host cancels the task on 2.
//
// An upload that fails, is refused, or is answered with anything but the
// new picture's number keeps the panel open with the photo, for another
// try or for closing (which cancels the task).
#include <string>

#include "core/link/uploads.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/camera_shot.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/cloud_link_rules.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

constexpr const char* kTaken = "imagetmp1.jpg";
constexpr const char* kSent = "imagetmp1_C.png";
constexpr const char* kLeftover = "imagetmp1_C.jpg";
constexpr core::OverlayWindow kPanel{.left = 262, .top = 70, .width = 500, .height = 620};
constexpr double kPictureWidth = 400, kPictureHeight = 350;
constexpr double kPictureY = kPanel.top + 76 + 20 + kPictureHeight / 2;
constexpr double kButtonsY = kPanel.top + 76 + 20 + kPictureHeight + 50, kStatusY = kButtonsY + 52;

bool IsPictureId(const std::string& reply) {
  if (reply.empty() || reply.size() > 18) return false;
  for (char c : reply)
    if (c < '0' || c > '9') return false;
  return true;
}

class CloudTakePhoto final : public core::OverlayScreen {
 public:
  CloudTakePhoto() : OverlayScreen({.title = "Please take a picture...", .window = kPanel}) {}

 private:
  void Opening(const platform::Params& params) override {
    taskGuid_ = platform::Field(params, "photoTaskGuid").Text();
    action_ = platform::Field(params, "action").Text();
  }

  void DrawStill() override {
    State().RecordsChanged = kPhotoNotTaken;
    shot_ = core::CameraShot(Body(), {.fileName = kTaken,
                                      .leftoverFile = kLeftover,
                                      .x = kPanel.CentreX(),
                                      .y = kPictureY,
                                      .width = kPictureWidth,
                                      .height = kPictureHeight,
                                      .placeholder = "Images/cloudPhotoPlaceholder.png"});
    Body().Insert(core::WideButton4({.text = "Retake Picture",
                                     .listener = OnRelease([this] { OpenCamera(); }),
                                     .id = "retake",
                                     .x = kPanel.CentreX() - 90,
                                     .y = kButtonsY}));
    save_ = core::WideButton4({.text = "Save Picture",
                               .listener = OnRelease([this] { Save(); }),
                               .id = "save",
                               .x = kPanel.CentreX() + 90,
                               .y = kButtonsY});
    save_.SetVisible(false);
    Body().Insert(save_);
    status_ = platform::NewText({.text = "", .font = "Arial-Bold", .size = 16, .color = theme::kSoftInk});
    status_.SetAnchor(0.5, 0.5).SetPosition(kPanel.CentreX(), kStatusY);
    Body().Insert(status_);
    WindowGroup().SetVisible(false);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || opened_) return;
    opened_ = true;
    Ready();
    OpenCamera();
  }

  bool MayClose() const override { return !sending_ && OverlayScreen::MayClose(); }

  void Left() override {
    shot_.Discard();
    platform::RemoveFile(kSent, platform::Folder::Temporary);
  }

  void OpenCamera() {
    if (sending_) return;
    shot_.Take(guard(), [this](bool, bool taken) {
      if (taken) {
        save_.SetVisible(true);
        status_.SetText("");
      }
      WindowGroup().SetVisible(true);
    });
  }

  void Save() {
    if (State().CameraLoaded.Truthy() || sending_ || State().NetworkCallOn.Truthy()) return;
    // The picture as it is shown, on a clear ground.
    if (!shot_.Picture().Capture(platform::PathOf(kSent, platform::Folder::Temporary))) {
      return core::ShowSimpleAlert("Picture Not Saved", "The picture could not be prepared.  Please take it again.");
    }
    sending_ = true;
    core::PostNetworkImagetw2(guard(), [this](const core::NetworkResponseEvent& e) { Heard(e); },
                              {.imageType = action_,
                               .imageId = "1",
                               .staffIndex = State().StaffIndex.Text(),
                               .fileName = kSent,
                               .compressionRate = "1",
                               .progress = true,
                               .formGuid = taskGuid_});
  }

  void Heard(const core::NetworkResponseEvent& e) {
    if (!e.isError && e.phase == "progress") {
      double share = e.bytesEstimated > 0
                         ? static_cast<double>(e.bytesTransferred) / static_cast<double>(e.bytesEstimated) * 100
                         : 0;
      status_.SetText("Loading..." + core::format_num(share) + "%");
      return;
    }
    if (!e.isError && e.phase != "ended") return;
    sending_ = false;
    // A page of markup is no picture id, and meets the alert below.
    if (!core::ReplyArrived(e)) {
      status_.SetText("");
      return;
    }
    if (!IsPictureId(e.response)) {
      // The form's task has no photo unless the home says which it stored.
      status_.SetText("");
      return core::ShowSimpleAlert("Picture Not Saved", "The picture was not saved to the form.  Please try again.");
    }
    status_.SetText("Completed !");
    State().RecordsChanged = kPhotoUploaded;
    CloseWith(platform::Effect::SlideLeft, 400);
  }

  std::string taskGuid_, action_;
  bool opened_ = false, sending_ = false;
  core::CameraShot shot_;
  DisplayObject save_, status_;
};

platform::SceneRegistrar<CloudTakePhoto> registrar("cloud_Take_Photo");

}  // namespace
}  // namespace custommonitoring
