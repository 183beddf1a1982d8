/*
 * Turns loosely typed values into plain ones, cuts and searches texts and formats numbers, keeping
 * no state between calls. TextPieces asks GetNextFullStop for each cut and feeds the result into
 * the next request. format_num rounds first, then has comma_value group the whole part. Texts are
 * handled as bytes; only Utf8Characters looks at character boundaries.
 */
#include "core/toolkit/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace core {

double NiltoZero(const Value& value) { return value.Number().value_or(0); }

Value NiltoString(const Value& value) { return value.IsEmpty() ? Value("") : value; }

bool GetTrueFalse(const Value& value) {
  // Tested before the reading, so other kinds of value are false whatever Number() would make of
  // them.
  if (!value.IsNumber() && !value.IsText()) return false;
  auto n = value.Number();
  return n && *n == 1;
}

int GetOneZero(const Value& value) { return value.Flag() ? 1 : 0; }

std::string ltrim(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\n\r\v\f");
  // A text of blanks alone finds nothing, and substr would throw on npos.
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string LookupTranslation(const std::string& phrase, const std::string& language) {
  (void)language;
  return phrase;
}

size_t GetNextFullStop(std::string_view text, size_t start) {
  size_t limit = start + kPieceBytes;
  // Position p (from 1) is index p - 1: the search begins at limit + 1.
  size_t found = limit < text.size() ? text.find('.', limit) : std::string_view::npos;
  // This can lie past the end of the text, so the caller must clamp it.
  if (found == std::string_view::npos) return limit;
  size_t position = found + 1;
  return position > limit + kPieceSlack ? limit : position;
}

// With 4500 bytes and no full stop the ends are 2000, 4001 and 6002, giving pieces of 2000, 2001
// and 499 bytes; an empty text gives no pieces.
std::vector<std::string> TextPieces(std::string_view text) {
  std::vector<std::string> pieces;
  size_t end = 0;
  while (end < text.size()) {
    size_t start = pieces.empty() ? 0 : end + 1;
    size_t next = GetNextFullStop(text, start);
    // Piece from byte max(start, 1) to byte next, both counted from 1.
    size_t from = pieces.empty() ? 0 : end;
    pieces.emplace_back(text.substr(from, std::min(next, text.size()) - from));
    end = next;
  }
  return pieces;
}

double round(double value, int decimal) {
  double scale = std::pow(10.0, decimal);
  return std::floor(value * scale + 0.5) / scale;
}

std::string comma_value(const Value& amount) {
  std::string text = amount.IsNumber() ? platform::FormatNumber(*amount.Number()) : amount.Text();
  size_t digits = text.empty() || text[0] != '-' ? 0 : 1;
  size_t end = digits;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // Works from the right, so an insertion never shifts the places still to be cut: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (size_t cut = end; cut > digits + 3; cut -= 3) text.insert(cut - 3, ",");
  return text;
}

std::string format_num(double amount, const NumberFormat& f) {
  // Rounding before truncating lets a carry reach the whole part: 1.999 at two places gives 2, and
  // the remainder of -0.001 then rounds to 0.
  double whole = std::trunc(std::fabs(round(amount, f.decimal)));
  double remainder = round(std::fabs(amount) - whole, f.decimal);
  std::string text = comma_value(whole);
  if (f.decimal > 0) {
    std::string fraction = platform::FormatNumber(remainder);
    if (fraction.rfind("0.", 0) == 0) fraction.erase(0, 2);
    // Restores trailing zeros: 0.5 leaves "5", padded to "50".
    if (fraction.size() < static_cast<size_t>(f.decimal)) fraction.append(f.decimal - fraction.size(), '0');
    text += "." + fraction;
  }
  text = f.prefix + text;
  if (amount < 0) text = f.negPrefix == "()" ? "(" + text + ")" : f.negPrefix + text;
  return text;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Compared in place: a reply of megabytes is not copied to be searched.
bool ContainsInAnyCase(std::string_view text, std::string_view word) {
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // An empty word matches at the beginning, which in an empty text is also the end; the second
  // test keeps that a match.
  return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end() || word.empty();
}

std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    size_t j = i + 1;
    while (j < text.size() && j < i + std::max<size_t>(length, 1) &&
           (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80)
      ++j;
    // A lead byte without all its continuation bytes, or a byte that leads
    // nothing, is dropped.
    if (length > 0 && j - i == length) out.emplace_back(text.substr(i, length));
    // Resumes at the first byte not consumed, so a character cut short does not swallow the one
    // after it: E2 82 41 drops two bytes and keeps "A".
    i = j;
  }
  return out;
}

}  // namespace core
