#pragma once
// What the kit's modal dialogs share: the rounded backing, the header with
// its close button, and the dimmed layer. A dialog is a group laid over the
// current screen, made anew on every call and removed when it closes.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

// The backing is this much wider and taller than the box a dialog asks for.
inline constexpr double kModalBackingMargin = 30;
// Space between a dialog's box edge and its content, on each side.
inline constexpr double kModalContentMargin = 25;

struct ModalHeaderOptions {
  std::string title, subtitle;
  double subtitleFontSize = 18;
  std::string subtitleFontWeight = "semibold";
  std::string icon;
  // Above 0: the icon is fitted into a square of this side.
  double maxIconSize = 0;
  // Wins over `icon`.
  std::function<platform::DisplayObject()> iconRenderer;
};

// A header `width` wide, origin at its top left: icon, title and subtitle,
// and the close button at the top right, which calls `closeListener` when a
// touch on it ends.
platform::DisplayObject CreateHeader(const ModalHeaderOptions& options, double width,
                                     std::function<void()> closeListener);
// Puts the rounded content box behind the content, the given size plus the
// backing margin (the content's own size when 0), centred on the content.
platform::DisplayObject ApplyBackingToModal(platform::DisplayObject contentGroup, double width = 0, double height = 0);
// A new dialog group on top of everything, holding the dimmed layer that
// swallows every touch outside the dialog.
platform::DisplayObject NewModalGroup();

// The dialogs' plain texts: one line in the Poppins face of that weight.
platform::DisplayObject ModalText(const std::string& text, double size, const std::string& weight,
                                  platform::Color color, double wrapWidth = 0);

}  // namespace core
