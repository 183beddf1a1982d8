// The staff sign-in pads "login" (4-digit PINs) and "login6" (6-digit PINs):
// the door of a shared staff device. A member of staff proves who they are
// with a PIN, a QR staff fob or both, as the site's methods demand; the pad
// then signs them in to work, lets them in, sends them to change their PIN,
// or refuses. While the device works offline only the person it is locked
// to, or the override password, opens it.
#include <memory>

#include "core/files/local_files.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/pin_pad.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "signin/lockout.h"
#include "signin/pad_rules.h"
#include "signin/sign_in_to_work.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::DisplayObject;
using platform::Value;

// Cards are placed by their centre, so a pad card spans 430 minus 260 to 430 plus 260, from 170 to
// 690, and the caption and the keypad must start inside that.
constexpr double kCardY = 430, kCardHeight = 520, kKeypadTop = 250, kCaptionY = 212;
// Side by side, the keypad card at 320 spans 130 to 510 and the fob card at 720 spans 550 to 890,
// which leaves a gap of 40. Wider cards need those two centres moved as well.
constexpr double kPadCardWidth = 380, kFobCardWidth = 340;

// Entry runs from Show through the server's replies to Draw, and attempts by keypad or fob meet in
// ManageLogin, which refuses, asks for a second proof or opens the next scene. Replies arrive
// later, so what a reply is judged by (way_, pinStaffId_, the two methods) is kept in members.
class LoginPad : public core::Screen {
 public:
  explicit LoginPad(int digits) : digits_(digits), sixDigit_(digits == 6) {}

 private:
  // The proof used in the latest attempt. It is set before the request goes out, because
  // MethodAllows judges a PIN and a fob differently.
  enum class Way { Pin, Fob };

  // Builds only the frame of the pad; what goes into controls_ waits until Draw knows the site's
  // method. controls_ is a group of its own so that a redraw leaves the header and the logo alone.
  void Create(const core::Params& params) override {
    RemovePrevious();
    paramData1_ = platform::Field(params, "paramData1");
    paramData2_ = platform::Field(params, "paramData2").Text();
    offline_ = core::Is(core::State().WorkingOffline, 1);
    View().Insert(core::CreateStandardHeader({.buttonSet = 0, .showTime = true}));
    View().Insert(core::Logo(512, 110, [this] { OpenAdministration(); }));
    controls_ = platform::NewGroup();
    View().Insert(controls_);
    // The lock cover, when one goes up, lies above everything of the pad.
    failed_ = std::make_unique<FailedPins>(View(), !sixDigit_);
    // Only the release of a key counts, so one press enters one digit.
    platform::AddKeyListener(guard(), [this](const std::string& key, bool down) {
      if (!down) HardwareKey(key);
      return false;
    });
  }

  void Show(platform::Phase phase) override {
    // The entry runs once, after the screen has appeared. Without entered_, a second showing would
    // repeat the requests and their alerts.
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    if (offline_) {
      EnterOffline();
      return;
    }
    if (sixDigit_ && OnDemonstrationSite()) ShowDemonstrationAlert();
    Ask("CheckAgencyStatus", {}, [this](const std::string& reply) {
      if (AccountRefused(reply)) return;
      // Asked before the settings, because Draw needs agency_ to label the keypad's left key. A
      // reply that is not the number 1, or no number at all, means no "Agency" key.
      agency_ = platform::ParseNumber(reply) == 1.0;
      Ask("GetSystemSetting", {"UseTWMedication;LoginMethod;SignInMethod;BypassMessageSignIn;QRSecurityPrefix"},
          [this](const std::string& settings) { TakeSettings(settings); });
    });
  }

  void Destroy() override {
    core::ClearHeaderTime();
    // keypad_ goes together with failed_: HardwareKey stops at a missing keypad and so never
    // reaches the lockout that is gone.
    keypad_.reset();
    failed_.reset();
    controls_.Remove();
    core::State().CameraLoaded = Value();
  }

