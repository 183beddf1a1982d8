#pragma once
// Signing a person in to work: one form post with their staff id, whose
// reply holds the person's record. On success the signed-in staff fields
// are filled from it, the person is greeted with the time, and the next
// screen opens; any other reply says so and leaves nobody signed in.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace signin {

struct SignInToWorkOptions {
  // Opened through LoadScreen once signed in.
  std::string next = "twAdvert";
  std::string effect = "fade";
  double time = 50;
  // Called once the person is signed in, before the next screen opens.
  std::function<void()> onSignedIn;
};

// Posts StaffMemember_SignIn for the person in StaffIndex.
void SignInToWork(const platform::Guard& owner, SignInToWorkOptions options = {});

}  // namespace signin
