/*
 * Builds a button as a group of outline, body, label and icon, and answers its touches. The
 * options are copied into the button, and ShowPressed and the click both read them from there at
 * the time of the touch. The two cancel buttons draw nothing themselves: they fill in or overrule
 * options and hand them to NewStandardButton.
 */
#include "core/toolkit/rounded_buttons.h"

#include <algorithm>

#include "core/toolkit/images.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/sliced_frames.h"
#include "core/toolkit/theme.h"
#include "platform/pictures.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {

// A pressed colour that was not given falls back to the resting one, so a button with no pressed
// colours looks the same under the finger.
void StandardButtonObject::ShowPressed(bool pressed) {
  const StandardButtonOptions& o = options;
  platform::Color bodyColor = o.color.value_or(style().twTeal);
  body.SetFillColor(pressed ? o.overColor.value_or(bodyColor) : bodyColor);
  label.SetTextColor(pressed ? o.fontOverColor.value_or(o.fontColor) : o.fontColor);
  if (o.outlineColor) outline.SetFillColor(pressed ? o.outlineOverColor.value_or(*o.outlineColor) : *o.outlineColor);
}

void StandardButtonObject::Enable() {
  enabled = true;
  view.SetAlpha(1);
}

void StandardButtonObject::Disable() {
  enabled = false;
  view.SetAlpha(0.5);
}

std::shared_ptr<StandardButtonObject> NewStandardButton(const StandardButtonOptions& o) {
  auto b = std::make_shared<StandardButtonObject>();
  b->options = o;
  double w = o.width.value_or(120), h = o.height.value_or(40);
  b->view = platform::NewGroup();
  b->view.SetPosition(o.x, o.y);
  // With an outline the body sits 1 unit inside it all round.
  double inset = o.outlineColor ? 2 : 0;
  b->body = roundedButton::Create(w - inset, h - inset);
  b->view.Insert(b->body.View());
  if (o.outlineColor) {
    b->outline = roundedButtonOutline::Create(w, h);
    b->view.Insert(b->outline.View());
  }
  b->label = platform::NewText({.text = o.label.value_or(""), .font = "Poppins-Medium", .size = o.fontSize});
  b->label.SetPosition(0, 2);
  b->view.Insert(b->label);
  if (o.icon && !o.icon->empty() && platform::PictureExists(*o.icon)) {
    b->icon = platform::NewImage(*o.icon);
    // At the usual height of 40 an icon gets 40 - 22 = 18, or 16 with an outline, but no more than
    // its own shorter side, so a small one is not enlarged.
    double largest = std::min(h - inset - 22, std::min(b->icon.Width(), b->icon.Height()));
    if (o.iconColor) b->icon.SetFill(*o.iconColor);
    fitImage(b->icon, largest, largest);
    // Level with the middle of the label's letters.
    b->icon.SetY(1);
    b->view.Insert(b->icon);
    if (!o.label.value_or("").empty()) {
      double iconW = b->icon.Width() * b->icon.XScale(), labelW = b->label.Width();
      // With a label 60 wide and an icon 18 wide, the icon's centre goes to -35 and the label's to
      // 9: the icon ends at -26 and the label begins at -21, which leaves the gap of 5.
      b->icon.SetX(-labelW / 2 - iconW / 2 - 5 + iconW / 2);
      b->label.SetX(iconW / 2);
    }
  }
  b->ShowPressed(false);
  std::weak_ptr<StandardButtonObject> weak = b;
  platform::DisplayObject touchArea = b->body.View();
  // The frame takes the touches; label and icon let them through.
  auto listener = [weak, touchArea](const platform::TouchEvent& e) {
    auto self = weak.lock();
    if (!self || !self->enabled) return false;
    switch (e.phase) {
      case platform::TouchPhase::Began:
        // The focus sends the rest of this finger's touches to the body, so the release arrives
        // even when it happens off the button.
        platform::SetFocus(touchArea, e.id);
        self->ShowPressed(true);
        break;
      case platform::TouchPhase::Ended:
        // The resting look comes back before the click is told, since the listener may take the
        // button down; `self` keeps the object alive until it returns.
        self->ShowPressed(false);
        if (self->options.onClickListener) self->options.onClickListener(e);
        break;
      case platform::TouchPhase::Cancelled:
        self->ShowPressed(false);
        break;
      case platform::TouchPhase::Moved:
        break;
    }
    return true;
  };
  // The listener holds the button for as long as its body exists.
  touchArea.SetTouchSize(theme::kTouchTarget);
  touchArea.OnTouch([b, listener](const platform::TouchEvent& e) { return listener(e); });
  return b;
}

// Width, label and icon are defaults that the caller may replace; the resting colours of body,
// outline and label are set whatever the caller gave.
std::shared_ptr<StandardButtonObject> NewCancelButton(StandardButtonOptions o) {
  if (!o.width) o.width = 92;
  if (!o.label) o.label = "Cancel";
  if (!o.icon) o.icon = "Images/newImages/cancelTeal.png";
  o.color = platform::colors::kWhite;
  o.overColor = std::nullopt;
  o.outlineColor = style().twTeal;
  o.fontColor = style().twTeal;
  return NewStandardButton(o);
}

std::shared_ptr<StandardButtonObject> NewGreyCancelButton(StandardButtonOptions o) {
  if (!o.width) o.width = 92;
  if (!o.label) o.label = "Cancel";
  o.icon = std::nullopt;
  o.outlineColor = std::nullopt;
  o.color = theme::kKitGrey;
  o.fontColor = theme::kKitInk;
  return NewStandardButton(o);
}

}  // namespace core
