/*
 * Builds the button and field border shared by the checklist screens, and works out how tall a
 * list's window may be without cutting a row.
 */
#include "checklists/parts.h"

#include "core/state/session.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;

platform::DisplayObject ColourButton(const ColourButtonOptions& o) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject box = platform::NewRoundedRect(o.x, o.y, o.width, o.height, o.height / 2);
  box.SetFill(o.fill);
  box.SetName(o.text);
  group.Insert(box);
  platform::DisplayObject label = platform::NewText({.text = o.text,
                                                     .width = o.width - 16,
                                                     .height = 26,
                                                     .font = "Poppins-SemiBold",
                                                     .size = 16,
                                                     .align = platform::Align::Center,
                                                     .color = platform::colors::kWhite});
  label.SetPosition(o.x, o.y);
  group.Insert(label);
  // Copied out of the options because the handler outlives this call, while o is only a reference
  // to the caller's object.
  auto onTap = o.onTap;
  auto phase = o.onPress ? platform::TouchPhase::Began : platform::TouchPhase::Ended;
  box.OnTouch([onTap, phase](const platform::TouchEvent& e) {
    // The running request is looked up at each touch, not when the button is built, so one button
    // is dead during a request and works again after it.
    if (e.phase == phase && !State().NetworkCallOn.Truthy() && onTap) onTap();
    return true;
  });
  return group;
}

// With bottoms 44, 120 and 252 and a limit of 200 the answer is 120. The order of bottoms does not
// matter. When no row ends within the limit, or the list is empty, the full limit is returned, so
// the window never has zero height.
double WholeRowsHeight(const std::vector<double>& bottoms, double limit) {
  double best = 0;
  for (double b : bottoms)
    if (b > best && b <= limit) best = b;
  return best > 0 ? best : limit;
}

platform::DisplayObject FieldFrame(double left, double centreY, double width, double height) {
  // The rectangle is placed by its centre, so the left edge is shifted by half the width: left 380
  // and width 420 give 590.
  platform::DisplayObject frame = platform::NewRoundedRect(left + width / 2, centreY, width + 4, height + 4, 7);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  return frame;
}

}  // namespace checklists
