/*
 * Parses hexadecimal colour text, one pair of digits at a time, into bytes that Color::Rgb scales
 * to components from 0 to 1.
 */
#include "platform/color.h"

namespace platform {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  unsigned value[4] = {255, 0, 0, 0};  // alpha first when eight digits are given
  // Six digits fill slots 1 to 3 and leave alpha at 255; eight fill all four, so "80FF0000" gives
  // {128, 255, 0, 0}, a half-transparent red.
  size_t parts = hex.size() / 2, first = parts == 4 ? 0 : 1;
  for (size_t i = 0; i < parts; ++i) {
    unsigned byte = 0;
    for (size_t j = 0; j < 2; ++j) {
      char c = hex[i * 2 + j];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return std::nullopt;
      byte = byte * 16 + static_cast<unsigned>(d);
    }
    value[first + i] = byte;
  }
  return Color::Rgb(static_cast<int>(value[1]), static_cast<int>(value[2]), static_cast<int>(value[3]),
                    static_cast<int>(value[0]));
}

}  // namespace platform
