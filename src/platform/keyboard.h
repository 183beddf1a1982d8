#pragma once
// Typing into the native text field that has the keyboard focus, as the
// on-screen keyboard does (the driver types this way).
#include <string>

namespace platform {
// False when no field has the focus.
bool TypeIntoFocusedField(const std::string& text);
}  // namespace platform
