// The lock of the offline mode: the lock file, whose presence means that the
// device works offline, and the locked staff member's PIN in protected
// storage.
#include <memory>

#include "core/offline/internal.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "platform/device.h"
#include "platform/files.h"

namespace core {
namespace {

std::optional<std::string> LockLine() {
  auto text = platform::ReadFile(kOfflineLockFile, platform::Folder::Documents);
  if (!text) return std::nullopt;
  std::string line = *text;
  if (auto end = line.find_first_of("\r\n"); end != std::string::npos) line.resize(end);
  return line;
}

}  // namespace

int IsOffline() { return platform::FileExists(kOfflineLockFile, platform::Folder::Documents) ? 1 : 0; }

void WriteOfflineFile(const std::string& mode) {
  auto& s = State();
  if (!IsOffline()) {
    // The PIN never goes into the file: its field is written empty.
    std::string line = "Mode:" + mode + ";PinEntered:;StaffIndex:" + s.StaffIndex.Text() +
                       ";StaffName:" + s.StaffName.Text() + ";StaffStatus:" + s.StaffStatus.Text() +
                       ";AdminFlag:" + s.AdminFlag.Text() + ";SeniorFlag:" + s.SeniorFlag.Text() +
                       ";CompanyName:" + s.CompanyName.Text() + ";KitchenFlag:" + s.KitchenFlag.Text();
    platform::WriteFile(kOfflineLockFile, platform::Folder::Documents, line + "\n");
    StoreOfflineSecret(kOfflinePinKey, s.PinEntered.Text());
  }
  s.WorkingOffline = 1;
}

std::optional<std::string> OfflineField(size_t position) {
  auto line = LockLine();
  if (!line) return std::nullopt;
  size_t start = 0;
  for (size_t field = 1; field < position; ++field) {
    start = line->find(';', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  std::string piece = line->substr(start, line->find(';', start) - start);
  size_t colon = piece.find(':');
  if (colon == std::string::npos) return "";
  // The value ends at the next ":", so a value holding one reads short.
  std::string value = piece.substr(colon + 1);
  return value.substr(0, value.find(':'));
}

std::string LoginOfflineName() { return OfflineField(4).value_or(""); }

void LoginOfflinePin(const platform::Guard& owner, std::function<void(const std::string&)> done) {
  ReadOfflineSecret(owner, kOfflinePinKey, std::move(done));
}

void LoginOffline(const platform::Guard& owner, NetworkCallback callback, const std::string& pin) {
  if (!IsOffline()) {
    ReadOfflineSecret(owner, kOfflinePinKey, [callback = std::move(callback)](const std::string&) {
      if (callback) callback({.isError = false, .response = ""});
    });
    return;
  }
  ReadOfflineSecret(owner, kOfflinePinKey, [callback = std::move(callback), pin](const std::string& stored) {
    std::string response;
    // A PIN that protected storage no longer holds matches nothing.
    if (!stored.empty() && pin == stored) {
      response = pin + ";";
      for (size_t field = 3; field <= 9; ++field) response += OfflineField(field).value_or("") + ";";
    } else {
      response = "Incorrect Pin Number;Incorrect Pin Number";
    }
    if (callback) callback({.isError = false, .response = response});
  });
}

}  // namespace core
