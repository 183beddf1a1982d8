// Tour rows of the care plan: a senior carer opening Edith Carr's care plan.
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
    // The way in asks for the resident at once.
    {.scene = "carePlan", .prepare = SeniorCarer},
    // Edith's summary: she lives at home, so her card shows her address, the
    // way to directions and the carers' key safe; her notes of the last three
    // days, her open tasks and the monitoring that runs for her.
    {.scene = "carePlan_Summary", .prepare = SeniorCarer},
    // The section menu opened from the summary's section tab, with the
    // summary marked as the section shown.
    {.scene = "carePlanOverlay",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Summary",
     .reach = [](Driver& d) { d.Tap("Care Plan Options"); }},
    // No control opens the older look by its name: it is shown over the
    // summary directly.
    {.scene = "carePlanOverlay_old", .prepare = SeniorCarer, .overlayOver = "carePlan_Summary"},
    // Edith's notes of the last week, with a photo, a video and a red flag,
    // and the photo wall of her notes.
    {.scene = "carePlan_Notes", .prepare = SeniorCarer},
    {.scene = "carePlan_NotesImages", .prepare = SeniorCarer},
    // Edith's personal details on their tabs, read-only until edited.
    {.scene = "carePlan_personalDetails2", .prepare = SeniorCarer},
});

}  // namespace
}  // namespace driver
