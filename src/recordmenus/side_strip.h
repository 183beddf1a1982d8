#pragma once
// The sideways strip of the full record menus: a band below the header
// that scrolls sideways only and knows whether a finger is dragging it, so
// that a button lifted during a drag, or a drag that begins just after a
// button was touched, opens nothing.
#include <functional>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"

namespace recordmenus {

struct SideStripOptions {
  double top = 150;
  double contentWidth = 0;
  // A sideways move larger than this, from the last position noted, marks
  // the strip as scrolling.
  double moveThreshold = 0;
};

class SideStrip {
 public:
  // The strip's timers end with `owner`. It stays where it was made: hold
  // it by pointer.
  SideStrip(const platform::Guard& owner, SideStripOptions options);
  SideStrip(const SideStrip&) = delete;
  SideStrip& operator=(const SideStrip&) = delete;

  platform::DisplayObject View() const { return scroll_.View(); }
  platform::DisplayObject Content() const { return scroll_.Content(); }
  // True from a drag's movement until 100 ms after the drag has ended.
  bool Scrolling() const { return scrolling_; }
  // Runs `action` 200 ms from now unless the strip is scrolling then; a
  // later call replaces one still waiting.
  void AfterQuiet(std::function<void()> action);

 private:
  void OnScroll(const platform::ScrollEvent& e);

  platform::Guard owner_;
  double threshold_ = 0;
  platform::ScrollView scroll_;
  bool scrolling_ = false;
  double noted_ = 0;
  platform::TimerHandle quiet_, wait_;
};

}  // namespace recordmenus