  void OverlayEnded(const std::string&) override {
    core::State().OverlayShow = false;
    dim_.Remove();
    auto& s = core::State();
    // A count above 0 is how the override overlay reports success, and an unset one counts as 0.
    // It is put back to 0 so that the next overlay to end does not sign anyone in.
    if (s.RecordsChanged.NumberOr(0) > 0) {
      s.RecordsChanged = 0;
      SignInOffline();
    }
  }

  // Entry.

  void TakeSettings(const std::string& reply) {
    if (AccountRefused(reply)) return;
    ReplyFields value(reply, core::kRowSeparator);
    KeepSiteSignInSettings(value);
    // Fields count from 1 in the order the request names the settings: UseTWMedication is 1,
    // LoginMethod 2 and SignInMethod 3. Adding a name anywhere but at the end of the request
    // shifts these numbers.
    loginMethod_ = value[2];
    signInMethod_ = value[3];
    // On the demonstration site "login" draws at once, while "login6" still goes on to fetch the
    // statement.
    if (!sixDigit_ && OnDemonstrationSite()) {
      Draw();
      return;
    }
    platform::After(guard(), 10, [this] {
      Ask("GetGDPRStatement", {"General GDPR"}, [this](const std::string& statement) {
        if (AccountRefused(statement)) return;
        // A server's error page is no statement: the load failed, and the
        // pad is drawn as after any reply.
        if (core::IsWebPage(statement))
          core::ShowNetworkAlert();
        else if (!statement.empty())
          core::ShowSimpleAlert("Confidentiality Statement", statement);
        Draw();
      });
    });
  }

  void EnterOffline() {
    // No settings are fetched offline, so the method is set here; a fob is not offered, since its
    // code has to be sent to the server.
    loginMethod_ = "Pin Access";
    agency_ = false;
    // The pad takes PINs of the length of the locked person's PIN, whatever
    // the site's length: a 6-digit site's person can still get in.
    core::LoginOfflinePin(guard(), [this](const std::string& pin) {
      // A 6-digit PIN on the "login" pad makes digits_ 6 while sixDigit_ stays false. Any other
      // length leaves the pad's own.
      if (pin.size() == 4 || pin.size() == 6) digits_ = static_cast<int>(pin.size());
      Draw();
    });
  }

  // Drawing.

  void Draw() {
    // Each drawing starts from nothing, so Draw also serves as the way back after MethodAllows has
    // rearranged the controls.
    ClearControls();
    bool keypad = false;
    // "Pin and QR Code" starts with the keypad alone; MethodAllows brings up the fob card once the
    // PIN has been accepted.
    if (loginMethod_ == "Pin Access" || loginMethod_ == "Pin and QR Code") {
      DrawKeypad(512);
      keypad = true;
    } else if (loginMethod_ == "Pin or QR Code") {
      DrawKeypad(320);
      DrawFob(720, false);
      keypad = true;
    } else if (loginMethod_ == "QR Code Only") {
      DrawFob(512, false);
    }
    if (keypad && !sixDigit_ && !offline_ && OnDemonstrationSite()) ShowDemonstrationAlert();
    if (offline_) AskOffline();
    Ready();
    if (keypad && !offline_ && (sixDigit_ || !OnDemonstrationSite())) EnsureReleaseNotesFile();
  }

  void ClearControls() {
    // With keypad_ empty, hardware keys are ignored and ManageLogin records an empty PIN, until
    // DrawKeypad makes a new one.
    keypad_.reset();
    controls_.RemoveChildren();
  }

  void DrawKeypad(double x) {
    controls_.Insert(core::Card(x, kCardY, kPadCardWidth, kCardHeight));
    controls_.Insert(core::Heading("Enter Your Pin " + core::State().CompanyName.Text(), x, kCaptionY, 24, theme::kNavy,
                                   kPadCardWidth - 30));
    std::string left = offline_ ? "Override" : agency_ ? "Agency" : "";
    // The accepts test is the one HardwareKey uses, so touched and typed digits are refused under
    // the same conditions.
    keypad_ = std::make_unique<core::Keypad>(
        core::KeypadOptions{.digits = digits_,
                            .leftKey = left,
                            .onLeftKey = [this] { offline_ ? StartOverride() : OpenAgency(); },
                            .onComplete = [this](const std::string& pin) { AttemptByPin(pin); },
                            .accepts = [this] { return TakesKeys(); }});
    keypad_->View().SetPosition(x, kKeypadTop);
    controls_.Insert(keypad_->View());
  }

