// The scene "passwordCheck": the gate that some screens are opened through.
// It asks for nothing and passes the user straight on to the screen it was
// given, with that screen's parameters and transition; having no back entry
// of its own, going back from there skips it.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "platform/loop.h"

namespace signin {
namespace {

class PasswordCheck final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    location_ = platform::Field(params, "Location").Text();
    target_ = platform::Field(params, "params");
    effect_ = platform::Field(params, "effect").Text();
    time_ = platform::Field(params, "timeAmount").NumberOr(800);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || passed_) return;
    passed_ = true;
    // Not from inside the change of scene that is just finishing.
    platform::Soon(guard(), [this] {
      Ready();
      // Copies: the screen opened removes this one.
      std::string location = location_;
      core::LoadOptions options{
          .effect = effect_, .params = target_.IsTable() ? target_.AsTable() : nullptr, .time = time_};
      core::LoadScreen(location, options);
    });
  }

  std::string location_, effect_;
  platform::Value target_;
  double time_ = 800;
  bool passed_ = false;
};

platform::SceneRegistrar<PasswordCheck> registrar("passwordCheck");

}  // namespace
}  // namespace signin
