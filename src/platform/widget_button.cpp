/*
 * Builds a tappable group from given looks or plain rectangles and turns a finger's touches into
 * press, release and event callbacks. The constructor lays out the looks, the label and then a
 * clear rectangle whose touch listener holds the shared state. Button keeps only a weak pointer to
 * that state, so copies act on the same button, and once the state is gone its methods do nothing
 * or return empty values. Touches and SetEnabled change the flags first and then call Show, which
 * derives the visible look and label colour from them.
 */
#include <algorithm>
#include <cmath>

#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/widget_button.h"
#include "platform/widget_kinetics_internal.h"

namespace platform {
namespace internal {

struct ButtonImpl {
  ButtonOptions o;
  DisplayObject view, hit, look, over, disabled, label;
  bool enabled = true, pressed = false, inside = false;
  // Id of the touch being followed, -1 for none. Moved, Ended and Cancelled with another id are
  // left unhandled.
  int finger = -1;

  // Works from the flags alone, so it has to run after each change to them. The label's over
  // colour applies even when there is no over look to show.
  void Show() {
    bool showOver = enabled && pressed && inside && over.Exists();
    bool showDisabled = !enabled && disabled.Exists();
    look.SetVisible(!showOver && !showDisabled);
    over.SetVisible(showOver);
    disabled.SetVisible(showDisabled);
    Color c = o.labelColor;
    if (!enabled)
      c = o.labelDisabledColor.value_or(Color::Rgb(160, 160, 160));
    else if (pressed && inside && o.labelOverColor)
      c = *o.labelOverColor;
    label.SetTextColor(c);
  }

  void Call(const std::function<void(const TouchEvent&)>& fn, const TouchEvent& e) {
    if (fn) Invoke([&] { fn(e); });
  }

  bool OnTouch(const TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        if (!enabled) return false;
        finger = e.id;
        pressed = inside = true;
        SetFocus(hit, e.id);
        Show();
        Call(o.onPress, e);
        Call(o.onEvent, e);
        return true;
      case TouchPhase::Moved: {
        if (e.id != finger) return false;
        if (auto scroller = ScrollCore::Enclosing(view)) {
          // Strictly more than the limit, and only along an axis the view scrolls: 12 units
          // sideways in a view that scrolls only vertically stay with the button, 12 units down
          // hand the touch over.
          bool vertical = scroller->ScrollsVertically() && std::fabs(e.y - e.yStart) > kButtonHandOver;
          bool horizontal = scroller->ScrollsHorizontally() && std::fabs(e.x - e.xStart) > kButtonHandOver;
          if (vertical || horizontal) {
            // Sends this button Cancelled before the content starts to move.
            scroller->TakeFocus(e);
            return true;
          }
        }
        // A finger that slides off and back on turns the over look on again, since pressed stays
        // set until the touch ends.
        inside = hit.ContentBounds().Contains(e.x, e.y);
        Show();
        Call(o.onEvent, e);
        return true;
      }
      case TouchPhase::Ended: {
        if (e.id != finger) return false;
        finger = -1;
        // Has to be read before the flags are cleared. The callbacks run after the reset, so
        // IsPressed() is already false inside onRelease, which comes before onEvent.
        bool released = pressed && hit.ContentBounds().Contains(e.x, e.y);
        pressed = inside = false;
        Show();
        if (released) Call(o.onRelease, e);
        Call(o.onEvent, e);
        return true;
      }
      case TouchPhase::Cancelled:
        if (e.id != finger) return false;
        finger = -1;
        pressed = inside = false;
        Show();
        Call(o.onEvent, e);
        return true;
    }
    return false;
  }
};

namespace {

DisplayObject ColourLook(const ButtonOptions& o, const std::optional<Color>& fill, double w, double h) {
  // Without a fill there is no shape, even when a stroke is set; Show then falls back to the plain
  // look.
  if (!fill) return {};
  DisplayObject shape = o.cornerRadius > 0 ? NewRoundedRect(0, 0, w, h, o.cornerRadius) : NewRect(0, 0, w, h);
  shape.SetAnchor(0, 0).SetFill(*fill);
  if (o.stroke) shape.SetStroke(*o.stroke, o.strokeWidth);
  return shape;
}

}  // namespace
}  // namespace internal

Button::Button(const ButtonOptions& options) {
  auto impl = std::make_shared<internal::ButtonImpl>();
  auto& b = *impl;
  b.o = options;
  b.enabled = options.enabled;
  double w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    double lw = 0, lh = 0;
    for (const auto* look : {&options.look, &options.overLook, &options.disabledLook}) {
      if (!look->Exists()) continue;
      Bounds bounds = look->ContentBounds();
      // Looks are drawn from (0, 0), so their far edges give the size: one spanning 4 to 60 asks
      // for a width of 60.
      lw = std::max(lw, bounds.xMax);
      lh = std::max(lh, bounds.yMax);
    }
    if (lw <= 0 || lh <= 0) {
      Point text = MeasureText({.text = options.label, .font = options.font, .size = options.fontSize});
      lw = text.x + 24;
      lh = text.y + 16;
    }
    // Only the missing side is filled in: width 100, height 0 and a label 20 high without looks
    // give 100 by 36.
    if (w <= 0) w = lw;
    if (h <= 0) h = lh;
  }
  b.view = NewGroup();
  b.view.SetPosition(options.left, options.top);
  b.look = options.look.Exists() ? options.look : internal::ColourLook(options, options.fill, w, h);
  b.over = options.overLook.Exists() ? options.overLook : internal::ColourLook(options, options.overFill, w, h);
  b.disabled =
      options.disabledLook.Exists() ? options.disabledLook : internal::ColourLook(options, options.disabledFill, w, h);
  for (auto* look : {&b.look, &b.over, &b.disabled})
    if (look->Exists()) b.view.Insert(*look);
  b.label = NewText({.text = options.label, .x = w / 2, .y = h / 2, .font = options.font, .size = options.fontSize});
  b.view.Insert(b.label);
  b.hit = NewRect(0, 0, w, h);
  b.hit.SetAnchor(0, 0).SetFill(Color::Clear());
  b.view.Insert(b.hit);
  // The listener owns the button's state and callbacks.
  b.hit.SetTouchSize(kLeastTouchTarget);
  b.hit.OnTouch([impl](const TouchEvent& e) { return impl->OnTouch(e); });
  b.Show();
  impl_ = impl;
}

DisplayObject Button::View() const {
  auto b = impl_.lock();
  return b ? b->view : DisplayObject();
}
bool Button::Exists() const {
  auto b = impl_.lock();
  return b && b->view.Exists();
}
void Button::SetEnabled(bool enabled) {
  auto b = impl_.lock();
  if (!b) return;
  b->enabled = enabled;
  if (!enabled) {
    b->pressed = b->inside = false;
    // Focus is given up only while the button still holds it, so a touch that another object has
    // taken is not disturbed. The id is needed here, hence finger is reset afterwards.
    if (b->finger >= 0 && FocusOf(b->finger) == b->hit) SetFocus({}, b->finger);
    b->finger = -1;
  }
  b->Show();
}
bool Button::IsEnabled() const {
  auto b = impl_.lock();
  return b && b->enabled;
}
void Button::SetLabel(const std::string& text) {
  if (auto b = impl_.lock()) b->label.SetText(text);
}
std::string Button::Label() const {
  auto b = impl_.lock();
  return b ? b->label.Text() : std::string();
}
bool Button::IsPressed() const {
  auto b = impl_.lock();
  return b && b->pressed;
}

}  // namespace platform
