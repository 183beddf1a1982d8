/*
 * Builds the display pieces that the care review's pages are stacked from. Each function makes its
 * objects, places them in page coordinates and hands them back for the caller to insert, except
 * the resident's lines, which go straight into the parent given. Texts are measured after they are
 * made, and boxes, neighbours and the next free y are worked out from those measurements. Nothing
 * is kept between calls.
 */
#include "carereview/review_look.h"

#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/scrolling_lines.h"

namespace carereview {

namespace theme = core::theme;
using platform::DisplayObject;

DisplayObject Caption(const std::string& text, double x, double y, double size, double maxWidth) {
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = size, .color = theme::kInk});
  // The label is shrunk to fit before it is returned, so a caller can read its final width and put
  // something right after it, as ResidentLines does.
  core::ResizeLabelForMaxWidth(t, maxWidth);
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

DisplayObject WrappedCaption(const std::string& text, double x, double top, double width, double* height, double size) {
  DisplayObject t =
      platform::NewText({.text = text, .width = width, .font = "Arial-Bold", .size = size, .color = theme::kInk});
  t.SetAnchor(0, 0).SetPosition(x, top);
  // The height is known only once the text has wrapped. Callers stacking something below pass a
  // pointer for it; the others may leave it null.
  if (height) *height = t.Height();
  return t;
}

DisplayObject BoxedValue(const std::string& text, double x, double y, double width, double height) {
  DisplayObject group = platform::NewGroup();
  // Rectangles are placed by their centre, texts here by their left edge. For x = 100 and width =
  // 200 the box is centred at 200, and the text starts at 106 and may reach 294, 6 inside each
  // side.
  DisplayObject box = platform::NewRoundedRect(x + width / 2, y, width, height, 4);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  group.Insert(box);
  DisplayObject t = platform::NewText({.text = text, .font = "Arial", .size = 16, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(t, width - 12);
  t.SetAnchor(0, 0.5).SetPosition(x + 6, y);
  group.Insert(t);
  return group;
}

DisplayObject LongText(const std::string& text, double left, double top, double width, double height,
                       platform::Color fill) {
  return core::ScrollingLines(text,
                              {.left = left, .top = top, .width = width, .height = height, .size = 15, .fill = fill});
}

DisplayObject Notice(const std::string& heading, const std::string& text, double top) {
  DisplayObject group = platform::NewGroup();
  // With a page 924 wide the box is 884 and the text inside it 856. The box starts at x = 70 and
  // the text at 84.
  constexpr double kInset = 14, kWidth = kPageWidth - 40;
  DisplayObject head = platform::NewText({.text = heading, .font = "Arial-Bold", .size = 17, .color = theme::kNavy});
  DisplayObject body = platform::NewText(
      {.text = text, .width = kWidth - 2 * kInset, .font = "Arial", .size = 15, .color = theme::kInk});
  // The box depends on how tall the two texts came out, so they are made first. A heading of 20
  // and a body of 54 give 14 + 20 + 6 + 54 + 14 = 108.
  double height = kInset + head.Height() + 6 + body.Height() + kInset;
  DisplayObject box = platform::NewRoundedRect(512, top + height / 2, kWidth, height, theme::kRadius);
  box.SetFill(theme::kInfoPanel).SetStroke(theme::kLine, 1);
  // The filled box goes in before the texts, since later objects in a group are drawn over earlier
  // ones.
  group.Insert(box);
  head.SetAnchor(0, 0).SetPosition(512 - kWidth / 2 + kInset, top + kInset);
  // Repeats the inset, heading height and gap of 6 from the height sum above; the two must change
  // together.
  body.SetAnchor(0, 0).SetPosition(512 - kWidth / 2 + kInset, top + kInset + head.Height() + 6);
  group.Insert(head);
  group.Insert(body);
  return group;
}

double ResidentLines(DisplayObject parent, const std::string& nounName, const std::string& clientName,
                     const std::string& dob, const std::string& startDate, const std::string& completedBy, double top) {
  struct Line {
    std::string caption, value;
  };
  const Line lines[] = {{nounName + " Name: ", clientName},
                        {"Date of Birth: ", dob},
                        {"Date of Assessment: ", startDate},
                        {"Assessment carried out by: ", completedBy}};
  // Two lines a row: the name and birth, then the date and who.
  constexpr double kRow = 30, kColumn = kPageWidth / 2;
  for (int i = 0; i < 4; ++i) {
    // Entries 0 and 1 fill the first row, 2 and 3 the second. Entry 3 has column 1 and row 1, so
    // it stands at x = 50 + 20 + 462 = 532 and y = top + 45.
    double column = i % 2, row = i < 2 ? 0 : 1;
    double x = kPageLeft + 20 + column * kColumn, y = top + row * kRow + kRow / 2;
    DisplayObject c = Caption(lines[i].caption, x, y, 15, kColumn - 40);
    parent.Insert(c);
    DisplayObject v = platform::NewText({.text = lines[i].value, .font = "Arial", .size = 15, .color = theme::kInk});
    // The value gets what its caption leaves of the column: a caption 110 wide leaves 462 - 40 -
    // 110 = 312.
    core::ResizeLabelForMaxWidth(v, kColumn - 40 - c.Width());
    v.SetAnchor(0, 0.5).SetPosition(x + c.Width(), y);
    parent.Insert(v);
  }
  parent.Insert(Rule(top + 2 * kRow + 6));
  // Two rows take 60, the rule lies at top + 66, and the caller goes on 8 below it, at top + 74.
  return top + 2 * kRow + 14;
}

DisplayObject PageButton(const std::string& text, double x, double y, std::function<void()> act, double width) {
  auto button =
      core::NewStandardButton({.x = x,
                               .y = y,
                               .width = width,
                               .height = kButtonHeight,
                               .onClickListener = [act = std::move(act)](const platform::TouchEvent&) { act(); },
                               .label = text,
                               .fontSize = 17});
  // The caller receives only the view, so the button object is tied to it here; otherwise nothing
  // in this function would keep the button once it returns.
  core::KeepAliveWith(button->View(), button);
  return button->View();
}

DisplayObject EditIcon(double x, double y, std::function<void()> act) {
  return core::StandardImage({.name = "EditButton.png", .x = x, .y = y, .listener = core::OnRelease(std::move(act))});
}

DisplayObject Rule(double y) {
  // The rule stops 10 short of the page on both sides, running from 60 to 964.
  return core::DrawLine(
      {.leftX = kPageLeft + 10, .leftY = y, .rightX = kPageRight - 10, .rightY = y, .width = 1, .color = theme::kLine});
}

}  // namespace carereview
