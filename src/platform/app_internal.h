#pragma once
#include "platform/app.h"

namespace platform::internal {
// Called once the Qt application exists: fonts, pictures, the window.
void AfterAppInit(const AppOptions& options);
}  // namespace platform::internal
