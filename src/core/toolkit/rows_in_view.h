#pragma once
// The rows of a scrolled list made only while they are on show, or within
// half a view's height of it, and dropped once they leave: a list of
// thousands of rows costs at its open, and at every frame, what a screenful
// does. The rows stand one under the other, from `top` in the view's
// content, all of one height or each of its own, known before any is made;
// the scroll size is set to hold them all. The rows made go with the object
// (or the last copy of it).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace core {

struct RowsInViewOptions {
  size_t count = 0;
  double rowHeight = 0;
  // Each row's height, when they differ (`count` of them); `rowHeight` is
  // then not read.
  std::vector<double> heights;
  // The visible height of the view.
  double viewHeight = 0;
  // Where the first row's top lies in the content, and the space kept below
  // the last row.
  double top = 0, bottom = 0;
  // The group the rows go into, when not the content itself: one that moves
  // sideways in it (its top stays at the content's).
  platform::DisplayObject into;
  // Makes row `index` (from 0) with its top left at (0, 0); it is placed at
  // its row's height in the content.
  std::function<platform::DisplayObject(size_t index)> make;
};

class RowsInView {
 public:
  RowsInView() = default;
  // Makes the rows on show in `view` now, and the others as they come.
  RowsInView(platform::ScrollView view, RowsInViewOptions options);

  // Makes the rows on show again (after what they draw has changed).
  void Reload();
  // Row `index` as made, or an empty handle while it is out of view.
  platform::DisplayObject Row(size_t index) const;
  // Rows made at present.
  size_t MadeCount() const;
  // Calls `each` with every row made at present, in order.
  void ForEachMade(const std::function<void(size_t index, platform::DisplayObject row)>& each) const;
  // Drops every row and stops following the view.
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The line that ends a list cut short, for the rows left out: "1 more group
// is not shown", "12,480 more groups are not shown".
std::string NotShownLine(size_t left, const std::string& one, const std::string& many);

}  // namespace core
