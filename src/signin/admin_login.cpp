// The administration sign-in pads "adminLogin" (4-digit PINs) and
// "adminLogin6" (6-digit PINs): a member of staff with administrator rights
// enters their PIN and the administrator password, and the server alone
// decides. Four refusals in one visit send the device back to the start.
// Nothing typed here is kept on the device.
#include <memory>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/pin_pad.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "signin/pad_rules.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::DisplayObject;

constexpr const char* kPlaceholder = "**************";
constexpr const char* kPasswordField = "adminPassword";

class AdminLogin : public core::Screen {
 public:
  explicit AdminLogin(int digits) : digits_(digits) {}

 private:
  void Create(const core::Params& params) override {
    RemovePrevious();
    bool console = params && params->count("Console") > 0;
    View().Insert(core::CreateStandardHeader(
        {.buttonSet = console ? 5 : 3, .heading = "Administration Login...", .hideBack = console}));
    View().Insert(core::Heading("Extra Security Required - Enter PIN and Admin Password", 512, 110, 22));

    View().Insert(core::Card(300, 410, 380, 440));
    keypad_ = std::make_unique<core::Keypad>(core::KeypadOptions{.digits = digits_, .restartWhenFull = true});
    keypad_->View().SetPosition(300, 208);
    View().Insert(keypad_->View());

    View().Insert(core::Card(730, 410, 420, 440));
    View().Insert(
        core::Heading("Enter your Administration Password: ", 730, 280, 18, theme::kNavy, 380, "Poppins-Medium"));
    core::CoolEdit({.x = 540,
                    .y = 335,
                    .width = 380,
                    .fontSize = 22,
                    .id = kPasswordField,
                    .group = View(),
                    .type = "password",
                    .onchange = [this](const platform::TouchEvent&) { Confirm(); }});
    View().Insert(core::TextButton("Continue...", 730, 450, 240, [this] { Continue(); }));

    View().Insert(
        core::Heading("You are trying to access the Administration System, which is a restricted area.\nTo "
                      "access this area you will need a valid pin number and password.",
                      512, 705, 16, theme::kSoftInk, 900, "Poppins-Regular"));

    // Digits typed on a keyboard count too; the keys travel on to others.
    platform::AddKeyListener(guard(), [this](const std::string& key, bool down) {
      if (!down)
        if (auto digit = core::DigitOfKey(key)) keypad_->Press(*digit);
      return false;
    });
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did && OnAdminDemonstrationSite()) ShowAdminDemonstrationAlert();
  }

  void Destroy() override {
    core::CoolEdit_Destroy(kPasswordField);
    keypad_.reset();
    password_.clear();
  }

  // The field's text becomes the password unless it is the placeholder left
  // by an earlier confirmation; the field then shows the placeholder.
  void Confirm() {
    std::string text = core::CoolEdit_GetText(kPasswordField);
    if (text != kPlaceholder) password_ = text;
    core::CoolEdit_SetText(kPasswordField, kPlaceholder);
  }

  void Continue() {
    auto& s = core::State();
    if (s.NetworkCallOn.Truthy()) return;
    if (static_cast<int>(keypad_->Pin().size()) != digits_) {
      core::ShowSimpleAlert("Pin Not Correct", "Your pin number must be " + std::to_string(digits_) + " digits long.");
      return;
    }
    if (password_.empty()) {
      core::ShowSimpleAlert("Password Not Correct", "You must enter a valid password to continue.");
      return;
    }
    // Offline nothing can decide, and the password must not be handed to the
    // offline store.
    if (core::Is(s.WorkingOffline, 1)) {
      core::ShowSimpleAlert("Working Offline",
                            "The administration sign-in needs the home's server.  Please try again when the device "
                            "is back online.");
      return;
    }
    core::PostNetworkData(
        guard(), [this](const core::NetworkResponseEvent& e) { Judge(e.response); },
        "PinNumber=" + keypad_->Pin() + "&AP=" + platform::EscapeForServer(password_), "AdminLogin");
  }

  void Judge(const std::string& text) {
    if (text.find("FAILED!!!") != std::string::npos) {
      if (++failures_ >= 4) {
        // The start screen clears the dialogs it finds: the alert comes after it.
        platform::GotoScene("splash", {.effect = platform::Effect::SlideLeft});
        core::ShowSimpleAlert("Invalid Login Details", "You have attempted too many times.");
        return;
      }
      core::ShowSimpleAlert("Invalid Login Details", "The information you entered is invalid.  Please try again.");
      keypad_->Clear();
      password_.clear();
      core::CoolEdit_SetText(kPasswordField, "");
      return;
    }
    ReplyFields reply(text, core::kColumnSeparator);
    if (Verdict verdict = signin::Judge(reply); verdict != Verdict::Accepted) {
      ShowRefusal(verdict);
      return;
    }
    FillSignedInStaff(StaffSource::AdminLogin, reply);
    core::LoadScreen("adminMenu", {.effect = "slideLeft"});
  }

  int digits_;
  int failures_ = 0;
  std::string password_;
  std::unique_ptr<core::Keypad> keypad_;
};

template <int Digits>
class AdminLoginOf final : public AdminLogin {
 public:
  AdminLoginOf() : AdminLogin(Digits) {}
};

platform::SceneRegistrar<AdminLoginOf<4>> adminLogin("adminLogin");
platform::SceneRegistrar<AdminLoginOf<6>> adminLogin6("adminLogin6");

}  // namespace
}  // namespace signin
