#pragma once
// One line of text, or a wrapped column, placed by an anchor point: by
// default its top left at (x, y). The helper that screens once each wrote
// for themselves; the options name only what differs from Arial 16 in ink.
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace core {

struct PlacedTextOptions {
  double x = 0, y = 0;
  double size = 16;
  std::string font = "Arial";
  platform::Color color = core::theme::kInk;
  // Wraps at this width; 0 keeps the text on one line.
  double width = 0;
  // A line wider than this is squeezed across to fit; 0 leaves it as it is.
  double maxWidth = 0;
  // The point of the text that stands at (x, y): 0 its left or top, 0.5 its
  // middle, 1 its right or foot.
  double anchorX = 0, anchorY = 0;
};

platform::DisplayObject PlacedText(const std::string& text, const PlacedTextOptions& options);

}  // namespace core
