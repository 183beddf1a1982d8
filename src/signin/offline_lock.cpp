/*
 * Answers an offline sign-in from the lock file and the stored PIN. LoginOffline looks for the
 * file first, then gets the PIN from LoginOfflinePin through a callback, and on a match builds its
 * reply with OfflineField, which reads the file anew for each field.
 */
#include "signin/offline_lock.h"

#include "core/files/local_files.h"
#include "core/toolkit/replies.h"
#include "platform/device.h"
#include "platform/files.h"

namespace signin {

std::string OfflineField(int n) {
  auto text = platform::ReadFile(kOfflineLockFile, platform::Folder::Documents);
  if (!text || n < 1) return "";
  auto fields = core::split(core::LastLine(*text), ";");
  if (n > static_cast<int>(fields.size())) return "";
  const std::string& field = fields[n - 1];
  auto colon = field.find(':');
  if (colon == std::string::npos) return "";
  // A second colon ends the value: "StaffName:Ann:x" has its colons at 9 and 13, so the three
  // characters "Ann" are returned.
  auto next = field.find(':', colon + 1);
  return field.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
}

std::string LoginOfflineName() { return OfflineField(4); }

void LoginOfflinePin(const platform::Guard& owner, std::function<void(const std::string&)> done) {
  platform::ReadSecret(owner, kOfflinePinKey, [done = std::move(done)](bool found, const std::string& pin) {
    done(found ? pin : std::string());
  });
}

void LoginOffline(const platform::Guard& owner, const std::string& pin, std::function<void(const std::string&)> done) {
  if (!platform::FileExists(kOfflineLockFile, platform::Folder::Documents)) {
    done("");
    return;
  }
  LoginOfflinePin(owner, [pin, done = std::move(done)](const std::string& stored) {
    // An empty stored PIN is refused first, as an empty typed PIN would otherwise equal it.
    if (stored.empty() || stored != pin) {
      done("Incorrect Pin Number;Incorrect Pin Number");
      return;
    }
    std::string reply = pin + ";";
    for (int n = 3; n <= 9; ++n) reply += OfflineField(n) + ";";
    done(reply);
  });
}

}  // namespace signin
