// The PIN change pads "changePin" (4 digits) and "changePin6" (6 digits):
// one member of staff is given a new PIN, typed once, checked against the
// site's rules and sent to the server, which may still refuse it. After a
// change the pad leads on by where it was opened from. The relatives' pad
// "ffChangePin" is the same pad for a family code's account:
//
//                    staff pads                    relatives' pad
//   who              StaffIDParam                  FFCode
//   header           staff name, or the heading    the heading, and the back arrow
//   sends            UpdatePin (staff, PIN)        FFUpdatePin (family code, PIN)
//   refusals         same PIN (2nd field "1"),     same PIN (2nd field "1"); any other
//                    rejected ("2")                reply is an unknown error
//   after a change   by where it was opened from   the start screen, then the sign-in
#include <memory>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/pin_pad.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "signin/pad_rules.h"
#include "signin/pin_rules.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::DisplayObject;

class ChangePin : public core::Screen {
 public:
  explicit ChangePin(int digits, bool family = false) : digits_(digits), family_(family) {}

 private:
  void Create(const core::Params& params) override {
    RemovePrevious();
    if (family_) {
      familyCode_ = platform::Field(params, "FFCode").Text();
      View().Insert(core::CreateStandardHeader({.buttonSet = 0, .heading = "Please change your pin..."}));
      DrawPad();
      return;
    }
    staffId_ = platform::Field(params, "StaffIDParam");
    source_ = platform::Field(params, "Source").Text();
    // The administrator's record editor opens the 4-digit pad on every site;
    // its PIN must still fit the site's sign-in pad.
    if (source_ == "adminEdit") digits_ = SitePinLength();
    bool fromLogin = source_ == "login";
    View().Insert(core::CreateStandardHeader(
        {.buttonSet = fromLogin ? 0 : 1,
         .staffName = fromLogin ? std::string("Please change your pin...") : core::State().StaffName.Text()}));
    DrawPad();
  }

  void DrawPad() {
    View().Insert(core::Heading("Enter Your New PIN", 512, 110, 26));
    View().Insert(core::Card(512, 420, 420, 560));
    keypad_ = std::make_unique<core::Keypad>(core::KeypadOptions{.digits = digits_,
                                                                 .restartWhenFull = true,
                                                                 .leftKey = "View PIN",
                                                                 .onLeftKey = [this] { ToggleShown(); },
                                                                 .onChange = [this] { ShowPin(); }});
    keypad_->View().SetPosition(512, 162);
    View().Insert(keypad_->View());
    View().Insert(core::TextButton("Update Pin", 512, 648, 240, [this] { Update(); }));
    Ready();
  }

  void Destroy() override {
    shownPin_.Remove();
    keypad_.reset();
  }

  void ToggleShown() {
    shown_ = !shown_;
    keypad_->SetLeftKeyCaption(shown_ ? "Hide PIN" : "View PIN");
    ShowPin();
  }

  void ShowPin() {
    shownPin_.Remove();
    if (!shown_) return;
    shownPin_ = core::Heading("Your New Pin: " + keypad_->Pin(), 512, 590, 20, theme::kAccent);
    View().Insert(shownPin_);
  }

  void Update() {
    if (core::State().OverlayShow.Truthy() || core::State().NetworkCallOn.Truthy()) return;
    if (auto refusal = CheckNewPin(keypad_->Pin(), digits_)) {
      core::ShowSimpleAlert(refusal->title, refusal->text);
      return;
    }
    auto judge = [this](const core::NetworkResponseEvent& e) {
      if (e.isError) return;
      Judge(e.response);
    };
    if (family_) {
      core::MakeSaveCall(guard(), judge, "FFUpdatePin", {familyCode_, keypad_->Pin()});
    } else {
      core::MakeSaveCall(guard(), judge, "UpdatePin", {staffId_.Text(), keypad_->Pin()});
    }
  }

  void Judge(const std::string& text) {
    if (text == "Completed") {
      LeadOn();
      return;
    }
    if (core::IsAccountRefused(text)) {
      core::ShowAccountNotActive();
      return;
    }
    ReplyFields reply(text);
    if (reply[2] == "1") {
      core::ShowSimpleAlert("Pin The Same", "The pin you have entered is the same as your current pin.");
    } else if (family_) {
      core::ShowSimpleAlert("Error", "An unknown error has occured.");
    } else if (reply[2] == "2") {
      core::ShowSimpleAlert("PIN Rejected", "PIN entered has been rejected by the system.  Please try another Pin.");
    }
  }

  void LeadOn() {
    auto staff = platform::MakeParams({{"StaffIDParam", staffId_}});
    if (family_ || source_ == "login") {
      // The start screen clears the dialogs it finds: the alert comes after it.
      core::LoadScreen("splash", {.effect = "slideLeft"});
      core::ShowSimpleAlert("Pin Updated", "Your pin has been updated - please log in to Tendwick.");
    } else if (source_ == "staffView") {
      core::LoadScreen("staffView", {.effect = "slideLeft", .params = staff});
    } else if (source_ == "adminEdit") {
      // Back to the editor in its own place on the way back: a step back
      // from it (or its save) must not land on this pad again.
      core::PopBackEntry();
      core::LoadScreen("staffRecordAdminEdit", {.effect = "slideLeft", .params = staff, .skipPush = true});
    } else {
      core::State().ViewStaffIndex = staffId_;
      core::LoadScreen("staffRecordAdminView", {.effect = "slideLeft", .params = staff});
    }
  }

  int digits_;
  bool family_;
  std::string familyCode_;
  platform::Value staffId_;
  std::string source_;
  bool shown_ = false;
  std::unique_ptr<core::Keypad> keypad_;
  DisplayObject shownPin_;
};

template <int Digits>
class ChangePinOf final : public ChangePin {
 public:
  ChangePinOf() : ChangePin(Digits) {}
};

class FamilyChangePin final : public ChangePin {
 public:
  FamilyChangePin() : ChangePin(4, true) {}
};

platform::SceneRegistrar<ChangePinOf<4>> changePin("changePin");
platform::SceneRegistrar<FamilyChangePin> ffChangePin("ffChangePin");
platform::SceneRegistrar<ChangePinOf<6>> changePin6("changePin6");

}  // namespace
}  // namespace signin
