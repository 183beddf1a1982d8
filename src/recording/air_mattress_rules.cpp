/*
 * Picks the non-empty type names out of a reply's rows and reads typed text as a number, keeping
 * no state between calls.
 */
#include "recording/air_mattress_rules.h"

#include <cstdlib>

#include "recording/record_lists.h"

namespace recording {

std::vector<std::string> MattressTypes(std::string_view reply) {
  std::vector<std::string> types;
  for (const core::Row& row : PipeRows(reply))
    if (!row[1].empty()) types.push_back(row[1]);
  return types;
}

std::optional<double> TypedNumber(const std::string& text) {
  bool digit = false, point = false;
  // Stricter than strtod, which would accept "1e5" or "-5"; both are refused here.
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace recording
