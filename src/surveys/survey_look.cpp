/*
 * Builds two display objects for a page and returns them; the caller inserts them, and a touch
 * reaches it through the callback it passed.
 */
#include "surveys/survey_look.h"

#include "core/toolkit/groups.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace surveys {

using platform::DisplayObject;

// The image is 90 high and centred at y 45, so it fills the canvas from 0 to 90. Without a
// callback no handler is attached, since calling an empty function would throw.
DisplayObject VisitorBookTopRow(const std::function<void()>& touched) {
  DisplayObject row = platform::NewImage("Images/vbookTopRow.png", platform::kCanvasWidth, 90);
  row.SetPosition(platform::kCanvasWidth / 2, 45);
  if (touched) core::AddTouchTapHandler(row, [touched](const platform::TouchEvent&) { touched(); });
  return row;
}

DisplayObject ExitButton(const std::function<void()>& exit) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRoundedRect(0, 0, 120, 50, 10);
  box.SetFill(core::theme::kKioskHeaderButton);
  group.Insert(box);
  group.Insert(core::PlacedText("Exit", {.x = 0,
                                         .y = 0,
                                         .size = 22,
                                         .font = "Arial-Bold",
                                         .color = platform::colors::kWhite,
                                         .anchorX = 0.5,
                                         .anchorY = 0.5}));
  group.SetPosition(platform::kCanvasWidth - 76, 43);
  // The touch belongs to the box, not the group. `exit` is called unchecked, so it must hold a
  // function.
  core::AddTouchTapHandler(box, [exit](const platform::TouchEvent&) { exit(); });
  return group;
}

}  // namespace surveys
