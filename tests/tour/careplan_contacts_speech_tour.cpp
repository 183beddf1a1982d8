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
    // Edith's appearance beside her history: where she was admitted from and
    // by whom.
    {.scene = "carePlan_personalDetails_personal", .prepare = SeniorCarer},
    // The home's three custom fields for Edith: her newspaper, her music and
    // her faith leader.
    {.scene = "carePlan_personalDetails_custom", .prepare = SeniorCarer},
    // Margaret O'Neill's pre-admission assessment: her daughter to contact,
    // and the assessor's notes.
    {.scene = "carePlan_personalDetails_assessment",
     .prepare =
         [](Driver& d) {
           SeniorCarer(d);
           core::State().AssessmentMode = 1;
           core::State().ClientID = 3;
         }},
});

}  // namespace
}  // namespace driver
