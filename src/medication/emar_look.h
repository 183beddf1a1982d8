#pragma once
// How the administration chart draws its lines: a time group's header with
// the fourteen dates, the legend of the codes, and a medicine's row with its
// icon and its fourteen day cells.
#include <array>
#include <functional>
#include <string>

#include "medication/emar_rules.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace medication {

// The grid on the canvas: the medicine's column, then the day columns.
inline constexpr double kGridLeft = 50;
inline constexpr double kGridWidth = 924;
inline constexpr double kNameWidth = 266;
inline constexpr double kCellWidth = 47;
// The centre of day column i (from 0) in a row.
inline constexpr double CellX(int i) { return kNameWidth + kCellWidth * (i + 0.5); }

void DrawGroupHeader(platform::DisplayObject row, const std::string& description,
                     const std::array<DayColumn, kDayColumns>& columns);
void DrawLegend(platform::DisplayObject row, double height);

struct MedicineRowActions {
  // The list, which takes a touch that moves from a cell or the icon.
  platform::ScrollView scroller;
  std::function<void()> onIcon;
  // Only the cells that open their administration take it (column from 0).
  std::function<void(int column)> onCell;
};
void DrawMedicineRow(platform::DisplayObject row, const EmarRow& medicine,
                     const std::array<DayColumn, kDayColumns>& columns, const MedicineRowActions& actions);

}  // namespace medication
