#pragma once
// Colours written as hexadecimal text or as 0 to 255 components, turned
// into the fractions the display list takes.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace core {

// Three fractions (red, green, blue) or four (with alpha); a single one is
// a grey level.
using ColorArray = std::vector<double>;

// "RRGGBB" or "AARRGGBB" (alpha first), every "#" ignored, digits in either
// case; no text is opaque white. Any other length writes a console line and
// gives an empty array.
ColorArray hexToColorArray(std::optional<std::string_view> text);
// The same as a colour (opaque when the text has no alpha); nothing for a
// text that is no colour.
std::optional<platform::Color> hexToColor(std::optional<std::string_view> text);
// Components from 0 to 255: the colour with alpha 1, and the array of the
// three fractions.
platform::Color makeRGB(int red, int green, int blue);
ColorArray makeRGBArray(int red, int green, int blue);
// A colour array as a colour: a grey level, three fractions (opaque) or four.
platform::Color ColorFromArray(const ColorArray& array);

}  // namespace core
