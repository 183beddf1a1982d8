// Tour rows of the quality surveys: a visitor's start page after signing
// out, a resident's start page for a carer, and the runner at its name
// stage for that visitor.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.ClientID = 7;
}

TourRegistrar rows({
    {.scene = "surveyHome",
     .params =
         [] {
           return platform::MakeParams({{"SurveyID", 1}, {"LookupIndex", 1}});
         }},
    {.scene = "surveyHome2",
     .prepare = Carer,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
    {.scene = "surveyRun",
     .params =
         [] {
           return platform::MakeParams(
               {{"SurveyID", 1}, {"Source", "vBook"}, {"LookupIndex", 1}, {"NumberQuestions", 3}});
         }},
});

}  // namespace
}  // namespace driver
