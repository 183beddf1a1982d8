#pragma once
// The list of note filters that the filtering groups screen and the new
// group overlay share: a heading row, then one row a filter with its name
// and code (the system's own in red) and a switch. What a tap on a row or
// a switch does, and what the switch shows, is the owner's.
#include <functional>
#include <vector>

#include "handover/note_filter_rules.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace handover {

struct FilterListOptions {
  double left = 0, top = 0, width = 800, height = 300;
  // What the switch of filter i shows.
  std::function<bool(size_t i)> isOn;
  // Filter i is drawn on light grey.
  std::function<bool(size_t i)> highlighted;
  // A tap on filter i's row (on release).
  std::function<void(size_t i)> onRow;
  // A press of filter i's switch; without it the switch keeps what it
  // shows.
  std::function<void(size_t i)> onSwitch;
};

class FilterList {
 public:
  FilterList() = default;
  FilterList(const FilterList&) = delete;
  FilterList& operator=(const FilterList&) = delete;

  void Make(platform::DisplayObject parent, platform::Guard owner, FilterListOptions options);
  void Show(const std::vector<NoteFilterRow>& filters);
  // Draws the rows on show again, as the owner's state now has them.
  void Redraw();
  // The same filters changed in place: drawn again where the list stands.
  void Refresh(const std::vector<NoteFilterRow>& filters);

 private:
  void DrawRow(const platform::TableRow& row);

  FilterListOptions options_;
  platform::Guard owner_;
  platform::TableView table_;
  std::vector<NoteFilterRow> filters_;
};

}  // namespace handover
