/*
 * Draws the medical history as a framed table with a fixed heading and a scrolling list beneath
 * it. Make trims the height to whole rows and passes the result to Build, which draws the fixed
 * parts, stores the entries and options, and gives the list a callback to Row. Row then draws a
 * single entry by its index from that stored state, so the state has to be in place before the
 * list asks for rows. Mark changes only the marked index and has the rows drawn again.
 */
#include "careplan/medical_history_look.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/toolkit/groups.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Make, Build and Row all measure by these two heights; the row height given to the list must
// equal the one that Row draws to.
constexpr double kHeadingHeight = 36, kRowHeight = 76;
// The three columns, as fractions of the table's width.
constexpr double kDateShare = 0.2, kDetailsShare = 0.56;

}  // namespace

// May be called again to replace the table's contents. The mark is not reset here: it is an index,
// so it falls on whichever entry now has that number.
void HistoryTable::Make(DisplayObject parent, const std::vector<MedicalHistoryRow>& entries,
                        const HistoryTableOptions& o) {
  // The old rows go first, while the list and the entries they were drawn from still stand; Build
  // replaces both.
  rows_.Clear();
  // The table ends at the foot of a whole row, so that no row is cut
  // across while the list is at rest.
  double rowsArea = std::max(1.0, std::floor((o.height - kHeadingHeight - 2) / kRowHeight)) * kRowHeight;
  // With the default height of 300, (300 - 36 - 2) / 76 is 3.4, so three rows fit: the rows take
  // 228 and the table becomes 266 high. A height too small for one row still gets one, so at 100
  // the table grows to 114.
  HistoryTableOptions fitted = o;
  fitted.height = kHeadingHeight + rowsArea + 2;
  Build(std::move(parent), entries, fitted);
}

void HistoryTable::Build(DisplayObject parent, const std::vector<MedicalHistoryRow>& entries,
                         const HistoryTableOptions& o) {
  // Column offsets from the table's left edge: at a width of 900 they are 10, 180 and 684. Row
  // works out the last two again by the same formulas, so a change here must be made there too or
  // the headings will stand off their columns.
  double dateX = 10, detailsX = o.width * kDateShare, byX = o.width * (kDateShare + kDetailsShare);
  DisplayObject frame = platform::NewRect(o.left + o.width / 2, o.top + o.height / 2, o.width, o.height);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
  parent.Insert(frame);
  DisplayObject heading = platform::NewRect(o.left + o.width / 2, o.top + kHeadingHeight / 2, o.width, kHeadingHeight);
  heading.SetFill(theme::kListHeading);
  parent.Insert(heading);
  double headingY = o.top + kHeadingHeight / 2;
  parent.Insert(core::PlacedText("Historic Date", {.x = o.left + dateX,
                                                   .y = headingY,
                                                   .size = 15,
                                                   .font = "Arial-Bold",
                                                   .color = theme::kInkOnDark,
                                                   .maxWidth = detailsX - 20,
                                                   .anchorY = 0.5}));
  parent.Insert(core::PlacedText("Description of Procedure, Medication or Illness", {.x = o.left + detailsX,
                                                                                     .y = headingY,
                                                                                     .size = 15,
                                                                                     .font = "Arial-Bold",
                                                                                     .color = theme::kInkOnDark,
                                                                                     .maxWidth = byX - detailsX - 20,
                                                                                     .anchorY = 0.5}));
  parent.Insert(core::PlacedText("Updated By", {.x = o.left + byX,
                                                .y = headingY,
                                                .size = 15,
                                                .font = "Arial-Bold",
                                                .color = theme::kInkOnDark,
                                                .maxWidth = o.width - byX - 10,
                                                .anchorY = 0.5}));

  // The list is drawn in by 1 at the left, right and foot so that it does not cover the frame's
  // line. It has no background of its own, and the white of the frame shows behind it.
  list_ = platform::ScrollView({.left = o.left + 1,
                                .top = o.top + kHeadingHeight,
                                .width = o.width - 2,
                                .height = o.height - kHeadingHeight - 1,
                                .horizontalScrollDisabled = true,
                                .backgroundColor = std::nullopt,
                                .isBounceEnabled = false});
  parent.Insert(list_.View());
  // Both copies must be made before the rows are set up below, because Row reads them. They also
  // let the caller's vector go once Make has returned.
  entries_ = entries;
  options_ = o;
  // The callback holds this table's address, so the table must not be moved or destroyed while the
  // rows can still be asked for. The view height must match the height given to the list above.
  rows_ = core::RowsInView(list_, {.count = entries_.size(),
                                   .rowHeight = kRowHeight,
                                   .viewHeight = o.height - kHeadingHeight - 1,
                                   .make = [this](size_t i) { return Row(i); }});
}

