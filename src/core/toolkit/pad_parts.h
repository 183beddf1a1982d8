#pragma once
// What the sign-in pads and the screens beside them draw alike: the white
// cards they stand on, the brand logo, the QR fob button, the settings cog,
// centred headings and the blue text buttons.
#include <functional>
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace core {

// The height a wrapped text needs, with room for one more line break than
// it measures; 0 (its own height) for a text on one line.
double WrappedHeight(const platform::TextOptions& options);
// A white card with a soft shadow, centred on (x, y).
platform::DisplayObject Card(double x, double y, double width, double height);
// A text in Poppins, centred on (x, y); `width` 0 keeps it on one line.
platform::DisplayObject Heading(const std::string& text, double x, double y, double size,
                                platform::Color color = core::theme::kNavy, double width = 0,
                                const std::string& font = "Poppins-SemiBold");
// The brand logo, centred on (x, y), acting on a finished touch.
platform::DisplayObject Logo(double x, double y, std::function<void()> onTouch);
// The QR staff fob button, centred on (x, y).
platform::DisplayObject FobButton(double x, double y, std::function<void()> onTouch);
// The settings cog, centred on (x, y).
platform::DisplayObject Cog(double x, double y, std::function<void()> onTouch);
// A blue text button of the sign-in screens, centred on (x, y).
platform::DisplayObject TextButton(const std::string& caption, double x, double y, double width,
                                   std::function<void()> onTouch);

// The standard header's heading starts at x 140 and its clock at about
// x 340: a long heading is set smaller so that the two never meet.
void FitHeadingBeforeClock(const platform::DisplayObject& header, const std::string& heading);

}  // namespace core
