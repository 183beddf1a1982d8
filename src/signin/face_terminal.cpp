// The face terminal's entry, its PIN pad, the reply to a PIN and the
// consent to face matching; the scenes are registered at the end.
#include "signin/face_terminal.h"

#include <nlohmann/json.hpp>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "signin/pad_rules.h"

namespace theme = core::theme;

namespace signin {

using platform::DisplayObject;
using platform::Value;
using namespace terminal;

// Both modes start here: a paramData2 of "Sign Out" opens the terminal for signing out, and
// anything else for signing in. startInSignOut_ keeps that choice apart because PinReply may later
// set signOut_ for a single visit.
void FaceTerminal::Create(const core::Params& params) {
  RemovePrevious();
  paramData1_ = platform::Field(params, "paramData1");
  paramData2_ = platform::Field(params, "paramData2").Text();
  startInSignOut_ = paramData2_ == "Sign Out";
  signOut_ = startInSignOut_;
  View().Insert(core::CreateStandardHeader({.buttonSet = 0, .showTime = true}));
  // Shared by the cog and, on the current terminals, the logo. It does nothing while the guard or
  // an overlay is up, so the screen is not left from underneath either of them.
  auto administration = [this] {
    if (core::State().GuardUp() || core::State().OverlayShow.Truthy()) return;
    core::ClearHeaderTime();
    core::LoadScreen(kind_.adminLogin, {.effect = "slideLeft", .time = 250});
  };
  View().Insert(core::Cog(985, 31, administration));
  View().Insert(core::Logo(512, 110, kind_.older ? std::function<void()>() : administration));
  // Inserted while still empty, so SetHeading can swap the text later without changing the
  // heading's place in the drawing order.
  heading_ = platform::NewGroup();
  View().Insert(heading_);
  View().Insert(core::Card(kPadX, kCardY, kPadCardWidth, kCardHeight));
  View().Insert(core::Card(kFaceX, kCardY, kFaceCardWidth, kCardHeight));
  faceArea_ = platform::NewGroup();
  View().Insert(faceArea_);
}

void FaceTerminal::Show(platform::Phase phase) {
  // Only the first Did phase starts the chain of requests; entered_ keeps a later one from asking
  // again and building a second pad.
  if (phase != platform::Phase::Did || entered_) return;
  entered_ = true;
  auto& s = core::State();
  s.CameraLoaded = 1;
  if (OnDemonstrationSite()) ShowDemonstrationAlert();
  Ask("CheckAgencyStatus", {}, [this](const std::string& reply) {
    if (AccountRefused(reply)) return;
    // Has to be known before BuildPad runs, since the pad reads agency_ once, when it is made. A
    // reply without a number leaves it false.
    agency_ = platform::ParseNumber(reply) == 1.0;
    std::string keys =
        "UseTWMedication;LoginMethod;SignInMethod;BypassMessageSignIn;QRSecurityPrefix;FaceMatchTarget;"
        "FaceNoMatch_Skip";
    // The order of the names is the order of the reply's fields: SignInMethod is third and is read
    // as value[3], and these two come back as value[8] and value[9]. A new name belongs at the
    // end, or ReadTerminalSettings reads the wrong fields.
    if (!kind_.older) keys += ";FaceMatch_ReadMessagesIn;FaceMatch_ReadMessagesOut";
    Ask("GetSystemSetting", {keys}, [this](const std::string& settings) { TakeSettings(settings); });
  });
}

// Undoes what Show and the check set up: the poll timer is cancelled and CameraLoaded, set to 1 on
// entry, is emptied again.
void FaceTerminal::Destroy() {
  core::ClearHeaderTime();
  platform::Cancel(poll_);
  reader_.reset();
  keypad_.reset();
  core::State().CameraLoaded = Value();
}

TerminalSettings ReadTerminalSettings(const ReplyFields& value) {
  // A field that holds no number parses to an empty optional. That leaves target empty, and
  // because an empty optional never equals 1.0, it leaves readIn and readOut false.
  return {.signInMethod = value[3],
          .bypassMessageSignIn = value[4],
          .faceNoMatchSkip = value[7],
          .target = platform::ParseNumber(value[6]),
          .readIn = platform::ParseNumber(value[8]) == 1.0,
          .readOut = platform::ParseNumber(value[9]) == 1.0};
}

void FaceTerminal::TakeSettings(const std::string& reply) {
  if (AccountRefused(reply)) return;
  ReplyFields value(reply, core::kRowSeparator);
  KeepSiteSignInSettings(value);
  TerminalSettings settings = ReadTerminalSettings(value);
  signInMethod_ = settings.signInMethod;
  bypassMessageSignIn_ = settings.bypassMessageSignIn;
  target_ = settings.target;
  faceNoMatchSkip_ = settings.faceNoMatchSkip;
  readIn_ = settings.readIn;
  readOut_ = settings.readOut;
  // The text must match exactly. On any other method no pad is built, and answering the alert
  // leads to the ordinary PIN scene. The scene name is copied into the callback, which therefore
  // needs nothing from this object.
  if (signInMethod_ != "Facial Recognition") {
    Ready();
    std::string pad = kind_.pinPad;
    core::ShowSimpleAlert(
        guard(), "Facial Recognition Not Configured",
        "You need to set your Tendwick System to use Facial Recognition.  Ask your System Administrator to help you "
        "with this or contact Tendwick.",
        [pad](const core::DialogAnswer&) {
          core::LoadScreen(pad, {.effect = "slideLeft",
                                 .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
        });
    return;
  }
  platform::After(guard(), 10, [this] {
    Ask("GetGDPRStatement", {"General GDPR"}, [this](const std::string& statement) {
      if (AccountRefused(statement)) return;
      // Only a refused account stops the entry here. A web page in place of the statement raises
      // the network alert and the pad is still built; the current terminals ask for the statement
      // but do not show it.
      if (core::IsWebPage(statement))
        core::ShowNetworkAlert();
      else if (kind_.older && !statement.empty())
        core::ShowSimpleAlert("Confidentiality Statement", statement);
      BuildPad();
      Ready();
      CheckReleaseNotes();
    });
  });
}

// Called once agency_ and signOut_ are settled. The keypad calls PinComplete by itself when
// kind_.digits digits are in, so there is no confirm step.
void FaceTerminal::BuildPad() {
  SetHeading(signOut_ ? "Enter Your PIN to SIGN OUT" : "Enter Your PIN");
  keypad_ = std::make_unique<core::Keypad>(
      core::KeypadOptions{.digits = kind_.digits,
                          .leftKey = agency_ ? "Agency" : "",
                          .onLeftKey = [] { core::LoadScreen("agencyLogin", {.effect = "slideLeft"}); },
                          .onComplete = [this](const std::string& pin) { PinComplete(pin); }});
  keypad_->View().SetPosition(kPadX, kKeypadTop);
  View().Insert(keypad_->View());
  ShowIdleFace();
}

// The file is read before EnsureReleaseNotesFile runs, so text tells what was there beforehand. A
// missing file, or one whose text differs from the running version, opens the notes.
void FaceTerminal::CheckReleaseNotes() {
  auto text = platform::ReadFile("updatePopup.txt", platform::Folder::Documents);
  EnsureReleaseNotesFile();
  if (text && *text == core::State().VersionNumber.Text()) return;
  Dim();
  core::OverlayShow("updatePopup", "fromLeft");
  // If the overlay did not open, OverlayEnded will not come to lift the dimming, so it is lifted
  // here.
  if (!core::State().OverlayShow.Truthy()) Undim();
}

void FaceTerminal::SetHeading(const std::string& text) {
  heading_.RemoveChildren();
  heading_.Insert(core::Heading(text, 512, kHeadingY, 28, theme::kNavy, 980));
}

void FaceTerminal::PinComplete(const std::string& pin) {
  Ask("Login", {pin}, [this](const std::string& reply) { PinReply(reply); });
}

// Sorts the reply from the general to the particular: alerts, then the verdict, then the kind of
// terminal, then field 2. staffId_ is set only after the first two have passed, and OverlayEnded
// relies on it being empty when nobody has been accepted.
void FaceTerminal::PinReply(const std::string& text) {
  auto& s = core::State();
  // Must come before Clear, which empties the pad the PIN is read from.
  s.PinEntered = keypad_->Pin();
  keypad_->Clear();
  ReplyFields reply(text);
  if (ShowPinReplyAlert(reply) != PinReplyAlert::None) return;
  if (Verdict verdict = Judge(reply); verdict != Verdict::Accepted) {
    ShowRefusal(verdict);
    return;
  }
  // A whole number, so it is safe in a file name.
  staffId_ = reply[1];
  if (kind_.older) {
    OlderPinReply(reply);
    return;
  }
  if (reply[2] == "Change Pin") {
    HoldStaffNamedBy(reply, "Please change pin...");
    core::ShowSimpleAlert("Pin Number Change", "Your pin number has to be changed.");
    core::LoadScreen(
        kind_.changePin,
        {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", reply[1]}, {"Source", "login"}})});
    return;
  }
  // Field 2 is either a status or the name itself. With "Not Signed In" in field 2 and "Ann" in
  // field 3, Ann is signing in; with "Ann" already in field 2, she is at work and signOut_ turns
  // true.
  if (reply[2] == "Not Signed In") {
    s.StaffName = reply[3];
  } else {
    // At work already: this visit signs them out.
    s.StaffName = reply[2];
    signOut_ = true;
  }
  AskConsent();
}

void FaceTerminal::OlderPinReply(const ReplyFields& reply) {
  // Kept as text because the reply object lives only as long as PinReply, while the face check
  // ends in later callbacks.
  heldReply_ = reply.whole();
  if (reply[2] == "Not Signed In" || signOut_) {
    FaceStep();
  } else {
    // Signed in to work already: in to the client without a face check.
    OlderSignIn();
  }
}

void FaceTerminal::AskConsent() {
  Ask("StaffConsentStatus", {"FaceMatch_NeedConsent", staffId_},
      [this](const std::string& reply) { ConsentReply(reply); });
}

// Needs consent and not yet asked: open the consent overlay. Asked and refused: go on without a
// photo. Asked and given, or not needed at all: go on to the camera.
void FaceTerminal::ConsentReply(const std::string& text) {
  if (core::IsAccountRefused(text)) {
    core::ShowAccountNotActive();
    ResetForm();
    return;
  }
  // Parsing with exceptions off turns malformed text into a value that is not an object, so it
  // ends in the same alert as a reply of the wrong shape.
  auto consent = nlohmann::json::parse(text, nullptr, false);
  if (!consent.is_object()) {
    core::ShowSimpleAlert("Consent Not Checked",
                          "Your consent to face matching could not be checked.  Please try again or contact your "
                          "administrator.");
    ResetForm();
    return;
  }
  // A missing key or a non-boolean value gives nullopt, which equals neither true nor false. The
  // text "true" therefore does not count as consent, and FaceStep needs an explicit boolean.
  auto flag = [&](const char* key) -> std::optional<bool> {
    if (!consent.contains(key) || !consent[key].is_boolean()) return std::nullopt;
    return consent[key].get<bool>();
  };
  auto required = flag("consentRequired"), processed = flag("staffMemberProcessed"),
       consented = flag("staffMemberConsented");
  if (required == true && processed == false) {
    Dim();
    // Set before the overlay opens, so that OverlayEnded can tell the consent form from the camera
    // and the release notes. If the form did not open, the flag, the dimming and the entry are all
    // undone here.
    consentOpen_ = true;
    core::OverlayShow("staffConsents", "fade",
                      platform::MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}, {"PinStaffID", staffId_}}));
    if (!core::State().OverlayShow.Truthy()) {
      consentOpen_ = false;
      Undim();
      ResetForm();
    }
  } else if (required == true && processed == true && consented == false) {
    // The answer may arrive after a reset has begun the next person's attempt; comparing the
    // numbers drops it then. Otherwise "100" enters FaceCheckReply in place of a server reply,
    // with no photo taken.
    int attempt = attempt_;
    core::ShowSimpleAlert(guard(), "Consent Not Given",
                          "You have refused consent for us to use your face to confirm your identity.  We are using "
                          "your pin number only for identification check.",
                          [this, attempt](const core::DialogAnswer&) {
                            if (attempt == attempt_) FaceCheckReply("100");
                          });
  } else if ((required == true && processed == true && consented == true) || required == false) {
    FaceStep();
  }
}

// Serves each overlay this screen opens without looking at its name; consentOpen_ and staffId_
// tell what has just closed.
void FaceTerminal::OverlayEnded(const std::string&) {
  core::State().OverlayShow = false;
  Undim();
  if (consentOpen_) {
    // Cleared before the reset, so the next overlay to close is not taken for the consent form.
    // The person starts again from the PIN.
    consentOpen_ = false;
    ResetForm();
    return;
  }
  core::StartHeadingTime();
  // The order matters: after the release notes nobody has entered a PIN, staffId_ is empty, and
  // ShowPhoto is not called. With a person present, a false from ShowPhoto means there is nothing
  // to check.
  if (staffId_.empty() || !ShowPhoto()) return;
  if (kind_.older) {
    StartCheck();
    return;
  }
  // A reset within the 200 ms raises attempt_, and the check for the earlier person is then not
  // started.
  int attempt = attempt_;
  platform::After(guard(), 200, [this, attempt] {
    if (attempt == attempt_) StartCheck();
  });
}

// On true the alert has been shown and Ready called, so the caller only has to return.
// ConsentReply makes its own test because it must also reset the form.
bool FaceTerminal::AccountRefused(const std::string& reply) {
  if (!core::IsAccountRefused(reply)) return false;
  core::ShowAccountNotActive();
  Ready();
  return true;
}

// Handlers receive the response text alone and have to judge by it. onReply is moved into the
// callback because the answer comes after Ask has returned.
void FaceTerminal::Ask(const std::string& command, std::vector<std::string> parameters,
                       std::function<void(const std::string&)> onReply) {
  core::MakeNetworkCall(
      guard(), [onReply = std::move(onReply)](const core::NetworkResponseEvent& e) { onReply(e.response); }, command,
      std::move(parameters));
}

namespace {

// These tables must outlive the scenes, since FaceTerminal keeps a reference and not a copy.
const TerminalKind kLoginFace{.digits = 4,
                              .older = false,
                              .pinPad = "login",
                              .changePin = "changePin",
                              .adminLogin = "adminLogin",
                              .signOutReadingHeading = "Before you leave... please read your messages",
                              .countdown = 2,
                              .photoHeight = 300,
                              .photoWidth = 450};
const TerminalKind kLoginFace6New{.digits = 6,
                                  .older = false,
                                  .pinPad = "login6",
                                  .changePin = "changePin6",
                                  .adminLogin = "adminLogin6",
                                  .signOutReadingHeading = "Before you leave... Please read your messages",
                                  .countdown = 2,
                                  .photoHeight = 300,
                                  .photoWidth = 450};
// The older flag does more than the numbers: the logo is inert, the message settings are not
// requested, the confidentiality statement is shown, and PIN replies go to OlderPinReply, which
// skips the consent question.
const TerminalKind kLoginFace6{.digits = 6,
                               .older = true,
                               .pinPad = "login6",
                               .changePin = "changePin6",
                               .adminLogin = "adminLogin6",
                               .signOutReadingHeading = "",
                               .countdown = 3,
                               .photoHeight = 345,
                               .photoWidth = 500};

// Gives each table its own type with a default constructor, so the registrar can be told a scene
// by type alone.
template <const TerminalKind& Kind>
class TerminalOf final : public FaceTerminal {
 public:
  TerminalOf() : FaceTerminal(Kind) {}
};

platform::SceneRegistrar<TerminalOf<kLoginFace>> loginFace("loginFace");
platform::SceneRegistrar<TerminalOf<kLoginFace6New>> loginFace6New("loginFace6New");
platform::SceneRegistrar<TerminalOf<kLoginFace6>> loginFace6("loginFace6");

}  // namespace
}  // namespace signin
