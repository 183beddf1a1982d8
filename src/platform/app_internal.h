#pragma once
#include <string>

#include "platform/app.h"

namespace platform::internal {
// Called once the Qt application exists: fonts, pictures, the window.
void AfterAppInit(const AppOptions& options);
// A text as it may be written to the console: addresses lose their query
// and fragment, where a one-time token would be.
std::string WithoutAddressQueries(const std::string& text);
// Called by the stage once its first frame is painted.
void FirstFramePainted();
}  // namespace platform::internal
