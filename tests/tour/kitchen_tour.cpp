// Tour rows of the kitchen and the residents' meal choices: the orders of
// today and one resident's choice from them, for the kitchen assistant; a
// resident's meal type and breakfast by date, for a carer.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Kitchen(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 103;
  s.StaffName = "Marta Kowalczyk";
  s.KitchenFlag = 1;
}

TourRegistrar rows({
    {.scene = "orders", .prepare = Kitchen},
    {.scene = "mealType",
     .prepare = Kitchen,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 15}, {"ClientName", "Ivy Marchetti"}});
         }},
    {.scene = "mealType2", .prepare = Kitchen},
    {.scene = "menuView2",
     .prepare = Kitchen,
     .params =
         [] {
           return platform::MakeParams(
               {{"MCID", 7}, {"ClientName", "Edith Carr"}, {"MealTypeID", 2}, {"MealTypeName", "Lunch"}});
         }},
    {.scene = "mealChoice",
     .prepare = Kitchen,
     .overlayOver = "orders",
     .reach =
         [](Driver& d) {
           d.Wait(1500);
           d.Tap("Edith Carr");
         }},
});

}  // namespace
}  // namespace driver
