/*
 * Opens the staff menu after two tests on the session, the agency test first, so an agency worker
 * gets that message whatever StaffMenu_Access holds.
 */
#include "caremanagers/staff_menu_access.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"

namespace caremanagers {
using namespace core;

void OpenStaffMenu() {
  auto& s = State();
  // Any value other than 0 counts as an agency worker.
  if (!Is(s.AgencyUser, 0)) {
    ShowSimpleAlert("Access Denied", "As an agency worker you do not have access to the staff menu.");
  } else if (!Is(s.StaffMenu_Access, 1)) {
    ShowSimpleAlert("Access Denied", "You currently do not have access to this area. Please consult your manager.");
  } else {
    LoadScreen("staff2", {.effect = "slideLeft"});
  }
}

}  // namespace caremanagers
