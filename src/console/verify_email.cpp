// The first screen of an organisation's device (a business code): it asks
// the home's server whether the business's e-mail address has been
// verified. While it has not, a prompt offers to continue (and ask again),
// to have the e-mail sent again or to start the set-up over; once it has,
// the business code becomes the site identity and the device goes on by
// the console mode it was registered in: an administrator's own console to
// the dashboard, a device that staff share to the list of sites, and a
// mode that is neither back to set-up with its settings gone.
#include <string>

#include "console/console_rules.h"
#include "core/files/local_files.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/replies.h"
#include "launcher/look.h"
#include "platform/scene.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;
namespace look = launcher::look;

constexpr double kLeft = 60;

class VerifyEmail final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    continued_ = false;
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did && !asked_) {
      asked_ = true;
      AskStatus();
    }
  }

  void Destroy() override { prompt_.Remove(); }

  void AskStatus() {
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          Ready();
          // A refused or malformed reply (its alert is up) leaves the prompt,
          // whose header and buttons lead off the screen.
          if (!ReplyIsUsable(e)) return BuildPrompt();
          Route(ReadBusinessStatus(e.response));
        },
        "GetBusinessStatus");
  }

  void Route(const BusinessStatus& status) {
    auto& s = State();
    if (status.verification != Verification::Verified) {
      BuildPrompt();
      if (status.verification == Verification::Unreadable) {
        // A reply that says neither (no row, a status that is no number)
        // never lets the device in.
        ShowSimpleAlert("Email not Verified",
                        "The verification of your business could not be read.  Please try again, or contact "
                        "support if this continues.");
      } else if (continued_) {
        ShowSimpleAlert("Email not Verified",
                        "You have not verified your email.  Please verify your email and then try and continue.");
      }
      return;
    }
    s.GUID = status.code;
    s.SiteCode = status.code;
    switch (ReadConsoleMode()) {
      case ConsoleMode::None:
      case ConsoleMode::Individual:
        return LoadScreen("consoleDashboardNew", {.effect = "slideLeft"});
      case ConsoleMode::SharedStaff:
        return LoadScreen("siteSelector", {.effect = "slideLeft"});
      case ConsoleMode::Unknown:
        // The device cannot tell which console it is: set it up again.
        DeleteSettingsFile();
        return LoadScreen("setup", {.effect = "slideLeft"});
    }
  }

  void BuildPrompt() {
    prompt_.Remove();
    prompt_ = platform::NewGroup();
    View().Insert(prompt_);
    prompt_.Insert(CreateStandardHeader({.buttonSet = 3, .heading = "Verify Email..."}));
    prompt_.Insert(look::Title("Verify Your Email", kLeft, 110));
    prompt_.Insert(look::Body(
        "Before you can access your business console area, we need you to verify your email address.  You should "
        "have been sent an email from Tendwick.  Please click on the link within this email.  Once you have done "
        "this, return to this App and click Continue.",
        kLeft, 170, 900));
    prompt_.Insert(look::BottomBar());
    prompt_.Insert(look::ActionButton({.text = "Start Over", .x = 100, .y = look::kBarY, .onTap = [] {
                                         LoadScreen("setup", {.effect = "slideRight"});
                                       }}));
    prompt_.Insert(
        look::ActionButton({.text = "Resend Email", .x = 512, .y = look::kBarY, .onTap = [this] { Resend(); }}));
    prompt_.Insert(
        look::ActionButton({.text = "Continue", .x = 924, .y = look::kBarY, .onTap = [this] { Continue(); }}));
  }

  void Continue() {
    continued_ = true;
    prompt_.Remove();
    prompt_ = DisplayObject();
    AskStatus();
  }

  void Resend() {
    FetchText("ResendEmail", {}, [](const std::string& reply) {
      if (reply.find("Completed") != std::string::npos) {
        ShowSimpleAlert("Email Sent", "Your email has been resent.");
      } else {
        ShowSimpleAlert("unknown Error", "There was an unknown error saving your record.  Please contact support.");
      }
    });
  }

  bool continued_ = false, asked_ = false;
  DisplayObject prompt_;
};

platform::SceneRegistrar<VerifyEmail> registrar("verifyEmail");

}  // namespace
}  // namespace console
