// The pass-through screen: lets a screen be opened anew from itself.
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
    platform::ConsoleLine("Doing empty scene load. Next scene is " + target);
    platform::After(guard(), 1, [target, options] {
      Value params = platform::Field(options, "params");
      platform::GotoScene(target, {.effect = platform::EffectNamed(platform::Field(options, "effect").Text()),
                                   .time = platform::Field(options, "time").NumberOr(50),
                                   .params = params.IsTable() ? params.AsTable() : nullptr});
    });
  }
};

platform::SceneRegistrar<EmptyScene> registrar("emptyScene");

}  // namespace
}  // namespace core
