#pragma once
// The table-view list that screens draw their rows into, and its standard
// filler: one white row per data row, under an optional category row.
#include <cstddef>
#include <functional>
#include <optional>

#include "platform/widget_scroll.h"

namespace core {

struct ListViewOptions {
  double left = 0, top = 0, width = 300, height = 300;
  std::function<void(const platform::TableRow&)> onRowRender;
  std::function<void(const platform::RowTouchEvent&)> onRowTouch;
  std::function<void(const platform::ScrollEvent&)> onScroll;
  // Given at all, whatever its value, each hides what it names: callers
  // pass false and expect the lines gone.
  std::optional<bool> noLines;
  std::optional<bool> noBackground;
};

// A table view that does not bounce at its ends.
platform::TableView CreateListView(const ListViewOptions& options);

struct StandardListOptions {
  bool category = false;  // a category row first, with the parameter Cat = 0
  double categoryHeight = 45;
  double rowHeight = 35;
};

// Empties the view and inserts one row per data row, each carrying rowid
// (from 1); the screen's row renderer draws it from its own data.
void LoadStandardListView(platform::TableView view, size_t rowCount, const StandardListOptions& options = {});

}  // namespace core
