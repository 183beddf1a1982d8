/*
 * Draws one document of a list as a display group, with each position along the row taken from the
 * look passed in, so one function serves wide and narrow lists. DocumentListRow lays down the
 * white card first and puts the captions, boxes, description and picture over it, with Boxed and
 * Caption placing the single pieces. Nothing is kept here between calls: what outlasts the call is
 * the group and the `open` callback held by the picture's listener.
 */
#include "careplan/document_rows.h"

#include <string>

#include "core/state/session.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

constexpr double kBoxHeight = 30;

// `y` is the box's middle. The text keeps 6 units clear at both ends, hence the 12: a 330 wide box
// leaves it 318.
DisplayObject Boxed(const std::string& text, double y, const DocumentRowLook& look) {
  DisplayObject group = platform::NewGroup();
  group.Insert(
      core::CreateBox({.x = look.boxLeft + look.boxWidth / 2, .y = y, .width = look.boxWidth, .height = kBoxHeight}));
  DisplayObject t = platform::NewText({.text = text, .size = look.textSize, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, look.boxWidth - 12);
  t.SetAnchor(0, 0.5).SetPosition(look.boxLeft + 6, y);
  group.Insert(t);
  return group;
}

// A caption of the row, bold, its left edge at x and its middle at y.
DisplayObject Caption(const std::string& text, double x, double y, double size, double maxWidth) {
  return core::PlacedText(text,
                          {.x = x, .y = y, .size = size, .font = "Arial-Bold", .maxWidth = maxWidth, .anchorY = 0.5});
}

}  // namespace

DisplayObject DocumentListRow(const caremanagers::DocumentRow& doc, double top, std::function<void()> open,
                              const DocumentRowLook& look) {
  DisplayObject row = platform::NewGroup();
  // The card is 8 lower than the row, so stacked rows show a gap: at top 0 it runs from y 4 to
  // 116.
  DisplayObject back =
      platform::NewRect(look.width / 2, top + kDocumentRowHeight / 2, look.width, kDocumentRowHeight - 8);
  back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  row.Insert(back);
  // By default 176 - 12 - 8 = 156 units for a caption.
  const double captionWidth = look.boxLeft - look.labelLeft - look.captionGap;
  // `value` refers into `doc`, so these entries must not outlive the call.
  struct Line {
    std::string caption;
    const std::string& value;
    double y;
  };
  const Line lines[] = {{"Document Name:", doc.DocumentName, look.nameY},
                        {"Category:", doc.Category, look.categoryY},
                        {"Linked to " + core::State().ResidentNoun.Text() + ":", doc.LinkedClient, look.residentY}};
  for (const Line& line : lines) {
    // Only a negative y leaves a line out; 0 would still be drawn.
    if (line.y < 0) continue;
    row.Insert(Caption(line.caption, look.labelLeft, top + line.y, look.textSize, captionWidth));
    row.Insert(Boxed(line.value, top + line.y, look));
  }
  row.Insert(Caption("Further Description:", look.descriptionLeft, top + look.descriptionCaptionY, look.textSize,
                     look.descriptionWidth));
  row.Insert(core::ScrollingLines(doc.Description, {.left = look.descriptionLeft,
                                                    .top = top + look.descriptionTop,
                                                    .width = look.descriptionWidth,
                                                    .height = 76,
                                                    .size = 14,
                                                    .fill = platform::colors::kWhite}));
  // Worked out now and captured by value, because `look` may be a default argument that is gone by
  // the time a touch comes.
  const platform::TouchPhase opens = look.opensOnRelease ? platform::TouchPhase::Ended : platform::TouchPhase::Began;
  row.Insert(core::StandardImage({.name = "viewDoc.png",
                                  .x = look.viewX,
                                  .y = top + look.viewY,
                                  .listener = [open = std::move(open), opens](const platform::TouchEvent& e) {
                                    // The flag is read at the touch, not at drawing; a touch
                                    // during a request is dropped, not kept for later. `open` must
                                    // not be empty, since calling an empty std::function throws.
                                    if (e.phase == opens && !core::State().NetworkCallOn.Truthy()) open();
                                    return true;
                                  }}));
  return row;
}

}  // namespace careplan
