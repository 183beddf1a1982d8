/*
 * Builds a scrolling table whose rows are drawn one at a time, on demand. Show sizes the view,
 * puts the heading inside its content and hands RowsInView a maker that calls DrawRow for an
 * index. Heading and rows step through the same columns by the same widths, which keeps captions
 * above their cells. Show begins with Remove, so one table object holds at most one view.
 */
#include "staff/staff_table.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/toolkit/groups.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace staff {
namespace {

using platform::DisplayObject;

// The padding counts on both sides of a text cell: a column 200 wide leaves 176 for its text.
constexpr double kHeadingHeight = 44, kCellPad = 12, kIconSize = 36;
// A row's outline, half of which lies below the last row.
constexpr double kOutline = 1;

// A cell whose first line's value is bold, the lines standing where the
// plain cell's would: the first line's caption and value side by side,
// the other lines under them.
void DrawBoldFirstValue(DisplayObject into, const std::string& cell, double left, double middle, double width) {
  // The caller has checked that ": " comes before any line break. "Name: Ann\nRole: Cook" gives
  // colon 6 and lineEnd 9, so caption "Name: ", value "Ann" and rest "Role: Cook". With no line
  // break the count passed to substr is huge, and substr stops at the end of the string.
  const size_t lineEnd = cell.find('\n'), colon = cell.find(": ") + 2;
  const std::string caption = cell.substr(0, colon), value = cell.substr(colon, lineEnd - colon);
  const std::string rest = lineEnd == std::string::npos ? "" : cell.substr(lineEnd + 1);
  // Measures the whole cell as plain wrapped text to find where a centred block would start: a
  // height of 36 around middle 26 puts the top at 8.
  const double whole = platform::MeasureText({.text = cell, .width = width, .size = 16}).y;
  const double line = platform::MeasureText({.text = caption, .size = 16}).y;
  const double top = middle - whole / 2;
  DisplayObject lead = core::PlacedText(caption, {.x = left, .y = top, .size = 16});
  into.Insert(lead);
  // The caption keeps its trailing space, and its drawn width sets where the bold value begins.
  into.Insert(core::PlacedText(value, {.x = left + lead.Width(), .y = top, .size = 16, .font = "Arial-Bold"}));
  if (!rest.empty()) into.Insert(core::PlacedText(rest, {.x = left, .y = top + line, .size = 16, .width = width}));
}

// Row `index` of the table, its top at 0.
DisplayObject DrawRow(const StaffTableOptions& o, const TableRow& row, size_t index, platform::ScrollView view) {
  DisplayObject group = platform::NewGroup();
  const double middle = o.rowHeight / 2;
  DisplayObject ground = platform::NewRect(o.width / 2, middle, o.width, o.rowHeight);
  ground.SetFill(platform::colors::kWhite).SetStroke(theme::kListLine, kOutline);
  group.Insert(ground);
  // Without a callback the ground gets no touch handler. The handler holds its own copy of the
  // callback, as `o` is only a reference.
  if (o.onTap) {
    ground.SetHitTestable(true);
    auto tap = o.onTap;
    core::AddTouchTapHandler(ground, [tap, index](const platform::TouchEvent&) { tap(index); },
                             {.scrollTarget = view, .verticalScroll = true});
  }
  double x = 0;
  for (size_t c = 0; c < o.columns.size(); ++c) {
    const TableColumn& column = o.columns[c];
    // A row with fewer cells than columns is filled up with empty ones; surplus cells are not
    // drawn.
    const std::string cell = c < row.size() ? row[c] : "";
    if (column.picture) {
      // An empty name draws no icon, but x still advances below, so later columns keep their
      // place.
      if (!cell.empty()) {
        DisplayObject icon = platform::NewImage(cell, kIconSize, kIconSize);
        icon.SetPosition(x + column.width / 2, middle);
        group.Insert(icon);
      }
    } else if (column.boldFirstValue && cell.find(": ") < cell.find('\n')) {
      // find gives npos, the largest value, when nothing matches. A one-line "Name: Ann" therefore
      // passes the test, while a cell without ": ", or with it only after the first line, is drawn
      // plain.
      DrawBoldFirstValue(group, cell, x + kCellPad, middle, column.width - 2 * kCellPad);
    } else {
      group.Insert(core::PlacedText(cell, {.x = x + kCellPad,
                                           .y = middle,
                                           .size = 16,
                                           .font = column.alert ? "Arial-Bold" : "Arial",
                                           .color = column.alert ? theme::kWarning : theme::kInk,
                                           .width = column.width - 2 * kCellPad,
                                           .anchorY = 0.5}));
    }
    x += column.width;
  }
  return group;
}

}  // namespace

void StaffTable::Show(DisplayObject parent, const StaffTableOptions& o, const std::vector<TableRow>& rows) {
  Remove();
  const double content = kHeadingHeight + o.rowHeight * static_cast<double>(rows.size());
  // Whole rows only, so that none stands cut across at the list's foot.
  const double fits = std::max(1.0, std::floor((o.height - kHeadingHeight) / o.rowHeight));
  // By default (430 - 44) / 52 allows 7 whole rows, so the height is at most 408; three rows need
  // just 200, and scrolling is then off. At least one row is allowed for, even if that exceeds
  // o.height.
  const double height = std::min(content, kHeadingHeight + fits * o.rowHeight);
  view_ = platform::ScrollView({.left = o.left,
                                .top = o.top,
                                .width = o.width,
                                .height = height,
                                .horizontalScrollDisabled = true,
                                .verticalScrollDisabled = content <= height,
                                .backgroundColor = platform::colors::kWhite});
  DisplayObject inside = view_.Content();
  DisplayObject heading = platform::NewRect(o.width / 2, kHeadingHeight / 2, o.width, kHeadingHeight);
  heading.SetFill(theme::kListHeading);
  inside.Insert(heading);
  double x = 0;
  // Picture captions are centred like the icons below them; text captions start at the same
  // padding as the cells.
  for (const TableColumn& c : o.columns) {
    double at = c.picture ? x + c.width / 2 : x + kCellPad;
    inside.Insert(core::PlacedText(c.caption, {.x = at,
                                               .y = kHeadingHeight / 2,
                                               .font = "Arial-Bold",
                                               .color = theme::kInkOnDark,
                                               .anchorX = c.picture ? 0.5 : 0,
                                               .anchorY = 0.5}));
    x += c.width;
  }
  // Rows may be made long after Show returns, so the maker shares ownership of copies instead of
  // pointing at the caller's options and cells.
  auto options = std::make_shared<const StaffTableOptions>(o);
  auto cells = std::make_shared<const std::vector<TableRow>>(rows);
  platform::ScrollView view = view_;
  // `top` starts row 0 beneath the heading, and `bottom` leaves 0.5 for the half of the last
  // outline that falls past its row. The maker indexes the cells unchecked, so count must match
  // their number.
  rows_ = core::RowsInView(
      view_, {.count = rows.size(),
              .rowHeight = o.rowHeight,
              .viewHeight = height,
              .top = kHeadingHeight,
              .bottom = kOutline / 2,
              .make = [options, cells, view](size_t i) { return DrawRow(*options, (*cells)[i], i, view); }});
  parent.Insert(view_.View());
  core::ShowScrollCue(view_, platform::colors::kWhite);
}

// The rows are cleared before the view that contains them goes. Resetting view_ to an empty handle
// makes Shown false. Show also calls this the first time, when no view has been made yet.
void StaffTable::Remove() {
  rows_.Clear();
  view_.View().Remove();
  view_ = platform::ScrollView();
}

}  // namespace staff
