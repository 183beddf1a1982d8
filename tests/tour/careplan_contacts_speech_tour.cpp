// Tour rows of the care plan's read-aloud overlay, key contacts and the
// older personal details editors: a senior carer in Edith Carr's care plan.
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
  s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
  s.ClientID = 7;
  s.cplanIndex = 10;
}

TourRegistrar rows({
    // The overview of Edith's latest care review, read aloud from her
    // summary.
    {.scene = "textToSpeak",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Summary",
     .reach = [](Driver& d) { d.Tap("Read Aloud"); }},
    // Edith's three key contacts, her daughter-in-law first as the primary
    // one, and the Edit control that a senior carer has.
    {.scene = "carePlan_KeyContacts", .prepare = SeniorCarer},
});

}  // namespace
}  // namespace driver
