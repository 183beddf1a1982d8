/*
 * Draws the parts of a body map screen into a group that the caller passes in, at fixed places on
 * the canvas. Nothing is remembered here between calls, so a caller that draws again must first
 * empty its group or the parts pile up. The order of insertion matters throughout, as frames and
 * bars are filled and would hide what was put in before them. All is drawn at once except the rows
 * of the side list, which are made as they come into view and so need data that outlives the call.
 */
#include "medication/body_map_overlay.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/kept_drawings.h"

namespace medication {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Inside the standard window (x 92 to 932, y 59 to 709), under its title
// row (to y 135).
constexpr double kDetailsLeft = 120, kDetailsTop = 154, kDetailsStep = 34, kBoxLeft = 300, kBoxWidth = 332;
// The list covers x 652 to 914 and y 146 to 694, which leaves 20 units to the value boxes ending
// at 632.
constexpr double kListLeft = 652, kListTop = 146, kListWidth = 262, kListHeight = 548;
constexpr double kListHeadingHeight = 40, kListRowHeight = 64;

}  // namespace

// The match is exact, so "f" or an empty text also gives the male map.
std::string StockBodyMap(const std::string& sex) { return sex == "F" ? "femaleBodyMap.png" : "maleBodyMap.png"; }

void DrawBodyMapFrame(DisplayObject parent) {
  // Six units larger than the picture, so 3 show on each side of it. The fill is solid, so the
  // frame must go in before any picture.
  DisplayObject frame = platform::NewRect(kBodyMapX, kBodyMapY, kBodyMapWidth + 6, kBodyMapHeight + 6);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  parent.Insert(frame);
}

void DrawBodyMap(DisplayObject parent, const std::string& picture) {
  DrawBodyMapFrame(parent);
  // The stock maps are the whole of their screen's drawing, shown again at
  // every open.
  platform::KeepLargeDrawing("Images/" + picture);
  parent.Insert(core::StandardImage({.name = picture, .x = kBodyMapX, .y = kBodyMapY}));
}

void DetailLine(DisplayObject parent, int line, const std::string& caption, const std::string& value) {
  double y = kDetailsTop + kDetailsStep * line;
  DisplayObject label = platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(kDetailsLeft, y);
  parent.Insert(label);
  DisplayObject box = platform::NewRoundedRect(kBoxLeft + kBoxWidth / 2, y, kBoxWidth, 30, 6);
  box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
  parent.Insert(box);
  DisplayObject text = platform::NewText({.text = value, .font = "Arial", .size = 15, .color = theme::kInk});
  // Leaves 8 units free at both ends of the box, 316 for the text.
  core::ResizeLabelForMaxWidth(text, kBoxWidth - 16);
  text.SetAnchor(0, 0.5).SetPosition(kBoxLeft + 8, y);
  parent.Insert(text);
}

void DrawPlaceMarker(DisplayObject parent, const std::string& marker, const std::string& number,
                     platform::Color numberColour, double x, double y) {
  parent.Insert(core::StandardImage({.name = marker, .x = x, .y = y}));
  DisplayObject n = platform::NewText({.text = number, .font = "Arial-Bold", .size = 12, .color = numberColour});
  n.SetAnchor(0, 0.5).SetPosition(x - 3, y);
  parent.Insert(n);
}

namespace {

// One row of the side list, its top at 0.
DisplayObject SideListEntry(const SideListRow& r) {
  const double width = kListWidth - 2, mid = kListRowHeight / 2;
  DisplayObject row = platform::NewGroup();
  // Text starts at 10 without a marker and at 50 beside one, which leaves it 242 or 202 of the
  // row's 260 units.
  double textLeft = 10;
  if (!r.marker.empty()) {
    DrawPlaceMarker(row, r.marker, r.number, r.numberColour, 26, mid);
    textLeft = 50;
  }
  DisplayObject first = platform::NewText(
      {.text = r.first, .font = r.firstBold ? "Arial-Bold" : "Arial", .size = 14, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(first, width - textLeft - 8);
  first.SetAnchor(0, 0.5).SetPosition(textLeft, mid - 14);
  row.Insert(first);
  // The second line wraps, and what does not fit in two lines is cut.
  DisplayObject second = platform::NewText({.text = r.second,
                                            .width = width - textLeft - 8,
                                            .height = 32,
                                            .font = "Arial",
                                            .size = 13,
                                            .color = theme::kSoftInk});
  // Hung from its top, so a single line stays close under the first. It covers y 31 to 63 and just
  // clears the dividing line at 64.
  second.SetAnchor(0, 0).SetPosition(textLeft, mid - 1);
  row.Insert(second);
  row.Insert(platform::NewLine({{0, kListRowHeight}, {width, kListRowHeight}}, theme::kListLine, 1));
  return row;
}

}  // namespace

// With no rows the frame and its heading are still drawn, over an empty list.
void DrawSideList(DisplayObject parent, const std::string& heading, const std::vector<SideListRow>& rows) {
  DisplayObject frame =
      platform::NewRect(kListLeft + kListWidth / 2, kListTop + kListHeight / 2, kListWidth, kListHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  parent.Insert(frame);
  DisplayObject bar =
      platform::NewRect(kListLeft + kListWidth / 2, kListTop + kListHeadingHeight / 2, kListWidth, kListHeadingHeight);
  bar.SetFill(theme::kListHeading);
  parent.Insert(bar);
  DisplayObject title =
      platform::NewText({.text = heading, .font = "Arial-Bold", .size = 16, .color = theme::kInkOnDark});
  core::ResizeLabelForMaxWidth(title, kListWidth - 20);
  title.SetAnchor(0, 0.5).SetPosition(kListLeft + 10, kListTop + kListHeadingHeight / 2);
  parent.Insert(title);

  platform::ScrollView list({.left = kListLeft + 1,
                             .top = kListTop + kListHeadingHeight,
                             .width = kListWidth - 2,
                             .height = kListHeight - kListHeadingHeight - 1,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .isBounceEnabled = false});
  parent.Insert(list.View());
  // Only the rows on show, or near it, are drawn.
  auto kept = std::make_shared<std::vector<SideListRow>>(rows);
  // Rows are made while the list scrolls, after this function has returned, so the maker holds a
  // shared copy and not the caller's vector.
  auto shown = std::make_shared<core::RowsInView>(
      list, core::RowsInViewOptions{.count = kept->size(),
                                    .rowHeight = kListRowHeight,
                                    .viewHeight = kListHeight - kListHeadingHeight - 1,
                                    .make = [kept](size_t i) { return SideListEntry((*kept)[i]); }});
  // Tied to the parent, since the local pointer ends with this call and the scrolling list would
  // be left with nothing to make its rows.
  core::KeepAliveWith(parent, std::move(shown));
}

}  // namespace medication
