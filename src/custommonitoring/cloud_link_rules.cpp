#include "custommonitoring/cloud_link_rules.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

namespace custommonitoring {
namespace {

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct AccountWord {
  const char* word;
  const char* title;
  const char* text;  // nullptr: the reply's own text
  int code;
};

// First match wins, in this order.
const std::vector<AccountWord>& AccountWords() {
  static const std::vector<AccountWord> words = {
      {"Organisation Update of Security Database Failed", "Organisation Update Failed",
       "Adding your organisation for the first time to our security database has failed.", kCloudClosed},
      {"Error Checking Org Status", "Organisation Update Failed", nullptr, kCloudClosed},
      {"New User Update of Security Database Failed", "User Update Failed",
       "Creating your user account in our security database has failed.", kCloudClosed},
      {"New Registration", "New User Registration",
       "As this is your first time using Cloud, we have sent you a Registration Email.  Please complete the "
       "registration.  Check your emails.",
       kCloudClosed},
      {"Incorrect Organisation", "Incorrect Organisation",
       "Your email is associated with an active user account with a different organisation.  Contact that "
       "organisation to have your account deactivated.",
       kCloudClosed},
      {"Password Needs Changing", "Password Needs Changing",
       "Your password needs changing.  When you click OK a browser window will load.  Please following the "
       "instructions.",
       kCloudForgotPassword},
      {"Error Resetting Account", "Error Resetting Account",
       "Your account is locked and we have been unable to reset it.  Please contact your administrator.", kCloudClosed},
      {"Registration Status", "Resend Registration Email",
       "You account is in a registration state.  We have resent your registration email.  Please check your emails.",
       kCloudClosed},
      {"Error Unlocking Account", "Error Resetting Account",
       "Your account is locked and we have been unable to reset it.  Please contact your administrator.", kCloudClosed},
      {"Invalid Account State", "Invalid Account State",
       "Your account is in an invalid state to support login.  Please contact your administrator.", kCloudClosed},
  };
  return words;
}

bool IsHexOrHyphen(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == '-'; }

}  // namespace

bool IsCloudEmailAddress(std::string_view address) {
  if (address.empty() || address.back() == '@') return false;
  size_t at = address.rfind('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
  if (!Holds(domain, ".") || domain.front() == '.' || Holds(domain, "..") || domain.size() > 253) return false;
  if (local.size() > 62 || Holds(local, "..")) return false;
  if (local.find('"', 1) != std::string_view::npos) return false;
  if (Holds(local, "@") && local.front() != '"') return false;
  return true;
}

AccountCheck ReadAccountCheck(const std::string& reply) {
  for (const AccountWord& w : AccountWords())
    if (Holds(reply, w.word)) return {.title = w.title, .text = w.text ? w.text : QuotedReply(reply), .code = w.code};
  if (Holds(reply, "User Account Exists")) {
    size_t semi = reply.find(';');
    std::string name = semi == std::string::npos ? "" : reply.substr(semi + 1);
    name = name.substr(0, name.find(';'));
    return {.exists = true, .username = name};
  }
  return {.title = "Unknown Error", .text = QuotedReply(reply)};
}

CredentialsCheck ReadCredentialsCheck(const std::string& reply) {
  using Outcome = CredentialsCheck::Outcome;
  if (Holds(reply, "Password Incorrect"))
    return {Outcome::Incorrect, "Password Incorrect", "The password you entered is invalid.  Please try again."};
  if (Holds(reply, "Mapping Failed"))
    return {Outcome::Refused, "Mapping Failed",
            "Mapping your staff account to your user account has failed.  Please contact your administrator."};
  if (Holds(reply, "Account Valid")) return {Outcome::Valid, "", ""};
  return {Outcome::Refused, "Unknown Error", QuotedReply(reply)};
}

std::string QuotedReply(const std::string& reply) {
  constexpr size_t kMost = 300;
  if (reply.size() <= kMost) return reply;
  size_t cut = kMost;
  while (cut > 0 && (static_cast<unsigned char>(reply[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return reply.substr(0, cut) + "...";
}

CloudFormParams CloudFormParams::From(const platform::Params& params) {
  auto f = [&](const char* key) { return platform::Field(params, key); };
  return {.custMonitoringId = f("CustMonitoringID"),
          .clientId = f("ClientID"),
          .mcid = f("MCID"),
          .clientName = f("ClientName"),
          .clientSex = f("ClientSex"),
          .source = f("Source"),
          .tryItFirst = f("TryItFirst"),
          .formInstanceGuid = f("FormInstanceGuid"),
          .assigneeType = f("AssigneeType"),
          .assigneeId = f("AssigneeID"),
          .formName = f("FormName").Text()};
}

std::string CloudFormPage(const CloudFormParams& p) {
  return p.formInstanceGuid.IsEmpty() ? "Cloud_SingleCustom_Template" : "Cloud_SingleCustom_Instance";
}

std::string CloudLinkProperties(const CloudFormParams& p) {
  nlohmann::ordered_json bag = nlohmann::ordered_json::array();
  auto add = [&](const char* name, const platform::Value& v) {
    if (v.IsEmpty()) return;
    nlohmann::ordered_json value;
    if (v.IsNumber()) {
      double n = v.NumberOr(0);
      if (n == static_cast<double>(static_cast<long long>(n)))
        value = static_cast<long long>(n);
      else
        value = n;
    } else {
      value = v.Text();
    }
    bag.push_back({{"name", name}, {"value", value}});
  };
  add("FormInstanceGuid", p.formInstanceGuid);
  add("AssigneeType", p.assigneeType);
  add("AssigneeID", p.assigneeId);
  add("ClientID", p.clientId);
  add("MonitoringType", p.custMonitoringId);
  return bag.dump();
}

bool CloudFormsInBrowser(const std::string& platformName, bool simulator) {
  return simulator || platformName == "Win" || platformName == "Mac OS X";
}

std::string CloudDisplayMode(const std::string& platformName, bool simulator) {
  if (CloudFormsInBrowser(platformName, simulator)) return "embedded";
  if (platformName == "iPhone OS") return "embeddedmobile_ios";
  if (platformName == "Android") return "embeddedmobile_droid";
  return "embeddedmobile";
}

bool AppFormCanShow(const std::string& versionReply, double localVersion) {
  size_t from = versionReply.find_first_not_of(" \t\r\n"), to = versionReply.find_last_not_of(" \t\r\n");
  if (from == std::string::npos) return false;
  auto version = platform::ParseNumber(std::string_view(versionReply).substr(from, to - from + 1));
  return version && *version <= localVersion;
}

FormInstruction ReadFormInstruction(const std::string& url) {
  size_t hash = url.find('#');
  if (hash == std::string::npos) return {};
  std::string_view fragment = std::string_view(url).substr(hash);
  if (fragment == "#quillonContainerInstruction_saveComplete") return {.kind = FormInstruction::Kind::Saved};
  constexpr std::string_view kPhoto = "#quillonContainerInstruction_takePhoto%3A";
  if (!fragment.starts_with(kPhoto)) return {};
  std::string_view guid = fragment.substr(kPhoto.size());
  if (guid.empty()) return {};
  for (char c : guid)
    if (!IsHexOrHyphen(c)) return {};
  return {.kind = FormInstruction::Kind::TakePhoto,
          .action = std::string(fragment.substr(1, kPhoto.size() - 4)),
          .taskGuid = std::string(guid)};
}

}  // namespace custommonitoring
