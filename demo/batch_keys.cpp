/*
 * Keeps, for each save command, the form keys it expects, and cuts an unescaped batch body into
 * fields by looking for those keys in order. Registration and lookup share one map; CutBatchParams
 * takes the keys from its caller.
 */
#include "demo/batch_keys.h"

#include <map>

namespace demo {
namespace {

// Built on first use, so a registration made while the program starts finds it whatever order the
// files initialise in.
std::map<std::string, std::vector<std::string>, std::less<>>& Keys() {
  static std::map<std::string, std::vector<std::string>, std::less<>> keys;
  return keys;
}

}  // namespace

void BatchKeys(std::string command, std::vector<std::string> keys) { Keys()[std::move(command)] = std::move(keys); }

const std::vector<std::string>* FindBatchKeys(std::string_view command) {
  auto it = Keys().find(command);
  return it == Keys().end() ? nullptr : &it->second;
}

std::optional<Fields> CutBatchParams(std::string_view params, const std::vector<std::string>& formKeys) {
  std::vector<std::string> keys = {"SiteCode", "DeviceName", "SystemCode"};
  keys.insert(keys.end(), formKeys.begin(), formKeys.end());
  if (!params.starts_with("SiteCode=")) return std::nullopt;
  Fields fields;
  size_t start = std::string_view("SiteCode=").size();
  for (size_t i = 0; i < keys.size(); ++i) {
    // The last key takes the rest, "&" included.
    if (i + 1 == keys.size()) {
      fields.emplace_back(keys[i], std::string(params.substr(start)));
      break;
    }
    const std::string& next = keys[i + 1];
    // The keyless field follows the first "&"; any other key is looked for
    // with its "=", so that a value holding "&" does not end there.
    size_t end = next.empty() ? params.find('&', start) : params.find("&" + next + "=", start);
    if (end == std::string_view::npos) return std::nullopt;
    fields.emplace_back(keys[i], std::string(params.substr(start, end - start)));
    // Steps over "&DeviceName=" (1 + 10 + 1 = 12 characters), but only over the "&" before a
    // keyless field.
    start = end + 1 + (next.empty() ? 0 : next.size() + 1);
  }
  return fields;
}

}  // namespace demo
