#pragma once
// The sideways strip of the full record menus: a band below the header
// that scrolls sideways only and knows whether a finger is dragging it, so
// that a button lifted during a drag, or a drag that begins just after a
// button was touched, opens nothing. Where more of the strip lies beyond an
// edge, that edge fades and shows an arrow, which scrolls the strip on.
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

  // The strip and, above it, the signs at its edges.
  platform::DisplayObject View() const { return view_; }
  platform::DisplayObject Content() const { return scroll_.Content(); }
  // True from a drag's movement until 100 ms after the drag has ended.
  bool Scrolling() const { return scrolling_; }
  // Runs `action` 200 ms from now unless the strip is scrolling then; a
  // later call replaces one still waiting.
  void AfterQuiet(std::function<void()> action);

 private:
  void OnScroll(const platform::ScrollEvent& e);
  // Shows the sign of each edge beyond which more of the strip lies.
  void ShowEdges(double x);
  // Scrolls a page on towards one edge (-1 left, 1 right).
  void Page(int direction);
  platform::DisplayObject EdgeSign(bool right);

  platform::Guard owner_;
  double threshold_ = 0;
  platform::DisplayObject view_, leftSign_, rightSign_;
  platform::ScrollView scroll_;
  double leftmost_ = 0;  // the content's offset with its right end in view
  bool scrolling_ = false;
  double noted_ = 0;
  platform::TimerHandle quiet_, wait_;
};

}  // namespace recordmenus
