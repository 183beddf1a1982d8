// Tour rows of the care plan's record sections: a senior carer on Edith
// Carr's key contacts, medical history, documents, belongings and care
// review link.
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
  s.ClientID = 7;
  s.ClientName = "Edith Carr";
}

TourRegistrar rows({
    // Edith's key contacts, her daughter-in-law first as the primary one.
    {.scene = "carePlan_keyContacts2", .prepare = SeniorCarer},
    // Ivy Marchetti's granddaughter in the key contact editor.
    {.scene = "contact_add2",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"ContactID", 1522}, {"ClientID", 15}, {"Source", "CPCon"}});
         }},
    // Edith's diagnoses and her history, newest first, and their two
    // editors as the section's edit buttons open them.
    {.scene = "carePlan_medicalHistory", .prepare = SeniorCarer},
    {.scene = "carePlan_medicalHistoryEditTop",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_medicalHistory",
     .reach = [](Driver& d) { d.Tap("EditButtonMedium.png", 1); }},
    {.scene = "carePlan_medicalHistoryEditBottom",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_medicalHistory",
     .reach =
         [](Driver& d) {
           d.Tap("EditButtonMedium.png", 2);
           d.Tap("Spring 2019");
         }},
    // Edith's belongings, one of which has a long description.
    {.scene = "carePlan_PersonalBelongings", .prepare = SeniorCarer},
    // Edith's latest care review opens at once: the tour meets its first
    // page.
    {.scene = "carePlan_loadCareReview", .prepare = SeniorCarer},
    // Edith's three linked documents, her power of attorney behind a
    // password.
    {.scene = "carePlan_documentLibrary", .prepare = SeniorCarer},
});

}  // namespace
}  // namespace driver
