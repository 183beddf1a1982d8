// Tour rows of the administration home, its menu, the jump page and the
// settings screens that the menu's rows name.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

// The home's manager, signed in as an administrator.
void Administrator(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
}

TourRegistrar rows({
    {.scene = "adminMenu", .prepare = Administrator},
    // Over the jump page, which shows nothing but its header and tab.
    {.scene = "adminOverlay", .prepare = Administrator, .overlayOver = "JumpPage"},
    // As the administration menu's "Historic Absences" opens it: that list
    // is not on this device, so the page says so and stays.
    {.scene = "JumpPage",
     .prepare = Administrator,
     .params =
         [] {
           return platform::MakeParams({{"paramData1", "HistoricAbsences"}});
         }},
    {.scene = "signinSignOut", .prepare = Administrator},
    {.scene = "settingsThisDevice", .prepare = Administrator},
    {.scene = "dayCentreCheckIn", .prepare = Administrator},
    {.scene = "systemSettings", .prepare = Administrator},
    {.scene = "tabletSettings", .prepare = Administrator},
    {.scene = "careServices", .prepare = Administrator},
});

}  // namespace
}  // namespace driver
