// The splash screen: the brand, then the intro, then the start-up sequence
// at every tap of "Continue  >".
#include <memory>

#include "core/navigation/navigation.h"
#include "core/startup/intro.h"
#include "core/startup/startup.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::DisplayObject;

// Create prepares shared state and builds the brand, the intro and the start-up sequence; Show
// sets the animation going once the screen is in place. The intro's button leads to Continue,
// which hands over to the sequence.
class Splash final : public platform::Scene {
  void Create(const Params&) override {
    platform::SetBackgroundColor(theme::kNight);
    // Comes first because the lines below already use the shared state, such as the version
    // number.
    State().InitVariables();
    RestartFunctions();
    InitBackTable();
    // The splash screen becomes the first entry after the back table has been set up; an entry
    // pushed before that could be lost.
    PushBackEntry("splash", nullptr);
    brand_ = platform::NewGroup();
    View().Insert(brand_);
    brand_.Insert(StandardImage({.name = "newBrand/tw_title.png", .x = 512, .y = 300}));
    brand_.Insert(StandardImage({.name = "newLogo.png", .x = 512, .y = 430}));
    version_ = platform::NewText({.text = "Version: " + State().VersionNumber.Text(),
                                  .x = 512,
                                  .y = 540,
                                  .font = "Poppins-Regular",
                                  .size = 16,
                                  .align = platform::Align::Center,
                                  .color = theme::kSoftInkOnDark});
    brand_.Insert(version_);
    intro_ = std::make_unique<Intro>(View(), [this] { Continue(); });
    sequence_ = std::make_unique<StartupSequence>(guard(), [this](const std::string& id) { ShowDeviceId(id); });
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    for (const auto& name : platform::KeptScenes())
      if (name != Name()) platform::RemoveScene(name);
    // The brand fades from 2500 to 3500 ms and the intro from 3000 to 3300 ms, so the two overlap
    // and the screen is not left empty between them.
    platform::TransitionTo(brand_, {.alpha = 0, .time = 1000, .delay = 2500});
    intro_->Play(3000);
  }

  void Hide(platform::Phase phase) override {
    // This also stops timers the intro holds no handle for, such as the one set by SettleSmoke.
    if (phase == platform::Phase::Will) platform::CancelAllTimers();
  }

  void Continue() {
    intro_->Freeze();
    sequence_->Run();  // which cancels every timer first
    // Must stay after Run: the timer it sets would otherwise be cancelled with the others.
    intro_->SettleSmoke();
  }

  void ShowDeviceId(const std::string& text) {
    // Takes away the previous text, so that a new one replaces it instead of being drawn over it.
    // On the first call the handle is still empty.
    deviceId_.Remove();
    deviceId_ = platform::NewText({.text = text,
                                   .x = 512,
                                   .y = 740,
                                   .font = "Poppins-Regular",
                                   .size = 14,
                                   .align = platform::Align::Center,
                                   .color = theme::kSoftInkOnDark});
    View().Insert(deviceId_);
  }

  DisplayObject brand_, version_, deviceId_;
  std::unique_ptr<Intro> intro_;
  std::unique_ptr<StartupSequence> sequence_;
};

platform::SceneRegistrar<Splash> splashRegistrar("splash");

}  // namespace
}  // namespace core
