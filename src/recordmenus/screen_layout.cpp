/*
 * Turns the server's layout rows into named fields, gives slots their fixed points and joins the
 * slots' keys into the string that is saved.
 */
#include "recordmenus/screen_layout.h"

#include "recordmenus/menu_tile.h"

namespace recordmenus {
using namespace core;

ScreenLayoutRow ScreenLayoutRow::From(const Row& row) {
  return {.ButtonType = row[1],
          .SlotID = row[2],
          .Caption = row[3],
          .Image = row[4],
          .Action = row[5],
          .HasCustomImage = row[6],
          .ButtonID = row[7]};
}

std::optional<platform::Point> SlotCentre(int slot) {
  switch (slot) {
    case 1:
      return platform::Point{215, 164};
    case 2:
      return platform::Point{515, 164};
    case 3:
      return platform::Point{970, 100};
    case 18:
      return platform::Point{860, 674};
    default:
      break;
  }
  if (slot < 4 || slot > 17) return std::nullopt;
  // Slot 9 gives g = 6, so column 2, row 0 and the point (540, 340); slot 17 ends the third column
  // at (860, 580).
  int g = slot - 3;
  int column = (g + 4) / 5;
  int row = (g - 1) % 5;
  return platform::Point{220.0 + 320 * (column - 1), 340.0 + 80 * row};
}

std::string LayoutSaveString(const std::vector<ScreenLayoutRow>& slots) {
  std::string out;
  // Slot 4 with button 17 and an empty slot 5 give "4;17;5;;".
  for (const auto& slot : slots) out += slot.SlotID + ";" + slot.ButtonID + ";";
  return out;
}

std::string BlankPicture(const std::string& buttonType) { return MenuPicture(buttonType + "Blank.png"); }

}  // namespace recordmenus
