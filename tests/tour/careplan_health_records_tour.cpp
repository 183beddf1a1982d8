// Tour rows of the care plan's health records: a senior carer reading the
// health issues, their notes and the consents of the home's residents, and
// recording a memory.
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
  s.ClientID = 12;
  s.cplanIndex = 22;
}

TourRegistrar rows({
    // Walter's pressure area, marked on his body map with two photos; he
    // has a second open issue and a closed one.
    {.scene = "carePlan_reviewHealthIssue", .prepare = SeniorCarer},
    // The notes about the pressure area: one with a photo, one red-flagged.
    {.scene = "carePlan_reviewHealthIssue_notes",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_reviewHealthIssue",
     .reach = [](Driver& d) { d.Tap("Associated Notes"); }},
    // Edith's consents (one expired), with the way to expire an active one.
    {.scene = "carePlan_ViewMCAs",
     .prepare =
         [](Driver& d) {
           SeniorCarer(d);
           core::State().ClientID = 7;
         }},
    // Recording a memory: Edith, the resident in hand, is chosen at the start.
    {.scene = "memoryBox",
     .prepare =
         [](Driver& d) {
           SeniorCarer(d);
           core::State().ClientID = 7;
         }},
});

}  // namespace
}  // namespace driver
