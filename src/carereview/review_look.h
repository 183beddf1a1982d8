#pragma once
// How the care review's pages and overlays draw: the page's measures and
// the few pieces that every page stacks (captions, values in small boxes,
// long texts that scroll, the boxed notice, the page buttons).
#include <functional>
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace carereview {

// The page between the sections tab and the right edge, under the band.
inline constexpr double kPageLeft = 50, kPageRight = 974, kPageWidth = kPageRight - kPageLeft;
inline constexpr double kBandY = 110, kBandTextWidth = 700;
inline constexpr double kContentTop = 148;
// The sections tab on the left edge.
inline constexpr double kTabX = 24, kTabY = 400;
// The bottom bar's buttons.
inline constexpr double kButtonY = 726, kButtonWidth = 170, kButtonHeight = 48;

// A section's name stands on the families' chip, and its actions in a box
// tinted apart from its present situation.
inline constexpr platform::Color kSectionChip = core::theme::kChip;
inline constexpr platform::Color kActionsTint = core::theme::kReviewActions;

// A caption, left edge at x and centre at y, in bold ink.
platform::DisplayObject Caption(const std::string& text, double x, double y, double size = 16,
                                double maxWidth = kPageWidth);
// A caption wrapped to `width`, its top at y; `height` tells how tall it came.
platform::DisplayObject WrappedCaption(const std::string& text, double x, double top, double width,
                                       double* height = nullptr, double size = 16);
// A value in a white box, left edge at x and centre at y.
platform::DisplayObject BoxedValue(const std::string& text, double x, double y, double width, double height = 32);
// A long text that scrolls in its box, top left at (left, top).
platform::DisplayObject LongText(const std::string& text, double left, double top, double width, double height,
                                 platform::Color fill = platform::colors::kWhite);
// A boxed notice: a bold first line and the text under it.
platform::DisplayObject Notice(const std::string& heading, const std::string& text, double top);
// "Name: value" lines of the resident at the top of a page; returns the y
// under them.
double ResidentLines(platform::DisplayObject parent, const std::string& nounName, const std::string& clientName,
                     const std::string& dob, const std::string& startDate, const std::string& completedBy, double top);
// A page button with its caption, centred on (x, y), acting on release.
platform::DisplayObject PageButton(const std::string& text, double x, double y, std::function<void()> act,
                                   double width = kButtonWidth);
// The edit picture beside what it edits, centred on (x, y).
platform::DisplayObject EditIcon(double x, double y, std::function<void()> act);
// A thin rule across the page.
platform::DisplayObject Rule(double y);

}  // namespace carereview
