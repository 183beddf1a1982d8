// Tour rows of About Me, Life History, the professional visits and the
// expiry of a consent: a senior carer on Edith Carr's care plan.
#include "careplan/mca_expiry.h"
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
  s.ClientID = 7;
  s.ClientName = "Edith Carr";
  s.cplanIndex = 10;
}

TourRegistrar rows({
    // Edith's answers under their sections, partly complete, with Edit.
    {.scene = "carePlan_AboutMe", .prepare = SeniorCarer},
    {.scene = "carePlan_LifeHistory", .prepare = SeniorCarer},
    // The editors, waiting for a section to be chosen.
    {.scene = "carePlan_AboutMeEdit", .prepare = SeniorCarer},
    {.scene = "carePlan_LifeHistoryEdit", .prepare = SeniorCarer},
    // Her GP visits, one long enough to scroll, and the routine ones.
    {.scene = "carePlan_MedicalVisits", .prepare = SeniorCarer},
    // Her active consents, offered for expiry from her consents and
    // capacity.
    {.scene = careplan::kExpiryOverlay,
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_ViewMCAs",
     .reach = [](Driver& d) { d.Tap("Expire Active"); }},
});

}  // namespace
}  // namespace driver
