// Tour rows of the monitoring schedules: a senior carer looking after
// Edith Carr's monitoring, and the manager keeping the home's defaults.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Senior(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
}

TourRegistrar rows({
    // Edith Carr starts on catheter output, every four hours, from its default.
    {.scene = "manageMonitoringSetup",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams(
               {{"pid", 7}, {"monTypeID", 111}, {"action", "AddNew"}, {"ClientName", "Edith Carr"}});
         }},
    // Her observations, twice a day at set times, in the kit's layout.
    {.scene = "manageMonitoringSetup2",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams(
               {{"pid", 7}, {"monTypeID", 111}, {"action", "AddNew"}, {"ClientName", "Edith Carr"}});
         }},
});

}  // namespace
}  // namespace driver