  void DrawFob(double x, bool withBack) {
    controls_.Insert(core::Card(x, kCardY, kFobCardWidth, kCardHeight));
    // With a way back the fob button moves up by 40, to 390, which makes room for "<< Back" at
    // 620, still inside the card that ends at 690.
    controls_.Insert(core::FobButton(x, withBack ? 390 : kCardY, [this] { OpenScanner(); }));
    if (withBack) controls_.Insert(core::TextButton("<< Back", x, 620, 200, [this] { Draw(); }));
  }

  void AskOffline() {
    std::string name = core::LoginOfflineName();
    core::ShowSimpleQuestion(
        guard(), "Working Offline",
        "This device is currently working offline and is locked to the user " + (name.empty() ? "Unknown" : name) +
            ".  This user must enter their pin number for the device to be unlocked. Alternatively you can enter "
            "the Override code to bypass this.",
        [this](const core::DialogAnswer& a) {
          // Buttons count from 1 in the order of the list below, so 2 is "Override"; "OK" just
          // leaves the keypad to be used.
          if (a.button == 2) StartOverride();
        },
        {"OK", "Override"});
  }

  // Entry of a PIN or a fob.

  bool TakesKeys() const {
    auto& s = core::State();
    // A request under way has to silence the keys too, or a second full PIN could go out before
    // the first is judged.
    return !failed_->Locked() && !dim_.Exists() && !s.NetworkCallOn.Truthy() && !s.OverlayShow.Truthy();
  }

  void HardwareKey(const std::string& key) {
    if (!keypad_ || !TakesKeys()) return;
    if (auto digit = core::DigitOfKey(key)) {
      keypad_->Press(*digit);
    } else if (core::IsDeleteKey(key)) {
      keypad_->Delete();
    }
  }

  void AttemptByPin(const std::string& pin) {
    way_ = Way::Pin;
    if (offline_) {
      // The offline answer goes through ManageLogin like a server's reply, so a wrong PIN offline
      // counts towards the lockout as well.
      core::LoginOffline(
          guard(), [this](const core::NetworkResponseEvent& e) { ManageLogin(e.response); }, pin);
      return;
    }
    Ask("Login", {pin}, [this](const std::string& reply) { ManageLogin(reply); });
  }

  void OpenScanner() {
    if (core::State().NetworkCallOn.Truthy()) return;
    // Raised while the camera is open, and lowered on a scan, on a cancel and in Destroy.
    core::State().CameraLoaded = 1;
    // A scan that read no code is an attempt with an empty fob; a cancelled
    // one is none, and says nothing.
    platform::ScanQrCode(
        guard(),
        [this](bool ok, const std::string& text) {
          core::State().CameraLoaded = Value();
          way_ = Way::Fob;
          Ask("LoginQR", {ok ? text : std::string()}, [this](const std::string& reply) { ManageLogin(reply); });
        },
        [] { core::State().CameraLoaded = Value(); }, "Please show your QR Staff Fob to the camera...");
  }

  // The reply to a PIN or a fob.

