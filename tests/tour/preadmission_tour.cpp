// Tour rows of the pre-admission assessments: the assessments home, the
// cost of care and the assessment's section menu, for a senior carer
// working on Margaret O'Neill's assessment.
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
}

void OnMargaretsAssessment(Driver& d) {
  SeniorCarer(d);
  core::State().AssessmentMode = 1;
  core::State().ClientID = 3;
  core::State().cplanIndex = 51;
}

TourRegistrar rows({
    // The three assessments under way, online, with the enquiries behind
    // "Add New".
    {.scene = "PreAssessment_Home", .prepare = SeniorCarer},
    // Margaret's weekly cost, waiting for one of the home's two matrices.
    {.scene = "costOfCare", .prepare = OnMargaretsAssessment},
    // The assessment's four parts, opened from the cost of care's tab.
    {.scene = "assessmentOverlay",
     .prepare = OnMargaretsAssessment,
     .overlayOver = "costOfCare",
     .reach = [](Driver& d) { d.Tap("showAsSections.png"); }},
});

}  // namespace
}  // namespace driver
