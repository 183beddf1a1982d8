#pragma once
// The sign that a scrolling box holds more than it shows: its scroll bar
// kept on show, and the foot of the box fading into its ground while more
// lies below. Every box of text that scrolls shows it the same way.
#include "platform/color.h"
#include "platform/widget_scroll.h"

namespace core {

// Call once the view is filled (and again when its content changes): the
// view measures its content, and the cue shows while some of it lies out
// of sight below and goes once the box is scrolled to its end. `ground` is
// the colour the box's text is laid on.
void ShowScrollCue(platform::ScrollView view, platform::Color ground);

}  // namespace core
