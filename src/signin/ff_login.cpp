// The relatives' sign-in: the device's family code is looked up in the
// site directory, the relative's account is fetched from the home (the one
// resident it is linked to and the care plan sections it may see), and a
// four-digit PIN signs the relative in, sent as soon as the fourth digit is
// typed. While a relative is signed in the signed-in staff fields describe
// the account, the client fields the linked resident, and no staff right is
// held.
#include <memory>

#include "core/link/directory.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/pin_pad.h"
#include "core/toolkit/replies.h"
#include "signin/ff_account.h"

namespace signin {
namespace {

using core::State;

// A device set up with a typed-in address has no directory to ask: its
// home is the site of local set-ups.
constexpr const char* kLocalSetupSiteCode = "SITWK7PXJ2HD";

class FamilyLogin final : public core::Screen {
  void Create(const core::Params&) override {
    auto& s = State();
    s.FFLoggedIn = false;
    RemovePrevious();
    s.SiteCode = s.FFCode;
    View().Insert(core::CreateStandardHeader({.buttonSet = 0, .showTime = true}));
    View().Insert(core::Cog(985, 31, [] { core::LoadScreen("setup", {.effect = "slideLeft"}); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    if (core::Is(State().UserLocalIPAddress, 1)) return AskAccount(kLocalSetupSiteCode);
    LookUpHome();
  }

  void LookUpHome() {
    retry_.Remove();
    core::ConfigIPAddress(
        guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
          auto& s = State();
          if (e.isError) {
            // The directory could not be reached, which says nothing of the
            // code: it is kept, and the lookup can be tried again from here.
            core::ShowSimpleAlert(
                "Network Connection Error",
                "There seems to be a problem connecting to Tendwick.  Check your internet connection.");
            retry_ = core::TextButton("Try Again", 512, 384, 240, [this] { LookUpHome(); });
            View().Insert(retry_);
            return;
          }
          if (core::DirectoryField(e.response, 1) == "FAILED") {
            core::ShowSimpleAlert("Invalid Code", "We cannot find the code you have entered in our systems.");
            core::LoadScreen("setup", {.effect = "slideLeft"});
            return;
          }
          s.IPAddress = core::DirectoryField(e.response, 6);
          s.PortNumber = core::DirectoryField(e.response, 7);
          s.UserLocalIPAddress = 0;
          AskAccount(core::DirectoryField(e.response, 3));
        }));
  }

  void Destroy() override {
    core::ClearHeaderTime();
    keypad_.reset();
  }

  void AskAccount(const std::string& homeSite) {
    core::MakeNetworkCall(guard(), core::Holding([this, homeSite](const core::NetworkResponseEvent& e) {
                            // A web page is no account: its alert, and the cog stays to leave by.
                            if (core::IsWebPage(e.response)) return void(core::ReplyIsUsable(e));
                            FamilyAccount account = ReadFamilyAccount(e.response);
                            if (!account.active) {
                              core::ShowSimpleAlert("Account Not Active",
                                                    "Sorry, but your account is no longer active.");
                              core::LoadScreen("setup", {.effect = "slideLeft"});
                              return;
                            }
                            KeepFamilyAccount(account, homeSite);
                            DrawPad();
                          }),
                          "GetFFAccountDetails", {homeSite});
  }

  void DrawPad() {
    View().Insert(core::Heading("Enter Friends & Family PIN", 512, 140, 26));
    View().Insert(core::Card(512, 440, 380, 500));
    keypad_ = std::make_unique<core::Keypad>(
        core::KeypadOptions{.digits = 4,
                            .onComplete = [this](const std::string& pin) { SignIn(pin); },
                            .accepts = [] { return !State().OverlayShow.Truthy(); }});
    keypad_->View().SetPosition(512, 210);
    View().Insert(keypad_->View());
  }

  void SignIn(const std::string& pin) {
    // The PIN travels in the address, as the home expects; the link keeps
    // addresses out of its log and the error screen.
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            keypad_->Clear();
                            if (e.isError) return;
                            JudgeSignIn(e.response);
                          },
                          "FFLogin", {State().FFCode.Text(), pin});
  }

  void JudgeSignIn(const std::string& reply) {
    switch (JudgeFamilySignIn(reply)) {
      case FamilySignIn::InvalidPin:
        return core::ShowSimpleAlert("Error", "Your PIN code was not correct.");
      case FamilySignIn::ResidentInactive: {
        auto& s = State();
        return core::ShowSimpleAlert("Deactivated " + s.ResidentNoun.Text(),
                                     "The " + s.ResidentNounL.Text() +
                                         " linked to your account is no longer active.  Please contact the care "
                                         "organisation.");
      }
      case FamilySignIn::PinChange:
        core::ShowSimpleAlert("Pin Number Change", "Your pin number has to be changed.");
        core::LoadScreen("ffChangePin",
                         {.effect = "slideLeft", .params = platform::MakeParams({{"FFCode", State().FFCode}})});
        return;
      case FamilySignIn::SignedIn:
        KeepFamilySignIn(reply);
        core::LoadScreen("FandFDashboard", {.effect = "slideLeft"});
        return;
      case FamilySignIn::Unknown:
        return core::ShowSimpleAlert("Error", "An unknown error has occured.");
    }
  }

  bool entered_ = false;
  std::unique_ptr<core::Keypad> keypad_;
  platform::DisplayObject retry_;
};

platform::SceneRegistrar<FamilyLogin> registrar("ffLogin");

}  // namespace
}  // namespace signin
