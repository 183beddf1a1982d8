#pragma once
// The administrator's automatic sign-in of the organisation console: the
// PIN and password with which the dashboard signs in to each site it loads.
// Both live in the platform's protected storage (the keyring), never in a
// file; autoLogin.txt is only the mark that they are set, written and
// removed together with them.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace console {

// Whether the automatic sign-in is set (its mark exists).
bool AutoLoginSet();
// Keeps the PIN and password and writes the mark.
void StoreAutoLogin(const std::string& pin, const std::string& password);
// Removes the mark and the kept values.
void ForgetAutoLogin();
// Reads the kept values ("" for one not found); `done` runs while `owner` lives.
void ReadAutoLogin(const platform::Guard& owner,
                   std::function<void(const std::string& pin, const std::string& password)> done);

}  // namespace console
