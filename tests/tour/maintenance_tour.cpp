// Tour rows of the building's maintenance issues, for a carer signed in.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

TourRegistrar rows({
    {.scene = "maintenanceIssues", .prepare = Carer},
    {.scene = "maintenanceIssuesView",
     .prepare = Carer,
     .params =
         [] {
           return platform::MakeParams({{"FilterOption", "All Issues"}});
         }},
    {.scene = "maintenanceLogIssue", .prepare = Carer},
    // The urgent fire door, with its photo, and two issues after it.
    {.scene = "maintenanceViewIssue",
     .prepare = Carer,
     .params =
         [] {
           return platform::MakeParams({{"ItemSelectedID", "15"}, {"IssueList", "7;24;"}});
         }},
});

}  // namespace
}  // namespace driver
