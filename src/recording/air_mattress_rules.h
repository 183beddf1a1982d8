#pragma once
// What the two air-mattress screens share: the home's mattress types and
// how a typed weight or setting is read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recording {

// The types' names, the first field of each row of a MattressList reply,
// in the home's order.
std::vector<std::string> MattressTypes(std::string_view reply);

// The number a carer typed ("72.5", ".5", "72."); none for a text that is
// not one, such as "." or "".
std::optional<double> TypedNumber(const std::string& text);
inline bool ReadsAsNumber(const std::string& text) { return TypedNumber(text).has_value(); }

}  // namespace recording