  void ManageLogin(const std::string& text) {
    auto& s = core::State();
    // Read before the keypad is cleared on the next line, or the PIN would be lost. After a fob
    // scan with no keypad drawn it becomes empty.
    s.PinEntered = keypad_ ? keypad_->Pin() : std::string();
    if (keypad_) keypad_->Clear();
    ReplyFields reply(text);
    // Field 11 can carry a newer sign-in method than the one fetched at entry. It is taken over
    // before the checks below, so it already applies to this attempt.
    if (!reply[11].empty() && reply[11] != signInMethod_ && reply[11] != "Not Upgraded") signInMethod_ = reply[11];
    if (PinReplyAlert refusal = ShowPinReplyAlert(reply); refusal != PinReplyAlert::None) {
      // Other refusals have had their alert but do not count towards the lockout.
      if (refusal == PinReplyAlert::WrongPin) failed_->Failed();
      return;
    }
    // Offline, the reply only has to pass the alerts above. Who is signed in comes from the
    // device's stored lock, not from the reply.
    if (offline_) {
      SignInOffline();
      return;
    }
    if (Verdict verdict = Judge(reply); verdict != Verdict::Accepted) {
      ShowRefusal(verdict);
      return;
    }
    // Someone not yet at work is held to the sign-in method; someone already signed in falls
    // through to the login method further down. A site may set the two differently.
    if (reply[2] == "Not Signed In") {
      if (!MethodAllows(signInMethod_, reply)) return;
      HoldStaffNamedBy(reply, "Signing In...");
      failed_->Clear();
      SignInToWork(guard(), {.onSignedIn = [this] { failed_->Clear(); }});
      return;
    }
    if (reply[2] == "Change Pin") {
      HoldStaffNamedBy(reply, "Please change pin...");
      core::ShowSimpleAlert("Pin Number Change", "Your pin number has to be changed.");
      failed_->Clear();
      core::LoadScreen(ChangePinScene(digits_),
                       {.effect = "slideLeft",
                        .params = platform::MakeParams({{"StaffIDParam", reply[1]}, {"Source", "login"}}),
                        .time = 50});
      return;
    }
    if (!MethodAllows(loginMethod_, reply)) return;
    FillSignedInStaff(StaffSource::Login, reply);
    failed_->Clear();
    // A paramData2 of "None" means there is no place in the navigator to go to; otherwise both
    // parameters are handed on as they came in.
    if (paramData2_ == "None") {
      core::LoadScreen("twAdvert", {.effect = "fade", .time = 50});
    } else {
      SwitchScene(
          "navigator", "slideLeft", 1,
          platform::MakeParams({{"paramData1", paramData1_}, {"paramData2", paramData2_}, {"paramData3", "0"}}));
    }
  }

  // The site's method rules: true when the attempt may go on.
  bool MethodAllows(const std::string& method, const ReplyFields& reply) {
    if (method == "Pin and QR Code" && way_ == Way::Pin) {
      // The first of two steps: the PIN's staff id is kept and the attempt stops here. The fob's
      // reply comes back through ManageLogin and is compared with it below.
      pinStaffId_ = reply[1];
      ClearControls();
      core::ShowSimpleAlert("QR Staff Fob Required",
                            "On this system, to gain access, you also need to show your QR Code Staff Fob.");
      DrawFob(512, true);
      return false;
    }
    if (method == "Pin and QR Code" && way_ == Way::Fob) {
      // Compared as numbers, not as text. A PIN of staff 41 and a fob of staff 41 go on; a fob of
      // staff 57, or an id that is no number on either side, is a mismatch and the pad starts
      // again from the PIN.
      auto kept = platform::ParseNumber(pinStaffId_), shown = platform::ParseNumber(reply[1]);
      if (!kept || !shown || *kept != *shown) {
        core::ShowSimpleAlert("Pin and QR Staff Fob Do Not Match",
                              "The staff records associated with the Pin Number Used and the QR Code Staff Fob do "
                              "not match.");
        Draw();
        return false;
      }
      return true;
    }
    // Draw gives a "QR Code Only" login no keypad, so this arises when the sign-in method wants a
    // fob while the login method has drawn the keypad.
    if (method == "QR Code Only" && way_ == Way::Pin) {
      // The pad again, moved aside for the fob and the way back.
      ClearControls();
      DrawKeypad(320);
      DrawFob(720, true);
      core::ShowSimpleAlert("QR Staff Fob Required", "On this system, to sign in you must use your QR Code Staff Fob.");
      return false;
    }
    if (method == "Biometric") {
      Draw();
      core::ShowSimpleAlert("Biometrics Required.", "Please sign in using Tendwick Biometric to access this system.");
      return false;
    }
    if (method == "Facial Recognition") {
      Draw();
      core::ShowSimpleAlert("Facial Recognition Required", "Please use a facial recognition device to sign in.");
      return false;
    }
    return true;
  }

