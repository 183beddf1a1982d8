#pragma once
// A row of captioned radio buttons of which one is on. Every press, also
// on the one already on, is told to the listener; the caption and the
// button make one touch target, so that the caption can be pressed too.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_button.h"

namespace core {

struct RadioRowOptions {
  std::vector<std::string> captions;
  double left = 0, centreY = 0;
  double fontSize = 15;
  size_t chosen = 0;
  std::function<void(size_t index)> onPress;
};

class RadioRow {
 public:
  // Draws the row into `parent`.
  void Make(platform::DisplayObject parent, RadioRowOptions options);
  // Lights the choice at `index` without telling the listener.
  void Light(size_t index);
  size_t Chosen() const { return chosen_; }
  // The right edge of the row, for what follows it.
  double Right() const { return right_; }

 private:
  std::vector<platform::Switch> radios_;
  size_t chosen_ = 0;
  double right_ = 0;
};

}  // namespace core
