#pragma once
// The visitor book's welcome: the header, "Welcome" to the home by its
// name, the logo cut round in a white circle, and the Sign In and Sign Out
// pictures. The kiosk's first stage and the older second start screen
// draw it alike.
#include <functional>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace visitors {

struct WelcomeHandlers {
  // The pictures are on show (with the logo, or without it when it could
  // not be had).
  std::function<void()> shown;
  // Sign In (true) or Sign Out (false) was touched.
  std::function<void(bool in)> choose;
  // Whether the pictures still come when the home refuses the device's
  // account (the kiosk then stays as it is; an older front page, which
  // only leads into the kiosk, shows its way in).
  bool doorsWhenRefused = false;
};

// Draws into a group of its own inside `into`, which it returns: the header
// at once, the rest as the home's name and the logo arrive. Once that group
// has been removed nothing more is drawn and no handler is called.
platform::DisplayObject DrawWelcome(const platform::Guard& owner, platform::DisplayObject into,
                                    WelcomeHandlers handlers);

}  // namespace visitors