  // Offline.

  // Signs in the person the device is locked to.
  void SignInOffline() {
    std::string lock;
    // The stored fields are joined into the form of a reply so that ReplyFields can cut them. A
    // missing field becomes an empty one, which keeps the later ones in place: with the second
    // missing, "a;;c;" still has c as field 3.
    for (size_t n = 1; n <= 9; ++n) lock += core::OfflineField(n).value_or("") + ";";
    ReplyFields fields(lock);
    if (!StaffId(fields[3])) {
      ShowRefusal(Verdict::Malformed);
      return;
    }
    FillSignedInStaff(StaffSource::OfflineLock, fields);
    failed_->Clear();
    if (fields[1] == "Pre Assessment") core::LoadScreen("PreAssessment_Home", {.effect = "slideLeft", .time = 50});
  }

  void StartOverride() {
    if (core::State().OverlayShow.Truthy()) return;
    // Cleared first, so that a count left by something else is not taken for an accepted override
    // when the overlay ends.
    core::State().RecordsChanged = 0;
    dim_ = core::FadeScreen();
    View().Insert(dim_);
    core::OverlayShow("overridePassword", "fromLeft");
    // If the overlay did not come up, OverlayEnded will not remove the dimming, and TakesKeys
    // would refuse keys for as long as it stayed.
    if (!core::State().OverlayShow.Truthy()) dim_.Remove();
  }

  // Other ways out.

  void OpenAdministration() {
    if (core::State().GuardUp() || failed_->Locked()) return;
    core::ClearHeaderTime();
    if (!sixDigit_) failed_->Clear();
    // The site's PinLength picks the scene, not digits_, which describes only this pad.
    core::LoadScreen(core::Is(core::State().PinLength, 4) ? "adminLogin" : "adminLogin6",
                     {.effect = "slideLeft", .time = 250});
  }

  void OpenAgency() {
    failed_->Clear();
    core::LoadScreen("agencyLogin", {.effect = "slideLeft", .time = 50});
  }

  // Requests.

  void Ask(const std::string& command, std::vector<std::string> parameters,
           std::function<void(const std::string&)> onReply) {
    // Callers get the response text alone, without isError, so they must tell a failure from its
    // wording. The guard ties the reply to this screen.
    core::MakeNetworkCall(
        guard(), [onReply = std::move(onReply)](const core::NetworkResponseEvent& e) { onReply(e.response); }, command,
        std::move(parameters));
  }

  // An entry reply that says the account is not active ends the entry.
  bool AccountRefused(const std::string& reply) {
    if (!core::IsAccountRefused(reply)) return false;
    core::ShowAccountNotActive();
    // Draw normally calls Ready, but a refused entry does not get that far.
    Ready();
    return true;
  }

  int digits_;
  // Which scene this is, "login6" or "login". It stays fixed, whereas digits_ may follow the
  // locked person's PIN.
  bool sixDigit_;
  bool offline_ = false;
  bool entered_ = false;
  bool agency_ = false;
  Value paramData1_;
  std::string paramData2_;
  std::string loginMethod_, signInMethod_;
  // The staff id from the PIN step of "Pin and QR Code", waiting for the fob.
  std::string pinStaffId_;
  Way way_ = Way::Pin;
  // dim_ exists only around the override overlay, and TakesKeys reads its existence as a reason to
  // refuse keys.
  DisplayObject controls_, dim_;
  std::unique_ptr<core::Keypad> keypad_;
  std::unique_ptr<FailedPins> failed_;
};

// The registrar is given only a type, so the digit count is built into one that needs no
// constructor arguments.
template <int Digits>
class LoginPadOf final : public LoginPad {
 public:
  LoginPadOf() : LoginPad(Digits) {}
};

// Constructing these objects registers the two scene names at program start; the other screens
// reach the pads by name.
platform::SceneRegistrar<LoginPadOf<4>> login("login");
platform::SceneRegistrar<LoginPadOf<6>> login6("login6");

}  // namespace
}  // namespace signin
