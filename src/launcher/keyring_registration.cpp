// Registering a device again when its organisation asks for it: a one-time
// code, then the same device name under the home's site code.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

// The button passes the code to flow_, whose validSite handler calls Register; Register then goes
// to the splash screen or shows why it was refused. Create sets up the flow and the button, while
// the code field follows in Show.
class ReRegistration final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 3, .heading = "Organisation Re-registration ..."}));
    Ready();
    State().UseSSL = "";
    // Only validSite is supplied, so this screen adds one step of its own to the flow: registering
    // as soon as the site is accepted.
    flow_ = std::make_unique<RegistrationFlow>(guard(), kReRegistrationRules,
                                               RegistrationFlow::Handlers{.validSite = [this] { Register(); }});
    View().Insert(look::BottomBar());
    // The button exists before the code field does, so its handler reaches code_ through this and
    // reads the text at the moment of the touch.
    View().Insert(look::ActionButton({.text = "Continue ...",
                                      .x = 924,
                                      .y = look::kBarY,
                                      .onTap = [this] { flow_->SubmitCode(code_.Text()); },
                                      .acts = look::Acts::OnPress}));
  }

  void Show(platform::Phase phase) override {
    // The keyboard comes once the screen has slid in.
    if (phase == platform::Phase::Did) code_.Focus();
    // The field is built in the Will phase, before the slide, so it is there to take the focus at
    // Did. The Exists test keeps a repeated Will from adding a second one.
    if (phase != platform::Phase::Will || code_.Exists()) return;
    View().Insert(look::Title("Have you got a code?", 60, 90));
    DisplayObject text = look::Body(
        "Your organisation requires the re-registration of this device. As part of this re-registration, a one-time "
        "code has been generated and should have been sent to you. If, for any reason, you have not received a "
        "one-time code please contact your organisation administrator as soon as possible. ",
        60, 145, 900);
    View().Insert(text);
    // Placed from the measured bottom of the paragraph, so the line moves down if the text wraps
    // further. The code row beneath stays at its fixed height.
    View().Insert(look::Text("Enter your One Time Code below: -",
                             {.x = 60, .y = look::Below(text, 20), .font = "Poppins-Medium"}));
    View().Insert(look::Text("One Time Code:", {.x = 60, .y = 338}));
    code_ = CodeField(View(), guard(), {.left = 260, .top = 328, .width = 400});
  }

  void Destroy() override { code_.Remove(); }

  void Register() {
    flow_->Register([](RegisterOutcome outcome, const std::string& reply) {
      if (outcome != RegisterOutcome::Registered) return ShowRegisterRefusal(outcome, reply);
      LoadScreen("splash", {.effect = "slideUp", .time = 800});
    });
  }

  std::unique_ptr<RegistrationFlow> flow_;
  CodeField code_;
};

platform::SceneRegistrar<ReRegistration> keyringReg("keyringReg");

}  // namespace
}  // namespace launcher
