/*
 * Takes a typed or scanned code to a device registered with its home, and judges each reply on the
 * way. SubmitCode checks the code and stores it in the shared session state, gets the server's
 * address from the directory or the caller, and hands over to Verify, whose reply picks one of the
 * screen's handlers. Register is a separate later step that relies on the address, code and device
 * name already in that state. The Judge functions turn reply text into outcomes and show nothing
 * themselves, while the rules tables switch single steps on or off for each screen.
 */
#include "launcher/registration.h"

#include <algorithm>
#include <cctype>

#include "core/files/local_files.h"
#include "core/link/body_values.h"
#include "core/link/directory.h"
#include "core/link/server_link.h"
#include "core/save.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "launcher/code_field.h"
#include "platform/device.h"

namespace launcher {
using namespace core;
namespace {

constexpr const char* kInvalidCode = "Invalid Code";
// Shown when a code fails the check made on the device, before any request; kCodeNotFound is for a
// code that passed it but that the directory does not know.
constexpr const char* kCodeNotCorrect =
    "The code you are entering is not correct.  Please check your emails to get the correct code.";
constexpr const char* kCodeNotFound = "We cannot find the code you have entered in our systems.";
constexpr const char* kErrorRegistering = "Error Registering Device";

// Matches the word anywhere in the text, case included. One reply can hold several of the words
// looked for, so the order of the tests in the Judge functions decides the outcome.
bool Holds(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// A request that failed in transport, twice for a post: the home said
// nothing, so nothing of the reply is judged, and the screen keeps what was
// typed for another try.
void ShowConnectionFailed() {
  ShowSimpleAlert("Network Connection Error",
                  "There seems to be a problem connecting to Tendwick.  Check your internet connection.");
}

}  // namespace

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char can have.
std::string UpperCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Empty braces take every default from the struct, so a change to a default there alters this
// table and the next one together.
const RegistrationRules kFirstRunRules{};
const RegistrationRules kExistingRegistrationRules{};
// Takes one-time codes alone. Upper-casing, the address check and the one-time lookup stay on by
// default.
const RegistrationRules kReRegistrationRules{
    .prefixes = {"ONE"}, .unnamedDevice = false, .business = BusinessReply::Unknown};
// With no prefixes CheckCode lets anything through, and with the one-time lookup off a code that
// starts with "ONE" is treated like any other and the shared OneCode is left as it was.
const RegistrationRules kOldConfigurationRules{.prefixes = {},
                                               .normaliseCode = false,
                                               .unnamedDevice = false,
                                               .checkTypedAddress = false,
                                               .resolveOneTimeCode = false,
                                               .business = BusinessReply::Refused};

// The three fields are filled in even when the answer is not known, so a caller must test `known`
// before using them.
DirectoryAnswer ReadDirectoryAnswer(const std::string& reply) {
  DirectoryAnswer a{
      .siteCode = DirectoryField(reply, 3), .host = DirectoryField(reply, 6), .port = DirectoryField(reply, 7)};
  a.known = DirectoryField(reply, 1) != "FAILED" && !a.host.empty() && !a.port.empty();
  return a;
}

// The order of the tests is the rule. A reply such as "Failed: Business" is Business under Opens,
// but Failed under Refused, because there "Failed" is tested first. Under Unknown a reply with
// "Business" alone drops through to the last line.
VerifyOutcome JudgeVerifyReply(const std::string& reply, BusinessReply business) {
  // A server's error page verifies nothing, whatever it quotes.
  if (IsWebPage(reply)) return VerifyOutcome::Failed;
  if (Holds(reply, "Valid Site Code")) return VerifyOutcome::ValidSite;
  if (business == BusinessReply::Opens && Holds(reply, "Business")) return VerifyOutcome::Business;
  if (Holds(reply, "Failed")) return VerifyOutcome::Failed;
  if (business == BusinessReply::Refused && Holds(reply, "Business")) return VerifyOutcome::Refused;
  return VerifyOutcome::Unknown;
}

// The particular reasons are tested before the plain "Failed", so "Failed: Device Name Already
// Exists" gives NameTaken and its own alert, not the general one that quotes the reply.
RegisterOutcome JudgeRegisterReply(const std::string& reply) {
  if (IsWebPage(reply)) return RegisterOutcome::Failed;
  if (SaysSuccess(reply, "Device Registered")) return RegisterOutcome::Registered;
  if (Holds(reply, "Device Name Already Exists")) return RegisterOutcome::NameTaken;
  if (Holds(reply, "One time code is invalid")) return RegisterOutcome::OneTimeCodeInvalid;
  if (Holds(reply, "Auto registration not enabled")) return RegisterOutcome::AutoRegistrationOff;
  if (Holds(reply, "Failed")) return RegisterOutcome::Failed;
  return RegisterOutcome::Unknown;
}

// The nullptr becomes an empty function, so nothing follows the "OK".
void ShowRegisterRefusal(RegisterOutcome outcome, const std::string& reply) {
  ShowRegisterRefusal(platform::Guard(), outcome, reply, nullptr);
}

void ShowRegisterRefusal(const platform::Guard& owner, RegisterOutcome outcome, const std::string& reply,
                         std::function<void()> then) {
  // Stays empty when there is no `then`, so each alert below can pass it on without a test of its
  // own.
  DialogListener after = nullptr;
  if (then) after = [then = std::move(then)](const DialogAnswer&) { then(); };
  switch (outcome) {
    // A registered device needs no alert, and `then` is not run either: a caller that wants to go
    // on after success must do so itself.
    case RegisterOutcome::Registered:
      return;
    case RegisterOutcome::NameTaken:
      return ShowSimpleAlert(
          owner, kErrorRegistering,
          "The device name you have chosen is not unique for this system.  Please chose another name.", after);
    case RegisterOutcome::OneTimeCodeInvalid:
      return ShowSimpleAlert(owner, kErrorRegistering, "The one time code used is not valid.", after);
    case RegisterOutcome::AutoRegistrationOff:
      return ShowSimpleAlert(owner, kErrorRegistering,
                             "Auto registration is not enabled and this device name is not awaiting registration.  "
                             "Speak to your Administrator.",
                             after);
    case RegisterOutcome::Failed:
      return ShowSimpleAlert(owner, kErrorRegistering,
                             "The following error occurred during registraion: " + QuotedReply(reply), after);
    case RegisterOutcome::Unknown:
      return ShowSimpleAlert(owner, "Unkown Error", "There was an unkown error.  Please contact support.", after);
  }
}

// The length is counted in bytes, so an accented letter in UTF-8 counts as two or more.
bool CheckDeviceName(const std::string& name) {
  if (name.size() < 5) {
    ShowSimpleAlert("Invalid Device Name", "The device name should be at least 5 characters long.");
    return false;
  }
  // "Device1" has 7 characters and would pass the length test. It is the placeholder SubmitCode
  // stores for an unnamed device, so it must not be accepted as a chosen name. The comparison is
  // exact, case included.
  if (name == "Device1") {
    ShowSimpleAlert("Invalid Device Name", "Please enter a different device name.");
    return false;
  }
  return true;
}

// Each value is escaped by itself before the joining: escaping the finished string would also
// change the "&" and "=" that separate the fields.
std::string RegisterDeviceBody(const RegisteredDevice& d) {
  return "DeviceID=" + EscapeBodyDelimiters(d.id) + "&Model=" + EscapeBodyDelimiters(d.model) +
         "&Platform=" + EscapeBodyDelimiters(d.platform) + "&OneCode=" + EscapeBodyDelimiters(d.oneCode);
}

// OneCode is read at the moment of the call, so SubmitCode's directory answer must have been
// stored before this body is built.
std::string RegisterDeviceBody() {
  return RegisterDeviceBody({.id = platform::DeviceIdentifier(),
                             .model = platform::DeviceModel(),
                             .platform = platform::PlatformName(),
                             .oneCode = State().OneCode.Text()});
}

RegistrationFlow::RegistrationFlow(platform::Guard owner, RegistrationRules rules, Handlers handlers)
    : owner_(std::move(owner)), rules_(std::move(rules)), handlers_(std::move(handlers)) {}

bool RegistrationFlow::CheckCode(const std::string& code) const {
  // This returns before the length, prefix and character tests, so a screen without prefixes has
  // none of the three.
  if (rules_.prefixes.empty()) return true;
  // A scanned code has not passed the field's character rule: it must pass
  // it here, before it reaches a post or the settings file.
  bool prefixKnown = std::any_of(rules_.prefixes.begin(), rules_.prefixes.end(),
                                 [&](const std::string& p) { return UpperCase(code.substr(0, 3)) == p; });
  // A code shorter than three characters is no danger to the prefix test above, as substr(0, 3)
  // then gives what there is. The prefix is compared upper-cased, so "sit" counts as "SIT".
  if (code.size() != 12 || !prefixKnown || !FollowsCharacterRule(code, "restrict")) {
    ShowSimpleAlert(kInvalidCode, kCodeNotCorrect);
    return false;
  }
  return true;
}

void RegistrationFlow::SubmitCode(const std::string& text, const std::optional<TypedAddress>& typed) {
  if (!CheckCode(text)) return;
  auto& s = State();
  std::string code = rules_.normaliseCode ? UpperCase(text) : text;
  // Tested on the code after any upper-casing, so "one123456789" is recognised as a one-time code
  // when the rules normalise.
  bool oneTime = rules_.resolveOneTimeCode && code.rfind("ONE", 0) == 0;
  s.SiteCode = code;
  s.SiteGUID = "";
  if (rules_.unnamedDevice) s.TabletName = "Device1";

  if (typed) {
    if (rules_.checkTypedAddress) {
      // A one-time code has to be exchanged for the home's site code, which comes from the
      // directory, and a typed address bypasses the directory.
      if (oneTime) return ShowSimpleAlert(kInvalidCode, "A One Time Code cannot be used for local set-up.");
      if (typed->host.size() < 7)
        return ShowSimpleAlert("Invalid IP Address", "The IP Address you have entered cannot be valid.");
      if (typed->port.empty()) return ShowSimpleAlert("Invalid Port Code", "Enter a valid Port Code.");
    }
    // A typed address is reached over plain HTTP, as the start-up will
    // reach it from the settings.
    s.UseSSL = "";
    s.IPAddress = typed->host;
    s.PortNumber = typed->port;
    s.UserLocalIPAddress = 1;
    Verify();
    return;
  }

  // The answer comes after SubmitCode has returned, so `code` and `oneTime` are captured by value;
  // `text` is a reference that may be gone by then.
  ConfigIPAddress(owner_, [this, code, oneTime](const NetworkResponseEvent& e) {
    auto& s = State();
    if (e.isError) return ShowConnectionFailed();
    DirectoryAnswer answer = ReadDirectoryAnswer(e.response);
    // Leaves before the address is stored, so an unknown code does not replace the server details
    // held in the state.
    if (!answer.known) return ShowSimpleAlert(kInvalidCode, kCodeNotFound);
    // The directory's servers are reached over HTTPS.
    s.UseSSL = "s";
    s.IPAddress = answer.host;
    s.PortNumber = answer.port;
    s.UserLocalIPAddress = 0;
    // An ordinary code clears OneCode, so that a one-time code from an earlier try is not sent
    // with the registration.
    if (rules_.resolveOneTimeCode) s.OneCode = oneTime ? code : "";
    // If "ONE123456789" is entered and field 3 holds "SIT000000001", OneCode keeps the first and
    // SiteCode becomes the second, which is the code then verified.
    if (oneTime) s.SiteCode = answer.siteCode;
    Verify();
  });
}

// No one is signed in to the home while a device is set up, so every reply
// that came, a refused account's too, is the flow's to judge.
void RegistrationFlow::Verify() {
  // One judgement serves all the callbacks below, so accepting a reply, choosing the handler and
  // choosing the alert cannot disagree. The business rule is copied in.
  auto judged = [business = rules_.business](const std::string& reply) { return JudgeVerifyReply(reply, business); };
  ConfirmAndSave(
      owner_, {.command = "VerifyUser",
               .accountIsReply = true,
               .accepted =
                   [judged](const std::string& reply) {
                     VerifyOutcome outcome = judged(reply);
                     return outcome == VerifyOutcome::ValidSite || outcome == VerifyOutcome::Business;
                   },
               .savedTitle = "",
               .goBack = false,
               .onSaved =
                   [this, judged](const std::string& reply) {
                     // `accepted` lets two outcomes through, so whatever is not ValidSite here is
                     // Business.
                     auto go = judged(reply) == VerifyOutcome::ValidSite ? handlers_.validSite : handlers_.business;
                     // A screen may leave a handler empty; the accepted reply then leads nowhere
                     // further.
                     if (go) go();
                   },
               .onRefused =
                   [judged](const std::string& reply) {
                     switch (judged(reply)) {
                       case VerifyOutcome::Failed:
                         return ShowSimpleAlert(kErrorRegistering, "The following error occurred during registraion: " +
                                                                       QuotedReply(reply));
                       // Arises just with BusinessReply::Refused, which the old configuration
                       // rules set.
                       case VerifyOutcome::Refused:
                         return ShowSimpleAlert(kErrorRegistering, "You cannot use a business code with this app.");
                       // Takes the Unknown outcome, including a "Business" reply on a screen whose
                       // rules do not know that answer.
                       default:
                         return ShowSimpleAlert(kUnknownErrorTitle, kUnknownErrorText);
                     }
                   },
               .onNoReply = ShowConnectionFailed});
}

// `done` is copied into both reply callbacks and gets refusals as well as success, so the caller
// must look at the outcome. When no reply comes, the connection alert is shown and `done` is not
// called.
void RegistrationFlow::Register(std::function<void(RegisterOutcome, const std::string&)> done) {
  ConfirmAndSave(
      owner_,
      {.command = "RegisterDevice2",
       .postData = RegisterDeviceBody(),
       .accountIsReply = true,
       .accepted = [](const std::string& reply) { return JudgeRegisterReply(reply) == RegisterOutcome::Registered; },
       .savedTitle = "",
       .goBack = false,
       // The device counts as registered from this reply on: the
       // settings are on disk before anything is shown.
       .onSaved =
           [done](const std::string& reply) {
             DeleteSettingsFile();
             CreateSettingsFile();
             done(RegisterOutcome::Registered, reply);
           },
       .onRefused = [done](const std::string& reply) { done(JudgeRegisterReply(reply), reply); },
       .onNoReply = ShowConnectionFailed});
}

void AfterAutoRegisterSetting(const platform::Guard& owner, const std::string& value, std::function<void()> next) {
  // A value that is not a number gives an empty result, which differs from 1.0 and so counts as
  // off. `next` then runs before this function returns.
  if (platform::ParseNumber(value) != 1.0) return next();
  core::MakeNetworkCall(owner, core::Holding([next = std::move(next)](const core::NetworkResponseEvent& e) {
                          core::Rows rows;
                          // The rows are local and dropped at once, and the error flag is not
                          // looked at, so `next` does not depend on what came back.
                          core::LoadDataSet(e, rows);
                          next();
                        }),
                        "GetDeviceStatus");
}

}  // namespace launcher
