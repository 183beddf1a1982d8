// Tour rows of the food intake screens and their overlays: a care
// assistant of the home at work, recording for Edith Carr (her food
// monitoring is 8000 + her client id 7).
#include "core/state/session.h"
#include "platform/value.h"
#include "recording/food_intake_rules.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

// The day n days before today, dd/mm/yyyy.
std::string TourDay(int n) { return recording::LastSevenDays(recording::DeviceToday()).at(6 - n).value; }

TourRegistrar rows({
    {.scene = "foodIntake",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 8007},
                                        {"ClientName", "Edith Carr"},
                                        {"ClientSex", "Female"},
                                        {"Source", "Normal"},
                                        {"RealClientID", 7}});
         }},
    // Yesterday's meals, three of them.
    {.scene = "foodIntake2",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"mcid", 8007}, {"RunDate", TourDay(1)}, {"ClientName", "Edith Carr"}});
         }},
    // Opened by the navigator for Edith's task: her row is selected.
    {.scene = "foodIntake3",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 8007}, {"ClientName", "Edith Carr"}});
         }},
    {.scene = "foodIntakeOverlay",
     .prepare = CareAssistant,
     .params =
         [] {
           platform::List residents = {platform::List{8007, "Edith Carr"}, platform::List{8012, "Walter Fenn"}};
           return platform::MakeParams({{"MCID", 8007},
                                        {"RunDate", TourDay(0)},
                                        {"ClientName", "Edith Carr"},
                                        {"EditRecordID", -1},
                                        {"ClientList", residents}});
         },
     .overlayOver = "foodIntake3"},
    {.scene = "foodIntakeOverview",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"MCID", 8007}, {"ClientName", "Edith Carr"}, {"RunDate", TourDay(1)}});
         },
     .overlayOver = "foodIntake3"},
});

}  // namespace
}  // namespace driver
