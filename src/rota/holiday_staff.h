#pragma once
// Whose holiday the two booking overlays book: an administrator chooses the
// member from a drop-down of the home's staff, and anyone else books their
// own, under their name.
#include <functional>
#include <string>

#include "core/toolkit/named_dropdowns.h"
#include "platform/display.h"

namespace rota {

// The signed-in member chooses whose holiday it is.
bool BooksForOthers();

struct HolidayStaffOptions {
  double left = 0, y = 0, width = 300, boxHeight = 40;
  core::ChoiceList staff;  // id, name
  std::string name;        // the drop-down's list name, emptied first
  std::string modalTitle;
  // Hears the chosen member's id.
  std::function<void(const std::string& staffId)> chosen;
};

// The administrator's drop-down of the staff.
platform::DisplayObject HolidayStaffDropDown(const HolidayStaffOptions& options);

}  // namespace rota
