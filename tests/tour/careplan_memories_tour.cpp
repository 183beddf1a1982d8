// Tour rows of the memory box and of food, drink and nutrition: a senior
// carer in Edith Carr's care plan.
#include "core/state/session.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SeniorCarer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
  s.BasicCareFlag = 1;
  s.ClientID = 7;
  s.cplanIndex = 11;
}

TourRegistrar rows({
    // Edith's newest memories: the film she loves, her wedding, her garden.
    {.scene = "carePlan_Memories", .prepare = SeniorCarer},
    // Her wedding, opened from its row: two photos and the church's web
    // page, and the reaction form.
    {.scene = "MemoryShow",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Memories",
     .reach = [](Driver& d) { d.Tap("View Memory...", 2); }},
    // The wedding's reactions, opened from the face of the last one.
    {.scene = "MemoryReactions",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Memories",
     .reach = [](Driver& d) { d.Tap("Images/reactions/Emotion6.png"); }},
    // What Edith likes to eat and drink, her fortified menu and the meals
    // she chose this week.
    {.scene = "carePlan_FDN", .prepare = SeniorCarer},
    {.scene = "carePlan_FDN_Edit",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"Source", "CarePlan"}});
         }},
});

}  // namespace
}  // namespace driver
