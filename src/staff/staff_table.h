#pragma once
// The list that the training and supervision screens draw: a heading row of
// bold captions on the list's blue, then one white row a record, each cell a
// text (wrapped to its column) or a status picture centred in its column.
// Only the rows on show, or near it, are drawn; a tap on a row (not a drag)
// tells the owner which record, counted from 0.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/rows_in_view.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace staff {

struct TableColumn {
  std::string caption;
  double width = 200;
  bool picture = false;  // the cells name a picture, drawn 36 by 36
  bool alert = false;    // the cells are a warning, in bold red
  // The value of a cell's first line, after its caption and ": ", is bold
  // (the name that a row stands for).
  bool boldFirstValue = false;
};

// One record's cells, one a column; a text may hold line breaks.
using TableRow = std::vector<std::string>;

struct StaffTableOptions {
  double left = 40, top = 230, width = 944, height = 430;
  std::vector<TableColumn> columns;
  double rowHeight = 52;
  std::function<void(size_t row)> onTap;
};

class StaffTable {
 public:
  // Draws the heading and the rows into `parent`; a second call replaces them.
  void Show(platform::DisplayObject parent, const StaffTableOptions& options, const std::vector<TableRow>& rows);
  void Remove();
  bool Shown() const { return view_.Exists(); }

 private:
  platform::ScrollView view_;
  core::RowsInView rows_;
};

}  // namespace staff
