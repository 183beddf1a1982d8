#pragma once
// The rules of the web edition's forms and of linking a member of staff to
// a web-edition account, apart from any drawing: the address check, how the
// home's answers to the account and password checks are read, the link's
// properties, the platform's display mode, and the instructions that the
// form's page gives through the addresses it loads.
#include <string>
#include <string_view>

#include "platform/value.h"

namespace custommonitoring {

// What the account overlay leaves in RecordsChanged for the form host.
inline constexpr int kCloudSkipped = 6;         // the app's own form instead
inline constexpr int kCloudLinked = 7;          // the account is linked: ask for a link again
inline constexpr int kCloudClosed = 8;          // closed, given up or refused: back
inline constexpr int kCloudForgotPassword = 9;  // the forgotten-password page, then back
// What the photo overlay leaves.
inline constexpr int kPhotoUploaded = 1, kPhotoNotTaken = 2;

// An e-mail address as the web edition takes it: an "@" not at the end; a
// domain (after the last "@") that holds a dot, does not start with one,
// has no two in a row and is at most 253 characters; a local part (which
// may be empty) of at most 62 characters, with no two dots in a row, a
// double quote only as its first character, and an "@" only when it starts
// with a double quote.
bool IsCloudEmailAddress(std::string_view address);

// The answer to the account check (the e-mail address).
struct AccountCheck {
  bool exists = false;   // an account exists: the password page follows
  std::string username;  // the web edition's user name, when it exists
  // Otherwise the alert, and the code that closing it leaves.
  std::string title, text;
  int code = kCloudClosed;
};
AccountCheck ReadAccountCheck(const std::string& reply);

// The answer to the password check.
struct CredentialsCheck {
  enum class Outcome { Valid, Incorrect, Refused } outcome = Outcome::Refused;
  std::string title, text;  // the alert, unless the account is now linked
};
CredentialsCheck ReadCredentialsCheck(const std::string& reply);

// A reply's own words, as an alert may quote them: the first line, cut to
// a length an alert can show.
std::string QuotedReply(const std::string& reply);

// The form host's parameters.
struct CloudFormParams {
  platform::Value custMonitoringId, clientId, mcid, clientName, clientSex, source, tryItFirst;
  platform::Value formInstanceGuid, assigneeType, assigneeId;
  std::string formName;
  static CloudFormParams From(const platform::Params& params);
};
// The web edition's page: an existing instance, or a new form.
std::string CloudFormPage(const CloudFormParams& p);
// The link's properties as JSON text: an array of {"name", "value"} objects
// for FormInstanceGuid, AssigneeType, AssigneeID, ClientID and
// MonitoringType, in that order, each only when given; a number stays a
// number and a text a text, as the opener gave it.
std::string CloudLinkProperties(const CloudFormParams& p);
// How the web edition draws its form for a platform ("Linux" here): a
// desktop page in the simulator, on Windows and on macOS, else a mobile page
// embedded in the app.
std::string CloudDisplayMode(const std::string& platformName, bool simulator);
// Whether the platform shows the form in the system browser, not in a view.
bool CloudFormsInBrowser(const std::string& platformName, bool simulator);
// Whether the app's own form can show the form: its version is a number no
// higher than the newest the app knows.
bool AppFormCanShow(const std::string& versionReply, double localVersion);

// What an address that the form's page loads tells the app.
struct FormInstruction {
  enum class Kind { None, Saved, TakePhoto } kind = Kind::None;
  std::string action;  // of a photo: the text between "#" and "%3A"
  std::string taskGuid;
};
FormInstruction ReadFormInstruction(const std::string& url);

}  // namespace custommonitoring
