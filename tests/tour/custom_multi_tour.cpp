// Tour rows of the home's multi-resident custom types and the web edition's
// forms: a care assistant on the night round.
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
  s.QRCodePrefix = "HBH-";
}

TourRegistrar rows({
    // The settling round of the Rowan Wing: a date and time, and a comment
    // built from the home's lists.
    {.scene = "customMonitoringMulti",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"CustMonitoringID", 54}, {"TryItFirst", 0}});
         }},
});

}  // namespace
}  // namespace driver
