#pragma once
// The kit's one tap rule: a tap counts only when the finger is lifted inside
// the element it went down on. Inside a scroll view, a finger that moves far
// enough is handed to the scroll view, which then scrolls with it. This is
// the rule for screens that handle their own touches and pass each one on;
// the toolkit's AddTouchTapHandler gives an object the same rule.
#include <functional>

#include "core/toolkit/groups.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace core {

using TapListener = std::function<void(const platform::TouchEvent&)>;

// A finger that moves this far (canvas units) goes to the scroll target.
inline constexpr double kTapHandOver = 10;

// Handles one touch event for `target`; calls `listener` with the ending
// event when the touch counts as a tap. False when it has just handed the
// touch to the scroll target, true otherwise (the touch is consumed).
bool TouchTapHandler(const platform::DisplayObject& target, const platform::TouchEvent& event,
                     const TapListener& listener, const TapOptions& options = {});
// Hands the touch in progress to the scroll view, which follows the drag
// from where the finger is; whoever held the touch stops following it.
void GiveFocus(const platform::TouchEvent& event, platform::ScrollView scrollView);

}  // namespace core