// Positions count from the row's own top left corner, so the table's left and top are not added
// here as they are in Build.
DisplayObject HistoryTable::Row(size_t i) const {
  const HistoryTableOptions& o = options_;
  double detailsX = o.width * kDateShare, byX = o.width * (kDateShare + kDetailsShare);
  const MedicalHistoryRow& e = entries_[i];
  double mid = kRowHeight / 2;
  DisplayObject row = platform::NewGroup();
  DisplayObject back = platform::NewRect(o.width / 2, mid, o.width - 2, kRowHeight);
  // The optional is tested before it is read, and it keeps "no mark" apart from a mark on entry 0.
  back.SetFill(marked_ && *marked_ == i ? theme::kHistoryEntryEdited : platform::colors::kWhite);
  row.Insert(back);
  row.Insert(platform::NewLine({{0, kRowHeight}, {o.width, kRowHeight}}, theme::kListLine, 1));
  row.Insert(
      core::PlacedText(e.dateDescription, {.x = 10, .y = mid, .size = 15, .maxWidth = detailsX - 20, .anchorY = 0.5}));
  // At a width of 900 the box runs from 172 to 666, which leaves a gap of 18 before the last
  // column.
  row.Insert(core::ScrollingLines(e.details, {.left = detailsX - 8,
                                              .top = 4,
                                              .width = byX - detailsX - 10,
                                              .height = kRowHeight - 8,
                                              .size = 15,
                                              .framed = false}));
  // The name and the time stand 11 above and 11 below the row's middle, at 27 and 49.
  row.Insert(core::PlacedText(e.updatedBy,
                              {.x = byX, .y = mid - 11, .size = 14, .maxWidth = o.width - byX - 10, .anchorY = 0.5}));
  row.Insert(core::PlacedText(
      e.updatedWhen,
      {.x = byX, .y = mid + 11, .size = 14, .color = theme::kSoftInk, .maxWidth = o.width - byX - 10, .anchorY = 0.5}));
  if (o.onRow) {
    // The whole row takes the finger (its details open whole in the
    // form); a drag scrolls the list.
    DisplayObject hit = platform::NewRect(o.width / 2, mid, o.width - 2, kRowHeight);
    // The clear fill lets the row's texts show through, and hit testing is switched on expressly
    // so that the unseen rectangle still takes touches. It goes in last, to lie over everything
    // else in the row.
    hit.SetFill(platform::Color::Clear()).SetHitTestable(true);
    row.Insert(hit);
    // The handler keeps its own copy of the callback and so does not depend on options_, which a
    // later Build overwrites.
    auto onRow = o.onRow;
    core::AddTouchTapHandler(hit, [onRow, i](const platform::TouchEvent&) { onRow(i); },
                             {.scrollTarget = list_, .verticalScroll = true});
  }
  return row;
}

void HistoryTable::Mark(std::optional<size_t> entry) {
  marked_ = entry;
  // Row looks at the mark only while it draws, so rows already on screen keep their old colour
  // until they are reloaded.
  rows_.Reload();
}

}  // namespace careplan
