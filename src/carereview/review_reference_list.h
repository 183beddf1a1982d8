#pragma once
// A list of what is linked to a review section (its notes, its documents):
// one row a reference with its name and date, in a framed box that scrolls.
// A touch selects a row, which turns yellow; the list remembers which.
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace carereview {

struct ReferenceLine {
  std::string name, date;
};

class ReferenceList {
 public:
  // The box's top left and size.
  ReferenceList(platform::DisplayObject parent, double left, double top, double width, double height);
  // Shows these lines; the selection goes back to none.
  void Fill(std::vector<ReferenceLine> lines);
  // The selected line (from 1); 0 for none.
  int Selected() const { return selected_; }

 private:
  void Draw(const platform::TableRow& row);

  platform::TableView list_;
  std::vector<ReferenceLine> lines_;
  int selected_ = 0;
  double width_;
};

}  // namespace carereview
