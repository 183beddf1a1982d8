#pragma once
// A relative's device as the home knows it once its sign-in is done: the
// identity that the home handed it, signed in with the right PIN, on the
// device's name. For tests that begin where the sign-in leaves off; the
// sign-in itself is tested at the pad.
#include <string>

#include "demo/home.h"

namespace driver {

// The identity that Susan Carr's device is given in such tests.
inline constexpr const char* kSusansSignedInIdentity = "f7a1d9c3-2b64-4e08-8c5d-91e0a3b4c6d2";

inline void KnowSignedInRelative(demo::Home& home, const std::string& identity, int account,
                                 const std::string& device) {
  home.Query(R"(
    INSERT OR REPLACE INTO RelativeSignIn (Identity, AccountID, DeviceName, State, StartedAt)
    VALUES (?1, ?2, ?3, 'SignedIn', datetime('now', 'localtime')))",
             {identity, account, device});
}

}  // namespace driver
