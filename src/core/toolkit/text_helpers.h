#pragma once
// Small pure helpers that screens use to clean values from replies, to cut
// long texts and to format numbers for display.
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace core {

using platform::Value;

// 0 when the value is empty or does not read as a number, else that number.
double NiltoZero(const Value& value);
// "" when the value is empty, else the value itself, unconverted.
Value NiltoString(const Value& value);
// True only for the number 1 or a text that reads as 1.
bool GetTrueFalse(const Value& value);
// 1 only for the flag true (not for the number 1).
int GetOneZero(const Value& value);
// The text with A to Z made lower case; every other byte, UTF-8 too, kept.
std::string LowerCase(std::string text);
// Whether the text holds the word, A to Z matched in either case.
bool ContainsInAnyCase(std::string_view text, std::string_view word);
// The text without its leading blanks, tabs, line breaks, vertical tabs and
// form feeds.
std::string ltrim(std::string_view text);
// The translation hook: every phrase comes back as it was given.
std::string LookupTranslation(const std::string& phrase, const std::string& language = "");

// Long labels are drawn in pieces of about kPieceBytes, each ending on a full
// stop when one lies within kPieceSlack bytes past that.
inline constexpr size_t kPieceBytes = 2000, kPieceSlack = 400;
// Where the piece that begins at byte `start` ends (bytes count from 1; 0 is
// the text's beginning): the first "." from start + 2001 when it lies at
// most 400 bytes past start + 2000, else start + 2000.
size_t GetNextFullStop(std::string_view text, size_t start);
// The whole text cut into those pieces, every byte in one of them.
std::vector<std::string> TextPieces(std::string_view text);

// Rounded half towards plus infinity at `decimal` places (2.5 gives 3,
// -2.5 gives -2).
double round(double value, int decimal = 0);
// The whole part of a number or numeric text with a comma between every
// three digits: 1234567.5 gives "1,234,567.5".
std::string comma_value(const Value& amount);

struct NumberFormat {
  int decimal = 2;
  std::string prefix;
  // Put before the prefix of a negative amount; "()" puts it in brackets.
  std::string negPrefix = "-";
};
// Thousands commas, exactly `decimal` places and the prefix: 1234.567 gives
// "1,234.57", -5 with negPrefix "()" gives "(5.00)".
std::string format_num(double amount, const NumberFormat& format = {});

// The characters of a UTF-8 text, each as its bytes: a lead byte and the
// continuation bytes it calls for make one; stray bytes are dropped.
std::vector<std::string> Utf8Characters(std::string_view text);

}  // namespace core
