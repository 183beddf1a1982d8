#pragma once
// The look of the home and task screens: the text maker, the white
// panel with its title band, and the rounded tile. Measurements that two
// screens share are named here once.
#include <functional>
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace home::look {

// The band that holds a panel's title.
inline constexpr double kTitleBand = 40;

struct TextStyle {
  double x = 0, y = 0;  // top left, or top centre when centred
  double width = 0;     // 0: one line as wide as it needs
  double height = 0;    // with a width: 0 grows to fit, else cut to this
  double size = 15;
  std::string font = "Poppins-Regular";
  platform::Color color = core::theme::kInk;
  platform::Align align = platform::Align::Left;
};
platform::DisplayObject Text(const std::string& text, const TextStyle& style);
// A text of a list row, centred in the row's height (style.y is ignored);
// a text taller than the row is cut to it.
platform::DisplayObject RowText(const std::string& text, TextStyle style, double rowHeight);

struct PanelFrame {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  // Where a panel's content starts, below its title band.
  double ContentTop() const { return top + kTitleBand + 2; }
};
// A white rounded panel with its title in a band across the top.
platform::DisplayObject TitledPanel(const PanelFrame& frame, const std::string& title);
// A white rounded rectangle with a fine border, centred on its frame.
platform::DisplayObject Card(const PanelFrame& frame, platform::Color fill = platform::colors::kWhite);

// Calls `act` at the end of a touch on the object, which takes touches
// across a finger's width at least; every touch is claimed.
void OnRelease(platform::DisplayObject object, std::function<void()> act);

}  // namespace home::look
