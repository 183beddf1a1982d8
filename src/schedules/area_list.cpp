/*
 * Draws a framed list with a fixed heading and scrolling rows, and remembers which row was tapped.
 * Make comes first, as it creates the scroll view whose content the rows are drawn into; Fill then
 * supplies the areas and may be called again. Both Fill and a tap end in Draw, which rebuilds the
 * rows from the stored areas and the chosen id, so the lit row follows from that id alone.
 */
#include "schedules/area_list.h"

#include "core/toolkit/groups.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace schedules {
namespace {

namespace theme = core::theme;
constexpr double kRowHeight = 44;

// Anchored at its left edge and middle height, so `y` is the middle of the row, not its top.
platform::DisplayObject RowText(const std::string& text, double y, bool bold) {
  platform::DisplayObject label =
      platform::NewText({.text = text, .font = bold ? "Arial-Bold" : "Arial", .size = 16, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(14, y);
  return label;
}

}  // namespace

void AreaList::Make(platform::DisplayObject parent, double left, double top, double width, double height,
                    const std::string& heading, std::function<bool()> mayTap) {
  width_ = width;
  height_ = height;
  mayTap_ = std::move(mayTap);
  // Everything below is placed from the group's own top left, so only the group knows `left` and
  // `top`.
  platform::DisplayObject group = platform::NewGroup();
  group.SetPosition(left, top);
  parent.Insert(group);
  platform::DisplayObject frame = platform::NewRect(width / 2, height / 2, width, height);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  group.Insert(frame);
  platform::DisplayObject band = platform::NewRect(width / 2, kRowHeight / 2, width, kRowHeight);
  band.SetFill(theme::kNavy);
  group.Insert(band);
  platform::DisplayObject title = RowText(heading, kRowHeight / 2, true);
  title.SetTextColor(theme::kInkOnDark);
  group.Insert(title);
  // The rows scroll under the heading, which stays.
  scroll_ = platform::ScrollView({.left = 1,
                                  .top = kRowHeight,
                                  .width = width - 2,
                                  .height = height - kRowHeight - 1,
                                  .horizontalScrollDisabled = true,
                                  .keepScrollBar = true});
  group.Insert(scroll_.View());
  rows_ = scroll_.Content();
}

void AreaList::Fill(const core::ChoiceList& areas) {
  areas_ = areas;
  // Cleared before Draw, so no row is lit after a refill, even if the same area is in the new
  // list. onChoose_ is not told.
  chosen_.reset();
  Draw();
}

void AreaList::Draw() {
  rows_.RemoveChildren();
  for (size_t i = 0; i < areas_.size(); ++i) {
    double y = kRowHeight * static_cast<double>(i);
    std::string id = areas_[i][0].Text();
    // An empty chosen_ equals no id, so nothing is lit until a tap.
    bool chosen = chosen_ == id;
    platform::DisplayObject row = platform::NewRect(width_ / 2, y + kRowHeight / 2, width_ - 2, kRowHeight - 1);
    row.SetFill(chosen ? theme::kChosen : platform::colors::kWhite);
    // Drawn a unit short of its place, for the line beneath; touched across all of it.
    row.SetTouchSize(theme::kTouchTarget);
    // A tap chooses the row; a finger that moves scrolls the list.
    core::AddTouchTapHandler(row,
                             [this, id](const platform::TouchEvent&) {
                               // A refused tap leaves the choice as it was; without a mayTap every
                               // tap counts. chosen_ is set before the redraw, which lights the
                               // row by it, and before onChoose_, so Chosen() already gives the
                               // new id there.
                               if (mayTap_ && !mayTap_()) return;
                               chosen_ = id;
                               Draw();
                               if (onChoose_) onChoose_(id);
                             },
                             {.scrollTarget = scroll_, .verticalScroll = true});
    rows_.Insert(row);
    // An area sent with an id alone still gets its row, with a blank label.
    rows_.Insert(RowText(areas_[i].size() > 1 ? areas_[i][1].Text() : "", y + kRowHeight / 2, chosen));
    rows_.Insert(platform::NewLine({{0, y + kRowHeight}, {width_, y + kRowHeight}}, theme::kLine, 1));
  }
  // Set anew on each draw from the number of rows: ten areas make 440 units.
  scroll_.SetScrollSize(width_ - 2, kRowHeight * static_cast<double>(areas_.size()));
}

}  // namespace schedules
