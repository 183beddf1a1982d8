#pragma once
// The manager-portal link: rota, cover, absence and holiday commands and the
// organisation console's site summaries go to a page of their own, which
// knows the caller by the site identity GUID. Unlike the main link it has
// no time-out of its own, no resend, no error screen and no offline or
// multi-record branch: every outcome, a transport failure included, reaches
// the callback. NetworkCallOn is kept by the link, as for the main link's
// requests: up while the reply is awaited, and down by the time it is read.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/link/server_link.h"
#include "core/toolkit/replies.h"

namespace core::portal {

// `postData`: the screen's pairs, beginning "guid=" and the GUID, values
// escaped by the screen.
void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command);

// One request on the portal as the rota, kitchen and console screens make
// it. The body is "guid=" and the site identity, then the pairs in order,
// every value escaped (an empty value stays empty). Navigation is held
// until the reply. A transport failure gets "Network Connection Error", a
// refused account "Account Not Active", a web page the network alert again;
// after any of them the screen is freed (the loading stops there), so that
// the header and the screen's close stay usable, and `failed` runs when
// given.
// Only a usable reply reaches `reply`, with its text as it came; a reply
// with an HTTP error status is a failed request, whatever its text.
using PortalPairs = std::vector<std::pair<std::string, std::string>>;
void PortalCall(const platform::Guard& owner, const std::string& command, const PortalPairs& pairs,
                std::function<void(const std::string& reply)> reply, std::function<void()> failed = {});

// The rows of a portal reply: "&amp;" (and, with `angles`, "&lt;" and
// "&gt;") decoded, the whole URL-unescaped, then cut into rows at "|" and
// fields at "¬". An empty piece is an empty field; a trailing separator adds
// nothing; an empty reply has no rows.
Rows PortalRows(std::string_view reply, bool angles = false);
// The same, where a command's reply decodes one set of entities only:
// "&amp;", or "&lt;" and "&gt;" (and "&amp;" stays as it came).
enum class Entities { Amp, Angles, AmpAndAngles };
Rows PortalRows(std::string_view reply, Entities entities);

// A change on the portal succeeded when its reply holds "Completed".
bool PortalCompleted(std::string_view reply);

// The portal's own connecting cover.
void ShowPortalCover();
void HidePortalCover();

}  // namespace core::portal
