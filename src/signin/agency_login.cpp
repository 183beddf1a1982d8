// The scene "agencyLogin": a worker supplied by an agency signs in with the
// four-digit PIN of their agency record, which is kept apart from the staff
// PINs. A registered worker is signed in at once and taken to their task
// list; one who has not registered yet fills in the first-use form. The pad
// keeps no count of wrong PINs.
#include <memory>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/pin_pad.h"
#include "platform/stage.h"
#include "signin/agency_sign_in.h"
#include "signin/staff_record.h"

namespace signin {
namespace {

using platform::DisplayObject;

class AgencyLogin final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    DisplayObject header =
        core::CreateStandardHeader({.buttonSet = 0, .heading = "Agency Staff Login", .showTime = true});
    core::FitHeadingBeforeClock(header, "Agency Staff Login");
    View().Insert(header);
    View().Insert(core::Card(512, 410, 400, 560));
    View().Insert(core::Heading("Enter PIN", 512, 200, 26));
    keypad_ = std::make_unique<core::Keypad>(core::KeypadOptions{
        .digits = 4, .restartWhenFull = true, .onComplete = [this](const std::string& pin) { AskStatus(pin); }});
    keypad_->View().SetPosition(512, 248);
    View().Insert(keypad_->View());
    platform::AddKeyListener(guard(), [this](const std::string& key, bool down) {
      if (down || core::State().OverlayShow.Truthy()) return false;
      if (auto digit = core::DigitOfKey(key)) keypad_->Press(*digit);
      if (core::IsDeleteKey(key)) keypad_->Delete();
      return false;
    });
    Ready();
  }

  void Destroy() override {
    core::ClearHeaderTime();
    keypad_.reset();
    core::State().CameraLoaded = platform::Value();
  }

  void AskStatus(const std::string& pin) {
    core::MakeNetworkCall(
        guard(),
        [this](const core::NetworkResponseEvent& e) {
          keypad_->Clear();
          ReplyFields reply(e.response);
          if (reply[1] == "Invalid Login") {
            core::ShowSimpleAlert("Incorrect Pin Number",
                                  "That pin number is not correct.  Please check any paperwork you may have and try "
                                  "again.");
            return;
          }
          // A record id is needed to sign in or to register.
          if (Verdict verdict = Judge(reply); verdict != Verdict::Accepted) {
            ShowRefusal(verdict);
            return;
          }
          if (reply[2] == "1") {
            AgencySignIn(guard(), reply[1], [this] { keypad_->Clear(); });
          } else {
            core::LoadScreen("agencyRegister",
                             {.effect = "slideLeft", .params = platform::MakeParams({{"AgencyRecordID", reply[1]}})});
          }
        },
        "AgencyGetStatus", {pin});
  }

  std::unique_ptr<core::Keypad> keypad_;
};

platform::SceneRegistrar<AgencyLogin> registrar("agencyLogin");

}  // namespace
}  // namespace signin
