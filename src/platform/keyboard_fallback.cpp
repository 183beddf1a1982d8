// Placeholder until the native text fields land.
#include "platform/keyboard.h"

namespace platform {
bool TypeIntoFocusedField(const std::string&) { return false; }
}  // namespace platform
