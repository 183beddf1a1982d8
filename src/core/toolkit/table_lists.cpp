/*
 * Builds a table view from the caller's options and fills it with rows that carry parameters but
 * no content of their own; the row renderer given to CreateListView draws them. A refill deletes
 * the old rows first, so LoadStandardListView can be called again when the data changes.
 */
#include "core/toolkit/table_lists.h"

#include <vector>

#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {

platform::TableView CreateListView(const ListViewOptions& o) {
  platform::TableViewOptions options{.left = o.left,
                                     .top = o.top,
                                     .width = o.width,
                                     .height = o.height,
                                     .noLines = o.noLines.has_value(),
                                     .isBounceEnabled = false,
                                     .onRowRender = o.onRowRender,
                                     .onRowTouch = o.onRowTouch,
                                     .onScroll = o.onScroll};
  if (o.noBackground.has_value()) options.backgroundColor = std::nullopt;
  return platform::TableView(options);
}

void LoadStandardListView(platform::TableView view, size_t rowCount, const StandardListOptions& o) {
  const platform::Color line = theme::kListLine;
  view.DeleteAllRows();
  // All at once, so that a long list is measured once and held without spare room.
  std::vector<platform::TableRowOptions> rows;
  // One more than the data rows, to leave room for the category row.
  rows.reserve(rowCount + 1);
  if (o.category) {
    rows.push_back({.height = o.categoryHeight,
                    .isCategory = true,
                    .rowColor = theme::kListHeading,
                    .lineColor = line,
                    .params = platform::MakeParams({{"Cat", 0}})});
  }
  // The category row has no rowid, so it does not shift the numbering: three data rows under a
  // category make four table rows, with rowid 1 on the second.
  for (size_t i = 1; i <= rowCount; ++i) {
    rows.push_back({.height = o.rowHeight,
                    .rowColor = platform::colors::kWhite,
                    .lineColor = line,
                    .params = platform::MakeParams({{"rowid", static_cast<long long>(i)}})});
  }
  view.InsertRows(rows);
}

}  // namespace core
