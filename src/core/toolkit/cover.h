#pragma once
// The fade cover laid under dialogs and overlays, and the full-screen
// loading picture with its status line.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace core {

struct FadeOptions {
  // A bold white line on the cover, left edge at x 412 and top at y 290.
  std::string comment;
  // Touches on the cover go here; without one they are swallowed. Taps are
  // always swallowed, so nothing beneath reacts while the cover is shown.
  std::function<bool(const platform::TouchEvent&)> listener;
};

// The whole canvas darkened to 70 percent, in a grey frame.
platform::DisplayObject FadeScreen(const FadeOptions& options = {});

// The fade covers on show inside `group` (at any depth), latest last: an
// overlay that lays its own cover hides its opener's meanwhile, so that the
// page beneath is dimmed once.
std::vector<platform::DisplayObject> FadeScreensWithin(const platform::DisplayObject& group);

// The panel that a dialog's controls stand in, laid on its cover: white,
// rounded, outlined and lifted by a soft shadow, centred on (x, y). It
// takes the touches that miss the controls, so that none reaches the cover.
platform::DisplayObject DialogPanel(double x, double y, double width, double height);

// A new loading group (the one shown before is removed), holding the
// loading picture at the centre; the caller inserts it into its view.
platform::DisplayObject DisplayLoading();
// Shows a status line on the loading picture, replacing the one before;
// nothing happens while no loading group is shown.
void DisplayLoadingStatus(const std::string& text);
void ClearLoadingStatus();
// The status line and the loading picture both.
void ClearLoading();

}  // namespace core
