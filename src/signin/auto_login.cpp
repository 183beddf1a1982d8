// The scene "autoLogin": a device bound to one member of staff signs that
// person in by their id, without a PIN, and hands them to the reading of
// their messages. It shows nothing of its own. A refused sign-in, once its
// alert is closed, leads to the PIN pad, so that the device is not left on
// an empty screen.
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "signin/pad_rules.h"
#include "signin/staff_record.h"

namespace signin {
namespace {

class AutoLogin final : public core::Screen {
  void Create(const core::Params&) override { RemovePrevious(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || sent_) return;
    sent_ = true;
    core::MakeNetworkCall(guard(), [this](const core::NetworkResponseEvent& e) { Judge(e.response); }, "LoginViaID",
                          {core::State().AdminSignIn.Text()});
  }

  void Destroy() override { core::State().CameraLoaded = platform::Value(); }

  void Judge(const std::string& text) {
    Ready();
    ReplyFields reply(text);
    if (reply[2] == "Incorrect Pin Number") {
      Refuse("Incorrect Pin Number", "Your pin number is not correct.");
    } else if (reply[2] == "Incorrect QR Ref") {
      Refuse("Invalid QR Fob", "Your QR Fob does not match a valid staff member.");
    } else if (reply[2] == "Account Not Active") {
      Refuse("Account Not Active", "Your account is no longer active.");
    } else if (text == "Need Upgrade") {
      Refuse("Need Upgrade", "This version of Tendwick Mobile needs to be upgraded.");
    } else if (Verdict verdict = signin::Judge(reply); verdict != Verdict::Accepted) {
      ShowRefusal(guard(), verdict, OpenPad());
    } else {
      auto& s = core::State();
      s.StaffIndex = reply[1];
      s.StaffName = "Signing In...";
      SwitchScene("staffMessages", "slideLeft", 1, platform::MakeParams({{"paramData3", "0"}}));
    }
  }

  void Refuse(const std::string& title, const std::string& text) {
    core::ShowSimpleAlert(guard(), title, text, OpenPad());
  }

  // Once the alert is closed, the PIN pad of the site's length.
  core::DialogListener OpenPad() {
    return [](const core::DialogAnswer&) {
      core::LoadScreen(PinPadScene(SitePinLength()),
                       {.effect = "slideLeft",
                        .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}),
                        .time = 800});
    };
  }

  bool sent_ = false;
};

platform::SceneRegistrar<AutoLogin> registrar("autoLogin");

}  // namespace
}  // namespace signin
