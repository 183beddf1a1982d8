#pragma once
// Signing in an agency worker by their agency record id, shared by the
// agency pad and the first-use registration: the reply either names a
// status that refuses the record or is the worker's record, which signs
// them in as an agency user and opens their task list.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace signin {

// Sends AgencyLogin for the record. `refused` runs after a refusal's alert
// is shown (the pad empties itself then).
void AgencySignIn(const platform::Guard& owner, const std::string& recordId, std::function<void()> refused = nullptr);

}  // namespace signin
