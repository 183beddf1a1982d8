/*
 * Tests a new PIN in a fixed order, first its length, then its first digit, then its neighbouring
 * digits, and returns the alert texts for the first failure.
 */
#include "signin/pin_rules.h"

namespace signin {

std::optional<PinRefusal> CheckNewPin(const std::string& pin, int digits) {
  if (static_cast<int>(pin.size()) != digits) {
    return PinRefusal{"Pin Length Incorrect",
                      "Please ensure that your new Pin Number is " + std::to_string(digits) + " digits long."};
  }
  if (pin[0] == '0') {
    return PinRefusal{"Incorrect Pin", "Pin numbers cannot start with a zero.  Please enter a different pin."};
  }
  // Each character is compared with the one before it: "1134" fails at i = 1, while "1314" passes
  // because its equal digits stand apart.
  for (size_t i = 1; i < pin.size(); ++i) {
    if (pin[i] != pin[i - 1]) continue;
    if (digits == 6) {
      return PinRefusal{"PIN Rejected ",
                        "PIN Entered has been rejected by the system.\nPlease note PIN numbers cannot use the same "
                        "numbers together e.g. 1134 is not allowed."};
    }
    return PinRefusal{"Incorrect Pin",
                      "Pin numbers cannot use the same numbers together e.g. 1134 is not allowed.  However, 1314 is "
                      "allowed."};
  }
  return std::nullopt;
}

}  // namespace signin
