// Tour rows of the older personal details page and its editors: a senior
// carer on Edith Carr's details.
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
  s.ResidentNounL = "resident";
  s.ClientID = 7;
}

TourRegistrar rows({
    // Edith's details on one page, her picture beside them.
    {.scene = "carePlan_personalDetails", .prepare = SeniorCarer},
    // Edith's core details, each drop-down on what her record holds.
    {.scene = "carePlan_personalDetails_core", .prepare = SeniorCarer},
    // Her surgery, GP, mental health doctor and funeral director.
    {.scene = "carePlan_personalDetails_contact", .prepare = SeniorCarer},
    // Her allergies, diet and treatment escalation plan.
    {.scene = "carePlan_personalDetails_medical", .prepare = SeniorCarer},
});

}  // namespace
}  // namespace driver
