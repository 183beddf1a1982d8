#pragma once
// What the older personal details screens draw from a record's values:
// the allocation group's colour and the treatment escalation box.
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/display.h"

namespace careplan {

// The allocation group's colour, as the home packs it into one whole
// number with red in its lowest byte, then green, then blue (BBGGRR in
// hexadecimal): 255 is pure red, 65536 * 255 pure blue. Nothing for an
// empty value, or one that is not a whole number from 0 to FFFFFF.
std::optional<platform::Color> GroupColour(const std::string& packed);

// The treatment escalation box of the page: its words and its ground for a
// stored treatment guide code.
struct TreatmentBox {
  std::string text;
  platform::Color ground;
};
TreatmentBox TreatmentBoxFor(const std::string& code);

// A group's heading in a pale box across `width`, its left edge at x and
// its centre at y.
platform::DisplayObject BoxedHeading(const std::string& text, double x, double y, double width);

}  // namespace careplan
