#pragma once
// The manager-portal link: rota, cover, absence and holiday commands and the
// organisation console's site summaries go to a page of their own, which
// knows the caller by the site identity GUID. Unlike the main link it has
// no time-out of its own, no resend, no error screen and no offline or
// multi-record branch: every outcome, a transport failure included, reaches
// the callback. NetworkCallOn is set and left set: each caller clears it.
#include <string>

#include "core/link/server_link.h"

namespace core::portal {

// `postData`: the screen's pairs, beginning "guid=" and the GUID, values
// escaped by the screen.
void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command);

// The portal's own connecting cover.
void ShowPortalCover();
void HidePortalCover();

}  // namespace core::portal
