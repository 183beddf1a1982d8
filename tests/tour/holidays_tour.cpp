// Tour rows of holiday booking: the wizard that the staff hubs open, and
// the older request on the manager portal.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
}

TourRegistrar rows({
    {.scene = "bookHoliday2", .prepare = CareAssistant, .overlayOver = "staff2"},
    // No screen opens the portal's request; it stands over the jump page.
    {.scene = "bookHoliday",
     .prepare = Manager,
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return platform::MakeParams({{"paramData1", ""}});
         }},
});

}  // namespace
}  // namespace driver
