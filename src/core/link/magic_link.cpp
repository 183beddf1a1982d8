#include "core/link/magic_link.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

std::optional<MagicLink> ReadMagicLink(const std::string& reply) {
  auto j = nlohmann::json::parse(reply, nullptr, false);
  if (!j.is_object() || !j.contains("magicLinkUrl") || !j["magicLinkUrl"].is_string()) return std::nullopt;
  MagicLink link{.magicLinkUrl = j["magicLinkUrl"].get<std::string>()};
  if (j.contains("username") && j["username"].is_string()) link.username = j["username"].get<std::string>();
  if (!IsWebAddress(link.magicLinkUrl)) return std::nullopt;
  return link;
}

}  // namespace core
