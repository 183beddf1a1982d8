#pragma once
// How the food intake screens look alike: the header with a purple title
// band, the grey bar of buttons along the foot, tables under a dark blue
// heading row, a day's recorded meals drawn one to a row, and the rule of
// the lists in which one row at most is ticked.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"
#include "recording/food_intake_rules.h"

namespace recording {

// The food screens draw their selected row in this light grey.
inline constexpr platform::Color kFoodSelected = core::theme::kFoodChosenRow;
inline constexpr double kFoodBarTop = 700;

struct FoodColumn {
  std::string caption;
  double width = 80;
};

// The header (button set 1 with the staff name) and the purple band with
// the title in white.
void DrawFoodHeader(platform::DisplayObject view, const std::string& title, double titleSize);
// The light grey bar along the foot, from kFoodBarTop down.
void DrawFoodBar(platform::DisplayObject view);
// A bar button centred at x; `onRelease` runs when a touch ends on it.
platform::DisplayObject FoodButton(const std::string& caption, double x, std::function<void()> onRelease);

// The heading row of a table: each caption in white on dark blue, from
// `left` along.
platform::DisplayObject FoodHeadingRow(const std::vector<FoodColumn>& columns, double left, double top, double height);
// A cell's text, wrapped to the cell and centred in it; squeezed when a word
// is wider than the cell.
platform::DisplayObject FoodCell(const std::string& text, double left, double width, double y, double size = 13,
                                 platform::Color color = core::theme::kInk);

// The columns of a day's recorded meals, and the height of one of them.
extern const std::vector<FoodColumn> kEntryColumns;
inline constexpr double kEntryRowHeight = 80;
// Draws one recorded meal into a row of a table, on a backing of `back`:
// the type, the description in a small box that scrolls when it is long,
// the result, the score, and who recorded it with when beneath.
void DrawEntryRow(const platform::TableRow& row, const FoodIntakeEntryRow& entry, platform::Color back);

// A list in which one row at most is ticked: a tap on a row ticks it alone,
// a tick box turned on ticks its row alone, one turned off leaves none.
class SingleTick {
 public:
  void Reset(size_t rows, std::optional<size_t> ticked = std::nullopt);
  void TickOnly(size_t row);
  void Box(size_t row, bool on);
  bool IsTicked(size_t row) const { return row < ticks_.size() && ticks_[row]; }
  std::optional<size_t> Ticked() const;

 private:
  std::vector<bool> ticks_;
};

}  // namespace recording
