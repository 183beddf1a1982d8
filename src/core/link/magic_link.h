#pragma once
// The one-time links into the web edition that the home's server makes on
// request: the sign-in's hand-over to the hub and the web edition's forms
// read the same reply. A link is a credential: it is held in memory only,
// never logged or written down.
#include <optional>
#include <string>

namespace core {

struct MagicLink {
  std::string username, magicLinkUrl;
};

// The link from a reply that is a JSON object whose "magicLinkUrl" is an
// http or https address; nothing for any other reply or address.
std::optional<MagicLink> ReadMagicLink(const std::string& reply);

}  // namespace core
