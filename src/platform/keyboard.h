#pragma once
// Typing into the native text field that has the keyboard focus, as the
// on-screen keyboard does (the driver types this way).
#include <string>

namespace platform {
// False when no field has the focus.
bool TypeIntoFocusedField(const std::string& text);
// Empties the field that has the focus as the user would, by selecting all
// it holds and deleting it: the field's filter and its events follow as for
// typing. False when no field has the focus.
bool ClearFocusedField();
// Presses and lets go one of the keyboard's own keys, "Backspace", "Enter",
// "Tab" or "Back": to the field that has the focus, which hands on what it
// does not use, or else to the stage (its key listeners). False for any
// other name.
bool PressKey(const std::string& key);
}  // namespace platform
