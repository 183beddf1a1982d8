#pragma once
// The cover that hides a part of a screen while what it shows is loading:
// white at 80 percent over the rectangle, taking every touch on it, with the
// ten-frame loading animation (Images/loadingAnim.png, frames of 100 by 100)
// looping at its centre, once round every 1200 ms. The animation's timer
// belongs to the cover and ends with it.
#include "platform/display.h"

namespace core {

inline constexpr int kLoadingFrames = 10;
inline constexpr double kLoadingCycleMs = 1200;

platform::DisplayObject LoadingCover(double left, double top, double width, double height);

}  // namespace core
