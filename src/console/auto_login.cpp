#include "console/auto_login.h"

#include "platform/device.h"
#include "platform/files.h"

namespace console {
namespace {

constexpr const char* kMarker = "autoLogin.txt";
constexpr const char* kPinKey = "consoleAdminPin";
constexpr const char* kPasswordKey = "consoleAdminPassword";

// The writes belong to the console itself, so that they finish whatever
// screen asked for them.
platform::Lifetime& Keeper() {
  static auto* life = new platform::Lifetime;
  return *life;
}

}  // namespace

bool AutoLoginSet() { return platform::FileExists(kMarker, platform::Folder::Documents); }

void StoreAutoLogin(const std::string& pin, const std::string& password) {
  // The mark says only that the values are kept; what they are stays in
  // the keyring. A value the keyring refuses takes the mark away again.
  platform::WriteFile(kMarker, platform::Folder::Documents, "AutoLogin:Set\n");
  auto refused = [](bool ok) {
    if (!ok) platform::RemoveFile(kMarker, platform::Folder::Documents);
  };
  platform::StoreSecret(Keeper().guard(), kPinKey, pin, refused);
  platform::StoreSecret(Keeper().guard(), kPasswordKey, password, refused);
}

void ForgetAutoLogin() {
  platform::RemoveFile(kMarker, platform::Folder::Documents);
  platform::DeleteSecret(Keeper().guard(), kPinKey, [] {});
  platform::DeleteSecret(Keeper().guard(), kPasswordKey, [] {});
}

void ReadAutoLogin(const platform::Guard& owner,
                   std::function<void(const std::string& pin, const std::string& password)> done) {
  platform::ReadSecret(owner, kPinKey, [owner, done = std::move(done)](bool foundPin, const std::string& pin) {
    std::string p = foundPin ? pin : "";
    platform::ReadSecret(owner, kPasswordKey, [p, done](bool foundPassword, const std::string& password) {
      done(p, foundPassword ? password : "");
    });
  });
}

}  // namespace console
