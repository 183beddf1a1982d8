#include "imaging/drawing_geometry.h"

#include <cmath>

namespace imaging {

std::optional<ArrowHead> ArrowHeadFor(platform::Point start, platform::Point end, double width) {
  double across = start.x - end.x, down = end.y - start.y;
  if (across == 0 && down == 0) return std::nullopt;
  double s = 10 + width;
  ArrowHead head;
  head.centre = end;
  // The head points left when the start lies right of the end or straight
  // above or below it, else right; the turn brings it onto the line.
  if (start.x >= end.x) {
    head.vertices = {{s, -s}, {-s, 0}, {s, s}};
  } else {
    head.vertices = {{-s, -s}, {s, 0}, {-s, s}};
  }
  double degrees = across == 0 ? (down > 0 ? 90 : -90) : std::atan(down / across) * 57.295779513;
  head.rotation = -degrees;
  return head;
}

}  // namespace imaging
