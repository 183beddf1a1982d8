// Tour rows of the kitchen: the orders of today and one resident's choice
// of lunch, for the kitchen assistant.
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
