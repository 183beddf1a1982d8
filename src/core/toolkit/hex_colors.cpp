/*
 * Parses hexadecimal colour text into fractions from 0 to 1 and packs such fractions into platform
 * colours. hexToColor runs the text through hexToColorArray and hands the result to
 * ColorFromArray; between them an empty array means failure. No state is kept between calls.
 */
#include "core/toolkit/hex_colors.h"

#include <string>

#include "platform/app.h"

namespace core {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A pair of hex digits as a fraction of 255; nothing when not hex digits.
std::optional<double> HexPair(const std::string& s, size_t at) {
  // Both positions must lie inside the string; hexToColorArray calls this only after testing the
  // length.
  int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return (hi * 16 + lo) / 255.0;
}

}  // namespace

ColorArray hexToColorArray(std::optional<std::string_view> text) {
  std::string hex;
  for (char c : text.value_or("FFFFFFFF"))
    if (c != '#') hex += c;
  std::vector<std::optional<double>> parts;
  if (hex.size() == 6) {
    parts = {HexPair(hex, 0), HexPair(hex, 2), HexPair(hex, 4)};
  } else if (hex.size() == 8) {
    // Alpha leads in the text but goes last in the array: "80FF0000" gives red 1, green 0, blue 0
    // and alpha 128 / 255, about 0.5.
    parts = {HexPair(hex, 2), HexPair(hex, 4), HexPair(hex, 6), HexPair(hex, 0)};
  }
  ColorArray out;
  for (const auto& p : parts) {
    // One bad pair empties the whole array, so a caller gets no half-read colour.
    if (!p) {
      out.clear();
      break;
    }
    out.push_back(*p);
  }
  if (out.empty()) platform::ConsoleLine("Error parsing " + std::string(text.value_or("")) + " as color ");
  return out;
}

std::optional<platform::Color> hexToColor(std::optional<std::string_view> text) {
  ColorArray a = hexToColorArray(text);
  if (a.empty()) return std::nullopt;
  return ColorFromArray(a);
}

platform::Color makeRGB(int red, int green, int blue) { return platform::Color::Rgb(red, green, blue); }

ColorArray makeRGBArray(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

platform::Color ColorFromArray(const ColorArray& a) {
  auto f = [](double v) { return static_cast<float>(v); };
  if (a.size() == 1) return {f(a[0]), f(a[0]), f(a[0]), 1};
  if (a.size() == 3) return {f(a[0]), f(a[1]), f(a[2]), 1};
  if (a.size() >= 4) return {f(a[0]), f(a[1]), f(a[2]), f(a[3])};
  return platform::colors::kWhite;
}

}  // namespace core
