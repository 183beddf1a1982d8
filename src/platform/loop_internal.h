#pragma once
// Platform-only parts of the loop.
#include <cstdint>
#include <functional>

#include "platform/loop.h"

namespace platform::internal {

// Timers of the platform itself (frames, the header clock's tick source):
// they never count as pending work when the driver waits for quiet.
TimerHandle Housekeeping(const Guard& owner, double ms, std::function<void()> fn, int iterations);
// The stage repaints on the next frame.
void FrameRequested();
// Called as a frame begins: requests handed to the network library since
// the last frame go out before it is painted, instead of after.
void SendRequestsBeforeFrame();
// Timers looked at, since the start, in keeping them in the order in which
// they fall due and in finding the next one: the loop's own work, counted so
// that a test can see it stay small however many timers are pending.
uint64_t TimerSteps();

}  // namespace platform::internal
