#pragma once
// The look shared by the set-up, hand-over and help screens: titles, body
// text, the white panel and the bar of buttons along the bottom. Sizes are
// named once here (colours in the theme) so that the screens only place
// things.
#include <functional>
#include <string>

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace launcher::look {

inline constexpr double kBarY = 718;  // centre of the bottom bar

struct TextStyle {
  double x = 0, y = 0;
  double width = 0;  // 0: one line
  double size = 18;
  std::string font = "Poppins-Regular";
  platform::Color color = core::theme::kInk;
  platform::Align align = platform::Align::Left;
};

// A text whose top left (or top centre when centred) is at (x, y).
platform::DisplayObject Text(const std::string& text, const TextStyle& style);
inline platform::DisplayObject Title(const std::string& text, double x, double y) {
  return Text(text, {.x = x, .y = y, .size = 30, .font = "Poppins-SemiBold"});
}
inline platform::DisplayObject Body(const std::string& text, double x, double y, double width) {
  return Text(text, {.x = x, .y = y, .width = width, .size = 17, .color = core::theme::kSoftInk});
}
// A white rounded panel centred on (x, y).
platform::DisplayObject Panel(double x, double y, double w, double h);
// The grey bar along the bottom that holds a screen's main buttons.
platform::DisplayObject BottomBar();
// A text that reacts to a finished touch, underlined as a link.
platform::DisplayObject Link(const std::string& text, double x, double y, std::function<void()> onTap);
// When a button acts: most at the end of a touch, a few as soon as it starts.
enum class Acts { OnRelease, OnPress };

struct ActionOptions {
  std::string text;
  double x = 0, y = 0;  // centre
  std::function<void()> onTap;
  Acts acts = Acts::OnRelease;
  // Does nothing while a request runs.
  bool waitsForRequests = true;
  core::ButtonStyle style = core::ButtonStyle::Wide4;  // 150 by 55
};
// One of the toolkit's picture buttons with its action.
platform::DisplayObject ActionButton(const ActionOptions& options);

// The standard overlay window centred on the canvas, its title at the top
// left and the close picture at the top right, which hides the overlay.
// Content fits between x 130 and 890, y 140 and 680. Building it ends the
// request guard, as every overlay window does.
platform::DisplayObject OverlayWindow(const std::string& title);

// The bottom of an object on the canvas, for stacking the next one.
double Below(const platform::DisplayObject& object, double gap = core::theme::kGap);

}  // namespace launcher::look
