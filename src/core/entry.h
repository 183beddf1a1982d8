#pragma once
// The client's entry: the display's defaults, the kit's list picker behind
// the toolkit's drop-downs and the two process-wide listeners (uncaught
// failures; suspend and resume), then the splash screen.
namespace core {

// Everything but opening the first screen (the driver starts here).
void InstallEntry();
// Opens the splash screen once per process.
void OpenFirstScreen();

}  // namespace core
