#pragma once
// What the survey pages of the visitor book and the survey kiosk draw
// alike: the visitor book's top row across the top and the Exit button in
// the top-right corner.
#include <functional>

#include "platform/display.h"

namespace surveys {

platform::DisplayObject VisitorBookTopRow(const std::function<void()>& touched = nullptr);
platform::DisplayObject ExitButton(const std::function<void()>& exit);

}  // namespace surveys
