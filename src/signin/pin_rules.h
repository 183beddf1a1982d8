#pragma once
// The site's rules for a new PIN, checked on the device before it is sent:
// its length, no leading zero, and no digit next to an equal one.
#include <optional>
#include <string>

namespace signin {

struct PinRefusal {
  std::string title, text;
};

// The first rule the PIN breaks, or nothing when it may be sent.
std::optional<PinRefusal> CheckNewPin(const std::string& pin, int digits);

}  // namespace signin
