#include "core/toolkit/table_lists.h"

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
  const platform::Color line = platform::Color::Rgb(212, 212, 212);
  view.DeleteAllRows();
  if (o.category) {
    view.InsertRow({.height = o.categoryHeight,
                    .isCategory = true,
                    .rowColor = platform::Color::Rgb(57, 100, 152),
                    .lineColor = line,
                    .params = platform::MakeParams({{"Cat", 0}})});
  }
  for (size_t i = 1; i <= rowCount; ++i) {
    view.InsertRow({.height = o.rowHeight,
                    .rowColor = platform::colors::kWhite,
                    .lineColor = line,
                    .params = platform::MakeParams({{"rowid", static_cast<long long>(i)}})});
  }
}

}  // namespace core
