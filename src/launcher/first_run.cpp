// The first two screens of a device that has no settings: the code that
// pairs it with its home, then the name it is registered under.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"
#include "platform/transition.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

// The panel runs from 214 to 554. Centred on 512 with a width of 640 it spans 192 to 832, so text
// and fields starting at 232 stand 40 inside its left edge, and a field 560 wide ends 40 inside
// the right.
constexpr double kPanelTop = 214, kPanelHeight = 340;

// The panel both screens show, hidden until the screen is entered.
DisplayObject FirstRunPanel(DisplayObject view, const std::string& title, const std::string& text) {
  // Everything goes into one group, with what the screens add to it later, so that one alpha hides
  // and fades the whole panel.
  DisplayObject panel = platform::NewGroup();
  view.Insert(panel);
  panel.Insert(look::Panel(512, kPanelTop + kPanelHeight / 2, 640, kPanelHeight));
  panel.Insert(look::Title(title, 232, kPanelTop + 30));
  panel.Insert(look::Body(text, 232, kPanelTop + 88, 540));
  panel.SetAlpha(0);
  return panel;
}

// The code goes to flow_ without a typed address; the handlers then lead on to the naming screen
// or to existingReg3.
class CodeEntry final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    flow_ = std::make_unique<RegistrationFlow>(
        guard(), kFirstRunRules,
        RegistrationFlow::Handlers{
            .validSite = [] { LoadScreen("launcher.screen2_device", {.effect = "slideLeft", .time = 250}); },
            .business = [] { LoadScreen("existingReg3", {.effect = "slideLeft", .time = 250}); }});
    panel_ = FirstRunPanel(View(), "Enter Your Code", "Enter your One Time Code or the Site Code");
    code_ = CodeField(panel_, guard(), {.left = 232, .top = kPanelTop + 160, .width = 560});
    panel_.Insert(look::ActionButton(
        {.text = "Continue >", .x = 717, .y = kPanelTop + 280, .onTap = [this] { flow_->SubmitCode(code_.Text()); }}));
  }

  // The fade starts only at Did, when the screen is in place. Ready() is called as it starts, not
  // when it ends.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The keyboard comes once the field can be seen.
    platform::TransitionTo(panel_, {.alpha = 1, .time = 500, .onComplete = [this] { code_.Focus(); }});
    Ready();
  }

  void Destroy() override { code_.Remove(); }

  std::unique_ptr<RegistrationFlow> flow_;
  DisplayObject panel_;
  CodeField code_;
};

// Continue() checks the name, stores it in upper case and registers it; the outcome decides
// whether the splash screen follows, the code screen comes back or this screen stays for another
// name.
class DeviceNaming final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    flow_ = std::make_unique<RegistrationFlow>(guard(), kFirstRunRules, RegistrationFlow::Handlers{});
    panel_ = FirstRunPanel(View(), "Register This Device",
                           "To complete registration you must register this device.  Every device must have a "
                           "unique name for a particular Tendwick System. ");
    name_ = CodeField(panel_, guard(), {.left = 232, .top = kPanelTop + 180, .width = 560});
    panel_.Insert(
        look::ActionButton({.text = "Continue >", .x = 717, .y = kPanelTop + 290, .onTap = [this] { Continue(); }}));
    View().Insert(look::ActionButton({.text = "< Restart", .x = 100, .y = 718, .onTap = [] { Restart(); }}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    platform::TransitionTo(panel_, {.alpha = 1, .time = 500, .onComplete = [this] { name_.Focus(); }});
    Ready();
  }

  void Destroy() override { name_.Remove(); }

  // Static, so it can be handed to ShowRegisterRefusal() as a plain callback that does not need
  // this screen.
  static void Restart() { LoadScreen("launcher.screen1_begin", {.effect = "slideLeft", .time = 50}); }

  void Continue() {
    std::string name = name_.Text();
    if (!CheckDeviceName(name)) return;
    State().TabletName = UpperCase(name);
    flow_->Register([this](RegisterOutcome outcome, const std::string& reply) {
      // There is no default case, so a compiler that warns of unhandled enumerators points here
      // when an outcome is added.
      switch (outcome) {
        case RegisterOutcome::Registered:
          // The splash screen is loaded from the dialog's callback, so the message is answered
          // first; the answer itself is not looked at.
          ShowSimpleAlert(guard(), "Registration Complete",
                          "Registration of this device has been completed.  The system will now restart.",
                          [](const DialogAnswer&) { LoadScreen("splash", {.effect = "slideUp", .time = 800}); });
          return;
        case RegisterOutcome::OneTimeCodeInvalid:
        case RegisterOutcome::AutoRegistrationOff:
        case RegisterOutcome::Failed:
          // The code must be entered again.
          ShowRegisterRefusal(guard(), outcome, reply, Restart);
          return;
        // No Restart is passed here: the screen stays, and the name can be changed and sent again.
        case RegisterOutcome::NameTaken:
        case RegisterOutcome::Unknown:
          ShowRegisterRefusal(outcome, reply);
          return;
      }
    });
  }

  std::unique_ptr<RegistrationFlow> flow_;
  DisplayObject panel_;
  CodeField name_;
};

platform::SceneRegistrar<CodeEntry> codeEntry("launcher.screen1_begin");
platform::SceneRegistrar<DeviceNaming> deviceNaming("launcher.screen2_device");

}  // namespace
}  // namespace launcher
