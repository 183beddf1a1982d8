#pragma once
// What the checklist screens draw alike: a coloured button and the state
// of a checklist shown by a picture.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace checklists {

struct ColourButtonOptions {
  std::string text;
  double x = 0, y = 0;  // centre
  double width = 200, height = 50;
  platform::Color fill = core::theme::kAccent;
  // At the end of a touch (or, with onPress, as soon as it starts), while
  // no request runs.
  std::function<void()> onTap;
  bool onPress = false;
};
// A rounded button of one colour with white text; the text is its name.
platform::DisplayObject ColourButton(const ColourButtonOptions& options);

// The height of a list's window that shows whole rows only, given where
// each row ends: the most of `limit` that ends where a row ends.
double WholeRowsHeight(const std::vector<double>& bottoms, double limit);

// A white box with a grey border, laid under a toolkit field (drop-down or
// multi-line text) that draws no border of its own on these screens; it
// stands two units out on every side of the field's box.
platform::DisplayObject FieldFrame(double left, double centreY, double width, double height);

}  // namespace checklists
