#pragma once
// The ways off the screen on show, as a person looks for them, for the tour
// and the random walk: what lies on the top layer (a dialog, else an
// overlay, else the screen), the first way off it, and whether tapping one
// leaves the screen.
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/inspect.h"
#include "tests/support/touch_checks.h"

namespace driver {

class Driver;

// What shows on the topmost layer (InTopLayer, tests/support/touch_checks.h):
// texts that lie under a dimming cover or a dialog do not count.
std::vector<platform::VisibleItem> TopLayer();

// The ways off a screen, in the order that a person looks for them: the
// header's back arrow, a window's own close, a button that says so, then
// the header's Home and, last, Finish (which signs out).
const std::vector<std::string>& WaysOut();

// The first way off the top layer, as the place to tap; none when the
// screen offers no way off.
std::optional<platform::VisibleItem> WayOut();

// Taps the way off the screen and answers what it asks ("Yes", leave);
// an empty text when that left the screen, else what went wrong.
std::string LeaveByTapping(Driver& drive);

// Tries every way off that the top layer shows, in the order of WaysOut,
// and then the back key, until one leaves the screen (its questions
// answered as LeaveByTapping answers them); false when none does.
bool LeftByAnyWayOff(Driver& drive);

}  // namespace driver
