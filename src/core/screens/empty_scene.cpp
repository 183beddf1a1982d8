// The pass-through screen: lets a screen be opened anew from itself.
#include "core/developer.h"
#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "platform/app.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace core {
namespace {

class EmptyScene final : public platform::Scene {
  void Create(const Params&) override {
    // The screen before this one goes, view and state both.
    for (const auto& name : platform::KeptScenes())
      if (name != Name()) platform::RemoveScene(name);
  }
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    std::string target = platform::Field(Parameters(), "screenName").Text();
    Params options = platform::Field(Parameters(), "options").AsTable();
    if (!Opens(target)) {
      // Nothing to pass on to (a back entry of this screen alone, say): this
      // screen draws nothing and takes no touch, so it leads home instead.
      platform::ConsoleLine("Empty scene load without a screen to open: going home");
      platform::After(guard(), 1, [] { LeadHome(); });
      return;
    }
    platform::ConsoleLine("Doing empty scene load. Next scene is " + target);
    platform::After(guard(), 1, [target, options] {
      Value params = platform::Field(options, "params");
      platform::GotoScene(target, {.effect = platform::EffectNamed(platform::Field(options, "effect").Text()),
                                   .time = platform::Field(options, "time").NumberOr(50),
                                   .params = params.IsTable() ? params.AsTable() : nullptr});
    });
  }

  bool Opens(const std::string& target) const {
    return !target.empty() && target != Name() && platform::IsSceneRegistered(target) && SceneMayOpen(target);
  }

  // The home page of whoever is signed in; with nobody signed in, the start.
  static void LeadHome() {
    auto& s = State();
    ReleaseAllHolds();
    std::string home = s.HomePage.Text();
    bool signedIn = s.StaffIndex.NumberOr(0) > 0;
    if (!signedIn || home.empty() || home == "emptyScene" || !platform::IsSceneRegistered(home)) home = "splash";
    LoadScreen(home, {.effect = "fade"});
  }
};

platform::SceneRegistrar<EmptyScene> registrar("emptyScene");

}  // namespace
}  // namespace core
