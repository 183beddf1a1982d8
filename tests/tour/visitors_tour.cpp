// Tour rows of the visitor book: the kiosk and its two older front pages
// open as a kiosk device opens them, with nobody signed in; the managers'
// list of who is in opens for a manager.
#include "core/state/session.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
}

TourRegistrar rows({
    {.scene = "vBookLogActivity"},
    {.scene = "visitorBookHome"},
    {.scene = "visitorBookHome2"},
    {.scene = "vBookManagerView", .prepare = Manager},
});

}  // namespace
}  // namespace driver
