#pragma once
// What the kit's modal dialogs share: the rounded backing, the header with
// its close button, and the dimmed layer. A dialog is a group laid over the
// current screen, made anew on every call and removed when it closes.
// While it is shown it keeps every hardware key from the screens beneath
// (the back key does not step the screen back under a list), and its
// answers belong to an owner, as an alert's do: a dialog may stay up as
// its screen goes, but what is tapped on it then reaches nobody.
#include <functional>
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/lifetime.h"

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
// swallows every touch outside the dialog; it keeps the hardware keys for
// as long as it is on the stage.
platform::DisplayObject NewModalGroup();

// A dialog's listener as its owner holds it: called only while `owner` (a
// screen's guard(), a control's view) lives. No listener stays none.
template <typename... Args>
std::function<void(Args...)> OwnedListener(const platform::Guard& owner, std::function<void(Args...)> listener) {
  if (!listener) return nullptr;
  return [owner, listener = std::move(listener)](Args... args) {
    if (platform::Alive(owner)) listener(std::forward<Args>(args)...);
  };
}

// The dialogs' plain texts: one line in the Poppins face of that weight.
platform::DisplayObject ModalText(const std::string& text, double size, const std::string& weight,
                                  platform::Color color, double wrapWidth = 0);

}  // namespace core
