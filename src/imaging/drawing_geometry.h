#pragma once
// The shapes of the drawing that do not depend on the display list.
#include <optional>
#include <vector>

#include "platform/display.h"

namespace imaging {

// An arrow's head: a triangle 2s by 2s (s = 10 + the line width) centred on
// the end point, turned clockwise by `rotation` degrees (screen y grows
// downwards).
struct ArrowHead {
  platform::Point centre;
  std::vector<platform::Point> vertices;  // relative to the centre, before turning
  double rotation = 0;
};

// The head of an arrow from `start` to `end`; none for an arrow without
// length, which has no direction to point in.
std::optional<ArrowHead> ArrowHeadFor(platform::Point start, platform::Point end, double width);

}  // namespace imaging
