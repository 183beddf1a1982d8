#pragma once
// A panel of further options opened over a screen's content (the analysis
// frame's, core/analysis_frame.h): the content slides down to make room,
// then the panel fades in; closing fades it out, takes its fields away and
// slides the content back, and only then says so.
#include <functional>

#include "platform/display.h"

namespace core {

struct SlidingPanelOptions {
  platform::DisplayObject parent;   // where the panel is drawn
  platform::DisplayObject content;  // what slides down to make room
  double left = 0, top = 0, width = 900, height = 160;
  double slideMs = 250, fadeMs = 250;
  // Takes the panel's fields out of their registries (drop-downs, text
  // fields); called whenever the panel goes, by either way.
  std::function<void()> clearFields;
};

class SlidingOptionsPanel {
 public:
  bool IsOpen() const { return panel_.Exists(); }
  // Draws the panel's frame and hands it to `fill` for the fields, then
  // slides and fades. Nothing happens while it is open.
  void Open(SlidingPanelOptions options, const std::function<void(platform::DisplayObject panel)>& fill);
  // Fades the panel out, removes it and slides the content back; `done`
  // runs once the content is at rest again.
  void Close(std::function<void()> done = nullptr);
  // Removes the panel at once and puts the content back where it rests.
  void RemoveNow();

 private:
  SlidingPanelOptions options_;
  platform::DisplayObject panel_;
  double restY_ = 0;
};

}  // namespace core
