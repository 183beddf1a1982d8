#pragma once
// A long text in a box of whole lines, in which it scrolls: broken at word
// ends into lines of their own, so that no line is ever cut across at the
// box's foot. While more lies below, the box shows the kit's scroll cue.
#include <string>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace core {

// The text broken into lines that fit `width` at `size` in `font`; a line
// break of the text starts a new line.
std::vector<std::string> WrapLines(const std::string& text, double width, double size,
                                   const std::string& font = "Arial");

struct ScrollingLinesOptions {
  double left = 0, top = 0, width = 300, height = 100;  // the box is as high as the whole lines that fit
  double size = 16;
  platform::Color fill = core::theme::kMist;  // also the ground of the cue when unframed
  platform::Color ink = core::theme::kInk;
  // No frame: the text alone, in a box drawn by the caller.
  bool framed = true;
};
platform::DisplayObject ScrollingLines(const std::string& text, const ScrollingLinesOptions& options);

}  // namespace core
