// The overlay "photoOverlay": the developers' trial of the photo task that
// a web-edition form asks the app for. It names the task's command and
// GUID, opens the camera at once, shows the photo taken and logs each step
// to the log server. "Retake" takes another; "Done" closes it. A first
// capture that brings no photo closes it too, since there is nothing to
// show; the close button closes it at any time but while the camera is
// open. It hands nothing back.
#include <optional>
#include <string>
#include <utility>

#include "core/developer.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/camera_shot.h"
#include "core/toolkit/picture_buttons.h"
#include "developer/seq_client.h"
#include "platform/files.h"

namespace developer {
namespace {

constexpr const char* kTaken = "imagetmp1.jpg";
constexpr const char* kLeftover = "imagetmp1_C.jpg";
constexpr core::OverlayWindow kCard{.left = 212, .top = 84, .width = 600, .height = 600};
constexpr double kTextY = 192, kPhotoY = 392, kPhotoWidth = 400, kPhotoHeight = 320, kButtonsY = 620;

class PhotoOverlay final : public core::OverlayScreen {
 public:
  PhotoOverlay()
      : OverlayScreen(
            {.title = "Photo Task", .window = kCard, .closeEffect = platform::Effect::SlideLeft, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    action_ = platform::Field(params, "action").Text();
    taskGuid_ = platform::Field(params, "photoTaskGuid").Text();
  }

  void DrawStill() override {
    platform::DisplayObject lines = platform::NewText({.text = "Command: " + action_ + "\nGUID: " + taskGuid_,
                                                       .width = kCard.width - 40,
                                                       .size = 12,
                                                       .align = platform::Align::Center,
                                                       .color = platform::colors::kBlack});
    lines.SetAnchor(0.5, 0.5).SetPosition(kCard.CentreX(), kTextY);
    Body().Insert(lines);
    shot_ = core::CameraShot(Body(), {.fileName = kTaken,
                                      .leftoverFile = kLeftover,
                                      .x = kCard.CentreX(),
                                      .y = kPhotoY,
                                      .width = kPhotoWidth,
                                      .height = kPhotoHeight});
    Body().Insert(core::StandardButton({.text = "Done",
                                        .listener = core::OnRelease([this] { Done(); }),
                                        .id = "done",
                                        .x = kCard.CentreX() + 70,
                                        .y = kButtonsY}));
    Body().Insert(core::StandardButton({.text = "Retake",
                                        .listener = core::OnRelease([this] { TakePhoto(); }),
                                        .id = "retake",
                                        .x = kCard.CentreX() - 70,
                                        .y = kButtonsY}));
    WindowGroup().SetVisible(false);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || opened_) return;
    opened_ = true;
    Ready();
    TakePhoto();
  }

  bool MayClose() const override { return !core::State().CameraLoaded.Truthy() && OverlayScreen::MayClose(); }

  void Left() override { shot_.Discard(); }

  void TakePhoto() {
    LogDebug("Taking photo...");
    // A camera that answers at once is heard once it is said to be open.
    launching_ = true;
    early_.reset();
    bool launched = shot_.Take(guard(), [this](bool completed, bool taken) {
      if (launching_) {
        early_ = {completed, taken};
        return;
      }
      Captured(completed, taken);
    });
    launching_ = false;
    if (!launched) return;
    LogDebug("Camera launched for taking photo");
    if (auto early = std::exchange(early_, std::nullopt)) Captured(early->first, early->second);
  }

  void Captured(bool completed, bool taken) {
    LogDebug("Photo Captured!");
    if (completed) LogDebug("Photo Captured - event completed");
    if (taken) {
      LogDebug("Photo Captured - imagetmp1.jpg exists");
      WindowGroup().SetVisible(true);
      return;
    }
    // Nothing was ever shown: there is no card to leave open.
    if (!shot_.Taken()) Close();
  }

  void Done() {
    LogDebug("HideOverlay - from overlay!");
    Close();
  }

  std::string action_, taskGuid_;
  bool opened_ = false, launching_ = false;
  std::optional<std::pair<bool, bool>> early_;
  core::CameraShot shot_;
};

core::DeveloperSceneRegistrar<PhotoOverlay> registrar("photoOverlay");

}  // namespace
}  // namespace developer
