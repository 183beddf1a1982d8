// Tour rows of holiday booking: the wizard that the staff hubs open.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

TourRegistrar rows({
    {.scene = "bookHoliday2", .prepare = CareAssistant, .overlayOver = "staff2"},
});

}  // namespace
}  // namespace driver
