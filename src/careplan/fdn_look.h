#pragma once
// The framed groups that the food, drink and nutrition view and its editor
// both lay out: a white group with its title, captions with their thumb
// pictures, and the framed boxes a long text scrolls in.
#include <string>

#include "platform/display.h"

namespace careplan {

// The page's width inside its scroll view, and the inset of a group's
// contents from its frame.
inline constexpr double kFdnPageWidth = 924, kFdnInset = 20;

// A group's frame and title from `top`, `height` high; returns the group.
platform::DisplayObject FdnGroup(const std::string& title, double top, double height);
// A caption left at `x`, centred on `y`, after an optional picture.
platform::DisplayObject FdnCaption(const std::string& text, double x, double y, const std::string& picture = "");
// A text in a framed box, which scrolls when it is long; without `scrolls`
// a one-line box whose text is set smaller to fit.
platform::DisplayObject FdnBox(const std::string& text, double left, double top, double width, double height,
                               bool scrolls = true);

}  // namespace careplan
