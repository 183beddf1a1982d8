// Tour rows of the care plan: a senior carer opening Edith Carr's care plan.
#include "core/state/session.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SeniorCarer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
  s.ClientID = 7;
  s.cplanIndex = 10;
}

TourRegistrar rows({
    // The way in asks for the resident at once.
    {.scene = "carePlan", .prepare = SeniorCarer},
    // The section menu over the care plan's picture grid, with the summary
    // marked as the section shown; its older look likewise.
    {.scene = "carePlanOverlay", .prepare = SeniorCarer, .overlayOver = "residentSelectImages"},
    {.scene = "carePlanOverlay_old", .prepare = SeniorCarer, .overlayOver = "residentSelectImages"},
    // Edith's notes of the last week, with a photo, a video and a red flag,
    // and the photo wall of her notes.
    {.scene = "carePlan_Notes", .prepare = SeniorCarer},
    {.scene = "carePlan_NotesImages", .prepare = SeniorCarer},
});

}  // namespace
}  // namespace driver
