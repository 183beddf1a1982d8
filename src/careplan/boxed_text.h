#pragma once
// A long text in a box of fixed size on a page or a list that scrolls
// itself: a text that fits is plain, so that a finger on it moves the page;
// only a text longer than the box scrolls inside it.
#include <string>

#include "platform/display.h"

namespace careplan {

struct BoxedTextOptions {
  std::string text;
  double left = 0, top = 0, width = 300, height = 100;  // the text's area inside the box
  double size = 15;
  platform::Color color = platform::colors::kBlack;
};
platform::DisplayObject BoxedText(const BoxedTextOptions& options);

}  // namespace careplan
