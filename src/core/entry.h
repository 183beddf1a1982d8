#pragma once
// The client's entry: the display's defaults, the kit's list picker behind
// the toolkit's drop-downs and the two process-wide listeners (uncaught
// failures; suspend and resume), then the splash screen.
#include "platform/lifetime.h"

namespace core {

// Everything but opening the first screen (the driver starts here).
void InstallEntry();
// Opens the splash screen once per process.
void OpenFirstScreen();
// The process as an owner, for the few answers that must be carried out
// whatever screen is showing (finishing a sign-out).
platform::Guard ProcessGuard();

}  // namespace core
