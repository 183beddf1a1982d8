#pragma once
// An animation that runs forth and back a number of times: a tab label that
// swells and settles, a marker that pulses.
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/transition.h"

namespace core {

struct PingPongParams {
  // The property values to animate to on the way there and on the way back
  // (only their targets count: timing and completion are the ping-pong's).
  std::optional<platform::TransitionOptions> ping, pong;
  double time = 500;  // ms per leg
  platform::Easing transition = platform::Easing::Linear;
  double delay = 0;  // ms before each leg
  // Lets the platform pause or cancel the legs together.
  std::string tag;
  // Forth and back counts once; 0 or less runs until cancelled.
  int iterations = 1;
};

// Animates the object to `ping`, then to `pong`, `iterations` times. Without
// both sides it writes a console line and moves nothing.
void pingPong(platform::DisplayObject target, PingPongParams params);

}  // namespace core
