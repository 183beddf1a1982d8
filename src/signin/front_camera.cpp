// The overlay "frontCamera": one photo with the front camera after a short
// countdown, with nothing for the person to press. It counts down in whole
// seconds, has the camera save one frame under the file name it was given
// (in the temporary folder), and closes itself; the opener finds the file.
// Without a camera, or when the photo fails, it closes without a file.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::DisplayObject;

class FrontCamera final : public core::Screen {
  void Create(const core::Params& params) override {
    core::State().CameraLoaded = 1;
    imageName_ = platform::Field(params, "imageName").Text();
    remaining_ = static_cast<int>(std::max(0.0, platform::Field(params, "CountDown").NumberOr(0)));
    DisplayObject surface = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
    surface.SetFill(theme::kViewfinder);
    surface.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(surface);
    DisplayObject guide = platform::NewImage("Images/signin/cameraGuide.png");
    guide.SetPosition(512, 420);
    View().Insert(guide);
    View().Insert(core::Heading("Your picture will be taken in...", 470, 48, 30, platform::colors::kWhite));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Will || started_) return;
    started_ = true;
    // Nothing else is opened until the photo has been taken.
    counting_.emplace();
    NextTick();
  }

  // One tick a second, each set when the one before has run.
  void NextTick() {
    tick_ = platform::After(guard(), 1000, [this] { Tick(); });
  }

  void Destroy() override { counting_.reset(); }

  void Tick() {
    number_.Remove();
    if (remaining_ == 0) {
      TakePhoto();
      return;
    }
    number_ = core::Heading(std::to_string(remaining_), 790, 48, 56, theme::kTeal, 0, "Poppins-Bold");
    View().Insert(number_);
    --remaining_;
    NextTick();
  }

  void TakePhoto() {
    // With a photo or without one, the overlay closes: the opener looks for the file.
    platform::TakePhoto(guard(), platform::CameraSide::Front, imageName_, [g = guard()](bool) {
      platform::Soon(g, [] {
        platform::HideOverlay(platform::Effect::None, 0);
        core::State().OverlayShow = false;
      });
    });
  }

  std::string imageName_;
  int remaining_ = 0;
  bool started_ = false;
  platform::TimerHandle tick_;
  DisplayObject number_;
  std::optional<core::Hold> counting_;
};

platform::SceneRegistrar<FrontCamera> registrar("frontCamera");

}  // namespace
}  // namespace signin
