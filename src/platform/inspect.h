#pragma once
// What the user can see, for the test driver and the tour: every text and
// picture that is drawn, with its bounds on the canvas, in paint order.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

struct VisibleItem {
  enum class Kind { Text, Picture, Field };
  Kind kind = Kind::Text;
  std::string text;  // the text, or the picture's name or file
  Bounds bounds;     // on the canvas, cut to the groups that clip it
  DisplayObject object;
  // Text whose box reaches past its own clip or the canvas.
  bool clipped = false;
};

std::vector<VisibleItem> VisibleItems();

// Native widgets add what they show (a field's text; a secure one masked).
void AddInspector(std::function<void(std::vector<VisibleItem>&)> inspector);

}  // namespace platform
