/*
 * Turns plain style and frame values into display objects and returns them without adding them to
 * a view, so the caller decides where they go and in what order they stack. Text does the basic
 * work: RowText measures and centres before calling it, and TitledPanel lays it over a Card.
 * Nothing is remembered between calls.
 */
#include "home/home_look.h"

#include <algorithm>
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace home::look {

using platform::DisplayObject;

DisplayObject Text(const std::string& text, const TextStyle& s) {
  DisplayObject label = platform::NewText({.text = text,
                                           .width = s.width,
                                           .height = s.height,
                                           .font = s.font,
                                           .size = s.size,
                                           .align = s.align,
                                           .color = s.color});
  // x is the text's middle only when it is centred and has no width; with a width, x is the box's
  // left edge and the alignment works inside the box.
  label.SetAnchor(s.align == platform::Align::Center && s.width == 0 ? 0.5 : 0, 0).SetPosition(s.x, s.y);
  return label;
}

DisplayObject RowText(const std::string& text, TextStyle style, double rowHeight) {
  // Keeps at least 4 units free above and below. In a row of 44 the room is 36: a text 20 high
  // sits at y 12, one 50 high is cut to 36 and sits at y 4.
  double room = rowHeight - 8;
  platform::Point size =
      platform::MeasureText({.text = text, .width = style.width, .font = style.font, .size = style.size});
  double height = std::min(size.y, room);
  style.y = (rowHeight - height) / 2;
  style.height = style.width > 0 ? height : 0;
  return Text(text, style);
}

DisplayObject Card(const PanelFrame& f, platform::Color fill) {
  // The rectangle is placed by its centre, the frame by its top left corner, hence the halves.
  DisplayObject box = platform::NewRoundedRect(f.left + f.width / 2, f.top + f.height / 2, f.width, f.height, 12);
  box.SetFill(fill).SetStroke(theme::kLine, 1);
  return box;
}

DisplayObject TitledPanel(const PanelFrame& f, const std::string& title) {
  DisplayObject group = platform::NewGroup();
  group.Insert(Card(f));
  group.Insert(Text(title, {.x = f.left + 16,
                            .y = f.top + 9,
                            .width = f.width - 32,
                            .height = 24,
                            .size = 16,
                            .font = "Poppins-SemiBold",
                            .color = theme::kNavy}));
  group.Insert(
      platform::NewLine({{f.left + 12, f.top + kTitleBand}, {f.Right() - 12, f.top + kTitleBand}}, theme::kLine, 1));
  return group;
}

void OnRelease(DisplayObject object, std::function<void()> act) {
  object.SetTouchSize(theme::kTouchTarget);
  object.OnTouch([act = std::move(act)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) act();
    return true;
  });
}

}  // namespace home::look
