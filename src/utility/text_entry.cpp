/*
 * Turns a kind of entry into the characters it accepts, and builds native inputs that drop other
 * characters as they are entered. The filter set up by NewFilteredInput hands the input's present
 * text and the proposed one to ValidateAllowedChars, which finds the changed stretch and filters
 * only that. Both texts are compared as lists of UTF-8 characters, so a changed stretch cannot
 * begin or end inside a multi-byte character such as "£".
 */
#include "utility/text_entry.h"

#include <map>
#include <memory>
#include <vector>

namespace core {
namespace {

const std::string kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";
const std::string kDecimalSet = "0123456789.";

// The UTF-8 characters of a text: a lead byte and the continuation bytes
// that follow it.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

const char* const kGeneralAllowedCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -'.,!£%*@<>?/+=()";

std::string KitAllowedCharacters(const std::string& type) {
  // Built at the first call from kLetters and kDigits, so a call from another file's static
  // initialiser could come before those strings are constructed.
  static const std::map<std::string, std::string> sets = {
      {"", kGeneralAllowedCharacters},
      {"restrict", kLetters + kDigits + " "},
      {"restrictPrompt", kLetters + kDigits + ": "},
      {"password", kLetters + kDigits + " *!£$%^()"},
      {"number", kDigits},
      {"phone", kDigits + " "},
      {"IPnumber", kDigits + "."},
      {"email", kLetters + kDigits + "-@._"},
      {"web", kLetters + kDigits + "-:/."},
      {"decimal", kDigits + "."},
      {"date", kDigits + "/"},
      {"datetime", kDigits + "/:- "},
      {"time", kDigits + ":"},
      {"letters", kLetters + " "},
      {"lettersAndNumbers", kLetters + kDigits},
      {"address", kLetters + kDigits + " -'.,!"},
  };
  auto it = sets.find(type);
  return it != sets.end() ? it->second : kLetters + kDigits + " -'.,!£%*@<>?/";
}

std::string ValidateAllowedChars(const std::string& before, const std::string& after, const std::string& allowed) {
  std::vector<std::string> old = Characters(before), now = Characters(after);
  size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  size_t suffix = 0;
  // The suffix may not reach into the prefix, or a repeated character would count twice. From "11"
  // to "111" the prefix is 2 and the suffix 0, which leaves the third "1" as entered.
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
    ++suffix;
  bool decimal = allowed == kDecimalSet;
  bool hasPoint = false;
  if (decimal) {
    // Only points outside the changed stretch count here. Replacing all of "1.5" by ".7" keeps no
    // old point, so the new one is accepted; from "1.5" to "1.5." the old point stays and the new
    // one is dropped.
    for (size_t i = 0; i < now.size(); ++i)
      if ((i < prefix || i >= now.size() - suffix) && now[i] == ".") hasPoint = true;
  }
  std::string out;
  for (size_t i = 0; i < now.size(); ++i) {
    const std::string& c = now[i];
    bool entered = i >= prefix && i < now.size() - suffix;
    if (entered) {
      if (allowed.find(c) == std::string::npos) continue;
      if (decimal && c == ".") {
        if (hasPoint) continue;
        hasPoint = true;
      }
    }
    out += c;
  }
  return out;
}

platform::TextInput NewFilteredInput(platform::TextInputOptions options, const std::string& allowed, bool multiline) {
  // The filter reads the text from before the edit through the input itself,
  // which keeps it until the edit has passed. The holder refers to the input
  // weakly, so the filter does not keep the input alive.
  auto self = std::make_shared<platform::TextInput>();
  options.filter = [self, allowed](const std::string& after) {
    return ValidateAllowedChars(self->Text(), after, allowed);
  };
  // The holder is filled last, since the filter must be in the options before the input is built
  // from them.
  if (multiline) {
    *self = platform::TextBox(options);
  } else {
    *self = platform::TextField(options);
  }
  return *self;
}

}  // namespace core
