#pragma once
// The toolkit's picture buttons.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

using TouchListener = std::function<bool(const platform::TouchEvent&)>;

struct WideButtonOptions {
  std::string text;
  TouchListener listener;
  std::string id;
  double x = 0, y = 0;
  // Any mode: the clear picture with slate text.
  bool clear = false;
};
// 150 by 55, Poppins medium 16.
platform::DisplayObject WideButton4(const WideButtonOptions& options);

}  // namespace core
