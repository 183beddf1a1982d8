#pragma once
// A window that a screen lays over itself without leaving it (a list of
// drafts, the note a save wrote, a form's guidance): the look of the overlay
// frame, the whole canvas dimmed, a panel with its title along the top and
// one navy close button in its top right corner, drawn into one group that
// the screen keeps and removes. No scene opens, so nothing of the screen
// beneath is left or reloaded.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

struct PopupPanelOptions {
  std::string title;
  // The panel's place on the canvas.
  double left = 192, top = 84, width = 640, height = 600;
  // The close button's act, as the finger lifts; the popup does not remove
  // itself, so that the screen decides (it may refuse while a request runs).
  std::function<void()> onClose;
};

struct PopupPanel {
  // Cover, panel, title, body and close button: remove it to close.
  platform::DisplayObject group;
  // Takes what the screen draws, in canvas units, under the title row.
  platform::DisplayObject body;
  // The inside under the title row.
  double left = 0, top = 0, width = 0, height = 0;
};

PopupPanel NewPopupPanel(const PopupPanelOptions& options);

}  // namespace core
