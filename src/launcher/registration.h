#pragma once
// Pairing a device with its home. Every set-up screen walks the same road:
// check the code, find the home's server through the site directory (or
// take a typed address), have the server verify the code, then register the
// device under a name and write the settings file. The screens differ only
// in the rules below; `RegistrationRules` holds each screen's table of
// differences, and the flow does the rest.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace launcher {

// How a screen takes the server's "Business" answer to VerifyUser.
enum class BusinessReply {
  Opens,    // "Valid Site Code", then "Business" (the organisation console), then "Failed"
  Refused,  // "Valid Site Code", then "Failed", then "Business" refused with its own alert
  Unknown,  // "Valid Site Code", then "Failed"; "Business" is an unknown answer
};

struct RegistrationRules {
  // Code entry: the kinds of code taken (upper-cased prefixes); none means
  // any code, of any length, as typed.
  std::vector<std::string> prefixes = {"SIT", "BUS", "ONE"};
  // The code is kept upper-cased.
  bool normaliseCode = true;
  // The device is "Device1" until the naming screen names it.
  bool unnamedDevice = true;
  // A typed address must look like one: at least 7 characters, a port, and
  // no one-time code.
  bool checkTypedAddress = true;
  // A one-time code stands for the home's site code (field 3).
  bool resolveOneTimeCode = true;
  BusinessReply business = BusinessReply::Opens;
};

// The first-run screens, the set-up menu's existing registration, the
// organisation's re-registration and the old configuration screen.
extern const RegistrationRules kFirstRunRules;
extern const RegistrationRules kExistingRegistrationRules;
extern const RegistrationRules kReRegistrationRules;
extern const RegistrationRules kOldConfigurationRules;

// The site directory's reply as set-up reads it. A reply that does not say
// where the server is (field 1 "FAILED", or fields 6 and 7 missing) counts
// as a code the directory does not know.
struct DirectoryAnswer {
  bool known = false;
  std::string siteCode;  // field 3
  std::string host;      // field 6
  std::string port;      // field 7
};
DirectoryAnswer ReadDirectoryAnswer(const std::string& reply);

// A server address typed in at set-up instead of the directory's.
struct TypedAddress {
  std::string host, port;
};

enum class VerifyOutcome { ValidSite, Business, Failed, Refused, Unknown };
VerifyOutcome JudgeVerifyReply(const std::string& reply, BusinessReply business);

enum class RegisterOutcome { Registered, NameTaken, OneTimeCodeInvalid, AutoRegistrationOff, Failed, Unknown };
RegisterOutcome JudgeRegisterReply(const std::string& reply);
// The alert that answers a refused registration; `then` runs after "OK".
// `then` runs after "OK" while `owner` lives.
void ShowRegisterRefusal(RegisterOutcome outcome, const std::string& reply);
void ShowRegisterRefusal(const platform::Guard& owner, RegisterOutcome outcome, const std::string& reply,
                         std::function<void()> then);

// The code or name upper-cased, as the settings keep it.
std::string UpperCase(std::string text);

// The name checks of the naming screens: at least 5 characters and not
// "Device1". False after the alert.
bool CheckDeviceName(const std::string& name);

// What a registration tells the home of the device: as the platform reports
// it, and the one-time code.
struct RegisteredDevice {
  std::string id, model, platform, oneCode;
};
// The RegisterDevice2 fields after the standard head. A value that holds
// "&", "=", "%" or "+" (a model "R&D unit", "Tab A7 + Pen") has them
// escaped, so that it reaches the home whole and cannot add or break a
// field; an ordinary value goes out as the platform gives it.
std::string RegisterDeviceBody(const RegisteredDevice& device);
// The same for this device and the shared one-time code.
std::string RegisterDeviceBody();

class RegistrationFlow {
 public:
  struct Handlers {
    std::function<void()> validSite;  // the server knows the site
    std::function<void()> business;   // an organisation's code (BusinessReply::Opens)
  };
  RegistrationFlow(platform::Guard owner, RegistrationRules rules, Handlers handlers);

  // Checks the code, finds the server (or takes the typed address), and
  // has the server verify the code as typed: the site GUID that a paired
  // device's start-up read names the home it was paired with, so it is
  // forgotten, and the posts that follow carry the code. Every refusal is an
  // alert, after which the screen stays as it was.
  void SubmitCode(const std::string& text, const std::optional<TypedAddress>& typed = std::nullopt);
  // Registers the device under the current name (TabletName); `done` gets
  // the judged reply. The settings file is written before `done` runs.
  void Register(std::function<void(RegisterOutcome, const std::string& reply)> done);

 private:
  bool CheckCode(const std::string& code) const;
  void Verify();

  platform::Guard owner_;
  RegistrationRules rules_;
  Handlers handlers_;
};

// Whether the home registers devices by itself is its system setting
// "Auto Register Devices", which the registration screens ask for first.
inline constexpr const char* kAutoRegisterSetting = "Auto Register Devices";
// Given that setting's value: when it is on (exactly 1), the device list is
// asked for as the server expects, nothing of it is read, and `next` runs
// once it has answered, whatever it holds; when it is off, `next` at once.
void AfterAutoRegisterSetting(const platform::Guard& owner, const std::string& value, std::function<void()> next);

}  // namespace launcher
