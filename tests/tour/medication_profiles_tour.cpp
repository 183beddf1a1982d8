// Tour rows of the medication profiles: a senior carer looking at Edith
// Carr's profile, at a home that keeps the simple profile and at one that
// records prescriptions, and what each opens.
#include "core/state/session.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SeniorCarer(Driver&, int usingMed) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
  s.BasicCareFlag = 1;
  s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
  s.UsingMed = usingMed;
  s.ClientID = 7;
}
void SimpleProfile(Driver& d) { SeniorCarer(d, 0); }
void Prescriptions(Driver& d) { SeniorCarer(d, 1); }

TourRegistrar rows({
    // Edith's profile: her medicines in force, then the two she stopped.
    {.scene = "carePlan_MedicationProfileNew", .prepare = SimpleProfile},
    {.scene = "carePlan_MedicationProfile", .prepare = SimpleProfile},
    // The editor list, reached by the profile's Edit picture.
    {.scene = "carePlan_MedicationProfileEdit", .prepare = SimpleProfile},
    // A new entry, from the editor list's "Add Medication".
    {.scene = "amendMedication",
     .prepare = SimpleProfile,
     .overlayOver = "carePlan_MedicationProfileEdit",
     .reach = [](Driver& d) { d.Tap("Add Medication"); }},
    // The profile built from her prescriptions.
    {.scene = "carePlan_MedicationProfileMeds", .prepare = Prescriptions},
    // Walter Fenn's pain patch and its last three places, from the second
    // "View Body Map" of his profile (his barrier cream's is the first).
    {.scene = "adminPatch",
     .prepare =
         [](Driver& d) {
           Prescriptions(d);
           core::State().ClientID = 12;
         },
     .overlayOver = "carePlan_MedicationProfileMeds",
     .reach = [](Driver& d) { d.Tap("View Body Map", 2); }},
    // Her heel cream, with the home's drawing of where it goes.
    {.scene = "creamInfoNew",
     .prepare = Prescriptions,
     .overlayOver = "carePlan_MedicationProfileMeds",
     .reach = [](Driver& d) { d.Tap("View Body Map"); }},
});

}  // namespace
}  // namespace driver
