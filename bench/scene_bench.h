#pragma once
// Opening scenes as the tour does, timed from the open to the first frame
// painted with the scene's view built. Fixed delays and transitions run on
// the driver's virtual clock, and a transition is run to its end in one step
// with no frame painted on the way, so neither counts.
#include <string>

#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace bench {

// The processor time of the calling thread (the client's loop), in ms: on a
// busy machine other work moves it less than the wall clock.
double ThreadCpuMs();
// Waits until requests, delays and transitions have settled.
void SettleWithoutAnimation(driver::Driver& driver);
// Opens the row's scene on a reset client; the milliseconds to painted. Of
// an overlay that its screen opens (a row that reaches it), the longer of
// the screen's open and the overlay's, from the step that reaches it.
// Profiled: perf records the open alone (TW_BENCH_PERF).
double TimedTourOpen(driver::Driver& driver, const driver::TourRow& row, bool profiled = false);
// The tour row of the handover's reader, when this build has one.
const driver::TourRow* HandoverRow();

}  // namespace bench
