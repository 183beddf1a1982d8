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

// A carer on the care side, with Edith Carr chosen (she has not chosen her
// breakfast today): the board pre-ticks her.
void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.ClientID = 7;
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
    {.scene = "mealChoice2", .prepare = Carer},
    {.scene = "menuChoiceOverlay",
     .prepare = Carer,
     .overlayOver = "mealChoice2",
     .reach =
         [](Driver& d) {
           d.Wait(1500);
           d.Tap("Select Meal");
         }},
    {.scene = "viewMenuChoice",
     .prepare = Carer,
     .overlayOver = "mealChoice2",
     .reach =
         [](Driver& d) {
           d.Wait(1500);
           d.Tap("View Choice");
         }},
    {.scene = "kitchenMenu", .prepare = Kitchen},
    {.scene = "manageMeals", .prepare = Kitchen},
    {.scene = "mealView",
     .prepare = Kitchen,
     .overlayOver = "manageMeals",
     .reach = [](Driver& d) { d.Tap("Porridge"); }},
    {.scene = "kitchenMenu2", .prepare = Kitchen},
    {.scene = "menuView", .prepare = Kitchen, .reach = [](Driver& d) { d.Wait(1500); }},
    {.scene = "addMeal",
     .prepare = Kitchen,
     .overlayOver = "menuView",
     .reach =
         [](Driver& d) {
           d.Wait(1500);
           d.Tap("Full English");
         }},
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
