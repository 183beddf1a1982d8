#pragma once
// Reading the offline lock that the offline store leaves when the device is
// taken offline: the file "offline.txt" of the documents folder, one line of
// nine "name:value" fields separated by ";" (the mode, an empty PIN field,
// then StaffIndex, StaffName, StaffStatus, AdminFlag, SeniorFlag,
// CompanyName and KitchenFlag), and the locked person's PIN, which is held
// in protected storage under kOfflinePinKey and never in the file.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace signin {

inline constexpr const char* kOfflineLockFile = "offline.txt";
inline constexpr const char* kOfflinePinKey = "tendwick.offline.pin";

// Field n (from 1) of the lock: the text between the field's first ":" and
// the next one; "" when there is no lock or no such field.
std::string OfflineField(int n);
std::string LoginOfflineName();
// The locked person's PIN from protected storage ("" when none is held).
void LoginOfflinePin(const platform::Guard& owner, std::function<void(const std::string& pin)> done);
// Checks a PIN against the lock and answers as the server's sign-in would:
// the PIN, then fields 3 to 9 of the lock, each followed by ";"; for any
// other PIN "Incorrect Pin Number;Incorrect Pin Number"; "" without a lock.
void LoginOffline(const platform::Guard& owner, const std::string& pin,
                  std::function<void(const std::string& reply)> done);

}  // namespace signin
