/*
 * Shows references as rows of a scrolling list and keeps track of the one selected. Fill stores
 * the lines and inserts one empty row for each; the list view then calls Draw to paint a row from
 * the stored line. A touch changes only the selected number and reloads the list, so the colours
 * come from Draw alone. Row numbers start at 1, which leaves 0 free to mean no selection.
 */
#include "carereview/review_reference_list.h"

#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"

namespace carereview {

namespace theme = core::theme;
using platform::DisplayObject;

namespace {
// A selected reference's row: the review's marker yellow.
constexpr platform::Color kChosenRow = core::theme::kChosen;
constexpr double kRowHeight = 30;
}  // namespace

// Both list callbacks capture `this`, so the object must stay at its address for as long as the
// view can call them. The frame is 2 wider and higher than the list and goes in first, which
// leaves its edge showing around the rows.
ReferenceList::ReferenceList(DisplayObject parent, double left, double top, double width, double height)
    : width_(width) {
  DisplayObject frame = platform::NewRect(left + width / 2, top + height / 2, width + 2, height + 2);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  parent.Insert(frame);
  list_ = core::CreateListView({.left = left,
                                .top = top,
                                .width = width,
                                .height = height,
                                .onRowRender = [this](const platform::TableRow& row) { Draw(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      // Only a finished touch selects, and not while a network
                                      // call is running; the selection then stays as it was.
                                      if (e.phase != platform::RowTouchPhase::Release ||
                                          core::State().NetworkCallOn.Truthy())
                                        return;
                                      selected_ = e.row.index;
                                      list_.ReloadData();
                                    }});
  parent.Insert(list_.View());
}

// The lines are replaced before rows are inserted, because Draw looks them up by row number.
void ReferenceList::Fill(std::vector<ReferenceLine> lines) {
  lines_ = std::move(lines);
  selected_ = 0;
  list_.DeleteAllRows();
  for (size_t i = 0; i < lines_.size(); ++i) list_.InsertRow({.height = kRowHeight});
}

void ReferenceList::Draw(const platform::TableRow& row) {
  // Guards the lookup below against a row number that the current lines do not cover.
  if (row.index < 1 || row.index > static_cast<int>(lines_.size())) return;
  const ReferenceLine& line = lines_[row.index - 1];
  DisplayObject band = platform::NewRect(width_ / 2, kRowHeight / 2, width_, kRowHeight);
  band.SetFill(row.index == selected_ ? kChosenRow : platform::colors::kWhite);
  DisplayObject(row.group).Insert(band);
  DisplayObject date = platform::NewText({.text = line.date, .font = "Arial", .size = 14, .color = theme::kSoftInk});
  date.SetAnchor(1, 0.5).SetPosition(width_ - 8, kRowHeight / 2);
  DisplayObject(row.group).Insert(date);
  DisplayObject name = platform::NewText({.text = line.name, .font = "Arial", .size = 14, .color = theme::kInk});
  // The date is made first because the name gets what it leaves, less three gaps of 8. In a list
  // 300 wide with a date 70 wide the name may take 206: it runs from 8 to 214 and the date starts
  // at 222.
  core::ResizeLabelForMaxWidth(name, width_ - date.Width() - 24);
  name.SetAnchor(0, 0.5).SetPosition(8, kRowHeight / 2);
  DisplayObject(row.group).Insert(name);
}

}  // namespace carereview
