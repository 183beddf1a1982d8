/*
 * Builds a staff drop-down on the core toolkit and tells whether the session's AdminFlag is
 * exactly 1. A choice comes back through the list value kept under the drop-down's name.
 */
#include "rota/holiday_staff.h"

#include "core/state/session.h"

namespace rota {

bool BooksForOthers() { return core::State().AdminFlag.Number() == 1; }

platform::DisplayObject HolidayStaffDropDown(const HolidayStaffOptions& o) {
  core::ClearListValue(o.name);
  return core::SuperDropDown({.width = o.width,
                              .left = o.left,
                              .y = o.y,
                              .list = o.staff,
                              .name = o.name,
                              .selectFunction =
                                  [name = o.name, chosen = o.chosen](const std::string&, double, double) {
                                    // The id is read from the named list value, not from the
                                    // callback's arguments; an empty chosen is skipped.
                                    if (chosen) chosen(core::GetListValue(name).Text());
                                  },
                              .fontSize = 16,
                              .boxHeight = o.boxHeight,
                              .modalTitle = o.modalTitle});
}

}  // namespace rota
