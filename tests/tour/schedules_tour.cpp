// Tour rows of the monitoring schedules: a senior carer looking after
// Edith Carr's monitoring, and the manager keeping the home's defaults.
#include "core/config.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Senior(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
}

void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

// Edith Carr's care plan, its charts drawn by the demo home.
void CarePlan(Driver& d) {
  Senior(d);
  core::State().ClientID = 7;
  core::Config config = core::GetConfig();
  config.chartHost = "127.0.0.1:" + std::to_string(d.Home()->HttpsPort());
  core::SetConfig(config);
}

TourRegistrar rows({
    // Edith Carr's current monitoring, none chosen yet.
    {.scene = "carePlan_Monitoring", .prepare = CarePlan},
    // The home's four defaults for new residents.
    {.scene = "manageMonitoringDefaults", .prepare = Manager},
    // The weight default, every 45 days: no row of the day list, kept.
    {.scene = "manageMonitoringDefSetup",
     .prepare = Manager,
     .params =
         [] {
           return platform::MakeParams({{"action", "Update"}, {"monTypeID", 3}});
         }},
    // Edith Carr starts on catheter output, every four hours, from its default.
    {.scene = "manageMonitoringSetup",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams(
               {{"pid", 7}, {"monTypeID", 111}, {"action", "AddNew"}, {"ClientName", "Edith Carr"}});
         }},
    // Her catheter output in the kit's layout (the picture in its band is
    // the one her care plan keeps, not fetched here).
    {.scene = "manageMonitoringSetup2",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams(
               {{"pid", 7}, {"monTypeID", 111}, {"action", "AddNew"}, {"ClientName", "Edith Carr"}});
         }},
    // Edith Carr's monitoring, from the care managers' menu.
    {.scene = "manageMonitoring",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
    // The kinds that Edith Carr is not monitored for yet.
    {.scene = "manageMonitoringAdd",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams({{"pid", 7}, {"monType", "Client"}});
         },
     .overlayOver = "manageMonitoring",
     .overParams =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
    // Stopping all of Edith Carr's monitoring before a stay in hospital.
    {.scene = "monitoringBulkStartStop",
     .prepare = Senior,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ActionID", 1}, {"ClientName", "Edith Carr"}});
         },
     .overlayOver = "manageMonitoring",
     .overParams =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
});

}  // namespace
}  // namespace driver
