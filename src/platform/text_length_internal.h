#pragma once
// How much text a label shows or an input holds. A reply's field can be a
// megabyte, and laying that out stops the client for a minute and more;
// nobody reads or edits a text that long on a tablet, so what is drawn or
// edited is cut to a length that a person can use.
#include <string>

namespace platform::internal {

// In characters: some eight pages of a care plan's prose.
inline constexpr size_t kMaxTextCharacters = 20000;

// The text up to its kMaxTextCharacters-th character, whole characters of
// UTF-8 kept.
inline std::string WithinTextLength(std::string text) {
  if (text.size() <= kMaxTextCharacters) return text;
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (characters == kMaxTextCharacters) {
      text.resize(at);
      break;
    }
    ++characters;
  }
  return text;
}

}  // namespace platform::internal
