#pragma once
// The bar of named buttons along the canvas foot, as editors and lists end:
// a band across the whole width and its buttons centred on it. A button
// placed by hand keeps its centre; the others stand from the right margin
// leftwards in the order given reversed, so the last is at the right edge
// (where "Save" belongs) and the rest follow it with an even gap.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace core {

struct FootButton {
  // Shown, and the button's id.
  std::string caption;
  // Runs when the finger lifts (unless actsOn says otherwise).
  std::function<void()> act;
  // The centre; none: placed from the right margin.
  std::optional<double> x;
  double width = 180;
  double fontSize = 0;  // 0: the picture's own size
  std::string id;       // "": the caption
  double height = theme::kTouchTarget;
  // The button grows until its caption fits (ButtonOptions::fitCaption).
  bool fitCaption = true;
  // When it runs: as the finger lifts, or (Began) as soon as it is down.
  platform::TouchPhase actsOn = platform::TouchPhase::Ended;
};

struct FootBarOptions {
  std::vector<FootButton> buttons;
  // The bar's centre and height; the buttons stand on its centre line.
  double y = 728, height = 80;
  platform::Color color = theme::kBand;
  std::optional<platform::Color> line;  // the band's outline, if any
  ButtonStyle style = ButtonStyle::Wide2;
  // Between the right margin and the last button, and between buttons
  // placed from it.
  double rightMargin = 60, gap = 16;
};

// A group holding the band and its buttons, each button as tall as a touch
// target (unless asked) and wide enough for its caption. A screen adds
// what else stands on the bar (a label, a drop-down) to the group.
platform::DisplayObject FootBar(const FootBarOptions& options);

// The one button of a foot bar, for a bar whose buttons come and go (a
// "Save" offered once the form is complete).
platform::DisplayObject FootBarButton(const FootButton& button, double x, const FootBarOptions& options);

}  // namespace core
