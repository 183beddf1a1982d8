#pragma once
// Where the buttons of the server-driven full record menu stand: a grid of
// places in columns of seven, filled top to bottom and then left to right,
// with a heading before the custom forms and one before the standard areas
// that follow them.
#include <string>
#include <vector>

#include "platform/display.h"

namespace recordmenus {

inline constexpr int kFullMenuPlaces = 210;

struct FullMenuPlacement {
  // The place of each row's button (from 1), 0 for a row without one.
  std::vector<int> buttons;
  // 0 when the heading is not shown.
  int customHeading = 0, coreHeading = 0;
};

// Places the rows, given each row's Image ("" no button, "Custom" a custom
// form). Custom rows are expected first: their heading takes the first
// place and the standard areas' heading never ends a column. Rows in any
// other order still get places of their own. Places beyond the grid's last
// are given as 0.
FullMenuPlacement PlaceFullMenuRows(const std::vector<std::string>& images);

// The centre of a place inside the strip.
platform::Point FullMenuPlaceCentre(int place);

}  // namespace recordmenus
