#pragma once
// The module "tutorial": the first card of a tutorial, as a group to lay
// over a screen. The screen beneath is dimmed and takes no touch while it
// shows; the card holds the heading "Service Status Screen", a scrolling
// test note and a "Next >>" that leads nowhere yet. It fades in over 1500 ms.
#include <string>

#include "platform/display.h"

namespace developer {

// The screen's id is not read: every screen gets the same card.
platform::DisplayObject TutorialScreen(const std::string& screenId);

}  // namespace developer
