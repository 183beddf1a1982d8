// Tour rows of the home's own forms: a care assistant at work.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

TourRegistrar rows({
    // Edith Carr's oral health check: dates, a red flag, a health issue,
    // earlier results and the score with its band.
    {.scene = "customMonitoringSingle2",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams(
               {{"CustMonitoringID", 31}, {"ClientID", 7}, {"MCID", 18007}, {"TryItFirst", 0}, {"Source", "Normal"}});
         }},
});

}  // namespace
}  // namespace driver
