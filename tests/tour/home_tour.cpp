// Tour rows of the home screen, the task screens and the service status
// dashboards.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The care assistant, signed in at the start of her shift on a device of
// the residential group.
void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.BasicCareFlag = 1;
  s.StaffStatus = 2;
  s.CSGID = 1;
}

// The senior carer, who may put care tasks off.
void Senior(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.BasicCareFlag = 1;
  s.SeniorFlag = 1;
  s.StaffStatus = 2;
}

TourRegistrar rows({
    {.scene = "home2", .prepare = Carer},
    {.scene = "taskList", .prepare = Carer},
    {.scene = "taskAction",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"taskid", 7301}});
         }},
    {.scene = "postponeTask",
     .prepare = Senior,
     .params =
         [] {
           platform::List row{platform::Value("2"), platform::Value("Edith Carr"),
                              platform::Value("Fluids: 650 of 1500 ml taken so far today")};
           return MakeParams({{"param1", "6101"},
                              {"param2", "FL"},
                              {"moitoringClientID", "6101"},
                              {"postponeDaysAvailable", "2çEdith CarrçFluids: 650 of 1500 ml taken so far todayçÆ"},
                              {"data", platform::List{platform::Value(row)}}});
         },
     .overlayOver = "HomeScreen"},
    {.scene = "HomeScreen", .prepare = Senior},
    {.scene = "tutorial_homeStatus", .prepare = Senior},
});

}  // namespace
}  // namespace driver
