#pragma once
// The framed text that the memory box's list, viewer and reaction history
// share: a long text scrolls inside its frame; one that fits is plain, so
// that a finger that starts on it still scrolls the list beneath.
#include <string>

#include "platform/display.h"

namespace careplan {

struct MemoryTextOptions {
  std::string text;
  double left = 0, top = 0, width = 300, height = 80;
  double size = 14;
  platform::Color fill;
  double border = 1;
};
platform::DisplayObject MemoryTextBox(const MemoryTextOptions& options);

}  // namespace careplan
