#pragma once
// Text entry for the kit's input box: the character set of each kind of
// entry and the filter that keeps disallowed characters out of what the
// user types. Only what an edit brings in is filtered: a start text, or what
// was accepted before, stays as it is.
#include <string>

#include "platform/widget_text.h"

namespace core {

// The general set: letters, digits and " -'.,!£%*@<>?/+=()".
extern const char* const kGeneralAllowedCharacters;

// The characters accepted for a kind of entry ("", "password", "number",
// "decimal", "email", ...); an unknown kind gets the general set without
// "+=()".
std::string KitAllowedCharacters(const std::string& type);

// The text after an edit that turned `before` into `after`: of the
// characters the edit put in, those whose bytes occur in `allowed` stay.
// When `allowed` is exactly "0123456789." a new "." stays only while the
// text holds no other.
std::string ValidateAllowedChars(const std::string& before, const std::string& after, const std::string& allowed);

// A native single-line field, or multi-line box, whose every edit passes
// ValidateAllowedChars with `allowed`.
platform::TextInput NewFilteredInput(platform::TextInputOptions options, const std::string& allowed, bool multiline);

}  // namespace core
