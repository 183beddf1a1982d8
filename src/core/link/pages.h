#pragma once
// Two requests on pages of their own under the link's one pending request:
// the face check of the face sign-in, and the API page.
#include <string>

#include "core/link/server_link.h"

namespace core {

// Compares the "LoginBio" picture just uploaded (`pictureId`, the server's
// id of it) with the staff member's picture. `direction` "SignIn" or
// "SignOut". The reply is a match score, or "No Staff File Image". Sent to
// the server also while the device works offline; completion as a command.
void MakeNetworkBioCall(const platform::Guard& owner, NetworkCallback callback, const std::string& staffId,
                        const std::string& pictureId, const std::string& direction);

// A form post of the caller's body on the API page, completed as a post.
void MakeAPICall(const platform::Guard& owner, NetworkCallback callback, const std::string& body);

}  // namespace core
