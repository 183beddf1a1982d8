/*
 * Builds two table views side by side and keeps them level by listening to the moves of each and
 * scrolling the other. Make creates the views and their listeners, Load then fills both with the
 * same rows, and Remove takes them away; before Make, Load does nothing. The two set-to heights
 * are the state the listeners share: they let a list's report of a forced move be told from a move
 * of its own.
 */
#include "core/toolkit/levelled_lists.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/toolkit/table_lists.h"

namespace core {

void LevelledLists::Make(const platform::Guard& owner, LevelledListsOptions options) {
  // Whatever an earlier call built goes first, so Make may be called again on the same object.
  Remove();
  options_ = std::move(options);
  LevelledListsOptions& o = options_;
  names_ = CreateListView({.left = o.left,
                           .top = o.top,
                           .width = o.nameWidth,
                           .height = o.height,
                           .onRowRender = o.drawName,
                           .onRowTouch = o.touchName});
  o.parent.Insert(names_.View());
  sideways_ = platform::ScrollView({.left = o.left + o.nameWidth,
                                    .top = o.top,
                                    .width = o.gridWidth,
                                    .height = o.height,
                                    .scrollWidth = o.gridContentWidth,
                                    .verticalScrollDisabled = true,
                                    .backgroundColor = std::nullopt,
                                    .isBounceEnabled = false,
                                    .keepScrollBar = true});
  o.parent.Insert(sideways_.View());
  grid_ = CreateListView({.left = 0,
                          .top = 0,
                          .width = o.gridContentWidth,
                          .height = o.height,
                          .onRowRender = o.drawRow,
                          .onRowTouch = o.touchRow});
  sideways_.Content().Insert(grid_.View());
  // Each listener skips a report within 0.5 of the height its list was last sent to, which ends
  // the echo: names moves to -120, the grid is sent there and stores -120, and the grid's own
  // report of -120 then goes no further. The listeners hold `this`, so the object has to outlive
  // them.
  names_.Scroller().AddMovedListener(owner, [this](const platform::Point& at) {
    if (std::fabs(at.y - namesSetTo_) > 0.5) Follow(grid_, gridSetTo_, at.y);
  });
  grid_.Scroller().AddMovedListener(owner, [this](const platform::Point& at) {
    if (std::fabs(at.y - gridSetTo_) > 0.5) Follow(names_, namesSetTo_, at.y);
  });
}

void LevelledLists::Follow(const platform::TableView& follower, double& setTo, double y) {
  // Stored before the scroll, so that a report made during the call already finds it. A lead of 30
  // past the top gives 0, one of -120 stays -120.
  setTo = std::min(0.0, y);
  follower.Scroller().ScrollToPosition({.y = setTo, .time = 0});
}

void LevelledLists::Load(size_t rows) {
  if (!Exists()) return;
  // Both lists take the same rows, all at once.
  std::vector<platform::TableRowOptions> table;
  table.reserve(rows + 1);
  table.push_back({.height = options_.headingHeight, .isCategory = true, .rowColor = options_.headingColor});
  // The shade counts from 0 while the lists count the heading as index 1, so shade(0) colours the
  // row of index 2.
  for (size_t i = 0; i < rows; ++i)
    table.push_back(
        {.height = options_.rowHeight, .rowColor = options_.shade ? options_.shade(i) : platform::colors::kWhite});
  for (platform::TableView list : {names_, grid_}) {
    list.DeleteAllRows();
    list.InsertRows(table);
  }
  // Follow stores nothing above 0, so 1 means no forced move yet: even a first report of 0 differs
  // by more than 0.5 and leads the other list.
  namesSetTo_ = gridSetTo_ = 1;
  if (sideways_.Exists()) sideways_.Remeasure();
}

void LevelledLists::Remove() {
  // The grid sits inside the sideways view and leaves with it, so only its handle needs clearing.
  if (names_.Exists()) names_.View().Remove();
  if (sideways_.Exists()) sideways_.View().Remove();
  names_ = {};
  grid_ = {};
  sideways_ = {};
}

}  // namespace core
