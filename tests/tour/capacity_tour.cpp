// Tour rows of the mental capacity assessments and consents: a senior carer
// assessing Edith Carr, deciding on expired assessments from the home's task
// list and her care plan, and recording her consents.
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
  s.TabletName = "Lounge Tablet";
}

// Edith as the pickers hand her on.
platform::Params Edith() {
  return platform::MakeParams(
      {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "Normal"}});
}

// The form with a decision area chosen, as "Get Example Notes" needs one.
void ChooseArea(Driver& d) {
  // The drop-down stands just right of its caption, on its line.
  for (const Seen& t : d.Texts())
    if (t.text == "Select broad decision area:") d.TapAt(t.x + t.w + 60, t.y + t.h / 2);
  d.Tap("Medication");
}

TourRegistrar rows({
    // A new assessment of Edith's capacity, its first stage on show.
    {.scene = "MentalCapacityAssessment", .prepare = SeniorCarer, .params = Edith},
    // The statements the home offers for the decision under review about
    // her medication, and the guidance beside the form.
    {.scene = "MentalCapacityAssessment_note",
     .prepare = SeniorCarer,
     .overlayOver = "MentalCapacityAssessment",
     .overParams = Edith,
     .reach =
         [](Driver& d) {
           ChooseArea(d);
           d.Tap("Get Example Notes");
         }},
    {.scene = "MentalCapacityAssessment_guidance",
     .prepare = SeniorCarer,
     .overlayOver = "MentalCapacityAssessment",
     .overParams = Edith,
     .reach = [](Driver& d) { d.Tap("View Guidance"); }},
    // Walter's expired assessment of his finances, from the task row.
    {.scene = "MentalCapacity",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"assessmentID", 8812}, {"sectionID", 3}});
         },
     .overlayOver = "home2"},
    // The newer form, which nothing opens, for Edith.
    {.scene = "AddNewMCA",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
    // Edith's consent, no kind chosen yet; the pad with the wording of her
    // consent to photographs; the guidelines.
    {.scene = "consent1", .prepare = SeniorCarer, .params = Edith},
    {.scene = "consent",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"clientID", 7}, {"consentID", 1}});
         },
     .overlayOver = "consent1",
     .overParams = Edith},
    {.scene = "mentalGuid",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"fromID", -1}});
         },
     .overlayOver = "consent1",
     .overParams = Edith},
});

}  // namespace
}  // namespace driver
