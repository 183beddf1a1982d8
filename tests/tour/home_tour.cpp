// Tour rows of the home screen, the task screens and the service status
// dashboards.
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/value.h"
#include "tests/support/driver.h"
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

// The senior, with Edith's fluids task as the home words it now (how much
// she has drunk since 7 am, by the clock).
std::string& PostponedFluidsTask() {
  static std::string task;
  return task;
}
void SeniorWithFluidsTask(Driver& driver) {
  Senior(driver);
  auto rows = driver.Home()->Query("SELECT Area || ': ' || Task FROM CareTaskShown WHERE TaskID = 4");
  PostponedFluidsTask() = rows.empty() ? std::string() : rows[0][0];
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
     .prepare = SeniorWithFluidsTask,
     .params =
         [] {
           const std::string& task = PostponedFluidsTask();
           platform::List row{platform::Value("2"), platform::Value("Edith Carr"), platform::Value(task)};
           return MakeParams({{"param1", "6101"},
                              {"param2", "FL"},
                              {"moitoringClientID", "6101"},
                              {"postponeDaysAvailable", "2çEdith Carrç" + task + "çÆ"},
                              {"data", platform::List{platform::Value(row)}}});
         },
     .overlayOver = "HomeScreen"},
    {.scene = "HomeScreen", .prepare = Senior},
    {.scene = "tutorial_homeStatus", .prepare = Senior},
});

}  // namespace
}  // namespace driver
