/*
 * Draws a two-state control as a sliding switch, a radio button or a check box, from plain shapes
 * or, for the last two, from a sprite sheet. A tap on a clear rectangle over the drawing goes
 * through Tap to Set, which stores the state, repaints with Show and switches off radio buttons
 * beside it. A list of weak references is how those neighbours are found. The tap listener owns
 * the state, and Switch holds only a weak handle.
 */
#include <algorithm>
#include <vector>

#include "platform/loop.h"
#include "platform/widget_button.h"

namespace platform {
namespace internal {

// Which handles are filled depends on the style and on whether a sheet was given; the others stay
// empty.
struct SwitchImpl {
  SwitchOptions o;
  double w = 0, h = 0;
  DisplayObject view, hit;
  // On/off: track and knob; radio and check box: frame and mark, or a sprite.
  DisplayObject track, knob, mark, sprite;
  bool on = false;

  void Show() {
    // Frame 1 of the sheet is the off state and frame 2 the on state.
    if (sprite.Exists()) sprite.SetFrame(on ? 2 : 1);
    switch (o.style) {
      case SwitchStyle::OnOff:
        track.SetFill(on ? Color::Rgb(15, 170, 150) : Color::Rgb(214, 214, 220));
        // The knob's centre keeps half a height from either end: at 52 by 32 it moves between x =
        // 16 and x = 36.
        knob.SetX(on ? w - h / 2 : h / 2);
        break;
      case SwitchStyle::Radio:
        mark.SetVisible(on);
        break;
      case SwitchStyle::Checkbox:
        track.SetFill(on ? Color::Rgb(15, 170, 150) : colors::kWhite);
        mark.SetVisible(on);
        break;
    }
  }
  void Set(bool state);
  bool Tap();
};

namespace {

std::vector<std::weak_ptr<SwitchImpl>>& Switches() {
  static auto* all = new std::vector<std::weak_ptr<SwitchImpl>>;
  return *all;
}

}  // namespace

// Radio buttons with the same parent form a group. Turning one on turns the others off, without
// calling their onChange; turning one off leaves the group alone.
void SwitchImpl::Set(bool state) {
  on = state;
  Show();
  if (!on || o.style != SwitchStyle::Radio) return;
  DisplayObject parent = view.Parent();
  for (const auto& weak : Switches()) {
    auto other = weak.lock();
    if (!other || other.get() == this || other->o.style != SwitchStyle::Radio || !other->on) continue;
    if (other->view.Parent() == parent) {
      other->on = false;
      other->Show();
    }
  }
}

bool SwitchImpl::Tap() {
  // A tap can't clear a radio button that is on; only another one in its group or SetState does.
  // The tap still counts as handled.
  if (o.style == SwitchStyle::Radio && on) return true;
  Set(!on);
  if (o.onChange) {
    // Listener and state are copied before the call, so the callback may set the switch again or
    // remove it.
    auto listener = o.onChange;
    bool state = on;
    Invoke([&] { listener(state); });
  }
  return true;
}

}  // namespace internal

Switch::Switch(const SwitchOptions& options) {
  auto impl = std::make_shared<internal::SwitchImpl>();
  auto& s = *impl;
  s.o = options;
  s.on = options.initialState;
  double w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    double dw = 28, dh = 28;
    if (options.style == SwitchStyle::OnOff) dw = 52, dh = 32;
    if (options.sheet && options.style != SwitchStyle::OnOff) {
      // A sprite is made for a moment just to read the sheet's natural size.
      DisplayObject probe = NewSprite(options.sheet);
      double pw = probe.Width(), ph = probe.Height();
      probe.Remove();
      if (pw > 0 && ph > 0) {
        // Shrinks large artwork to 44 units on its longer side but never enlarges: 88 by 66
        // becomes 44 by 33, and 20 by 20 stays.
        double scale = std::min(1.0, 44 / std::max(pw, ph));
        dw = pw * scale, dh = ph * scale;
      }
    }
    // Only a side that wasn't given takes the default.
    if (w <= 0) w = dw;
    if (h <= 0) h = dh;
  }
  s.w = w;
  s.h = h;
  s.view = NewGroup();
  s.view.SetPosition(options.left, options.top);
  if (options.sheet && options.style != SwitchStyle::OnOff) {
    s.sprite = NewSprite(options.sheet, w, h);
    s.sprite.SetAnchor(0, 0);
    s.view.Insert(s.sprite);
  } else if (options.style == SwitchStyle::OnOff) {
    s.track = NewRoundedRect(0, 0, w, h, h / 2);
    s.track.SetAnchor(0, 0);
    s.knob = NewCircle(h / 2, h / 2, h / 2 - 2);
    s.knob.SetFill(colors::kWhite).SetStroke(Color::Rgb(190, 190, 196), 1);
    s.view.Insert(s.track);
    s.view.Insert(s.knob);
  } else if (options.style == SwitchStyle::Radio) {
    double r = std::min(w, h) / 2;
    s.track = NewCircle(w / 2, h / 2, r - 1);
    s.track.SetFill(colors::kWhite).SetStroke(Color::Rgb(120, 120, 130), 2);
    s.mark = NewCircle(w / 2, h / 2, r * 0.5);
    s.mark.SetFill(Color::Rgb(3, 42, 68));
    s.view.Insert(s.track);
    s.view.Insert(s.mark);
  } else {
    s.track = NewRoundedRect(0, 0, w, h, std::min(w, h) / 6);
    s.track.SetAnchor(0, 0).SetStroke(Color::Rgb(120, 120, 130), 2);
    // The tick's corners are fractions of the box, so it scales with it. White shows because the
    // mark is visible only over the coloured fill of the on state.
    s.mark = NewLine({{w * 0.22, h * 0.52}, {w * 0.42, h * 0.72}, {w * 0.78, h * 0.3}}, colors::kWhite, 3);
    s.view.Insert(s.track);
    s.view.Insert(s.mark);
  }
  // Inserted last so that it lies over the shapes and takes the taps for the whole control.
  s.hit = NewRect(0, 0, w, h);
  s.hit.SetAnchor(0, 0).SetFill(Color::Clear());
  s.view.Insert(s.hit);
  // The listener owns the switch's state and callback.
  s.hit.SetTouchSize(kLeastTouchTarget);
  s.hit.OnTap([impl](const TouchEvent&) { return impl->Tap(); });
  // Paints the initial state only; unlike Set, it leaves neighbouring radio buttons as they are.
  s.Show();
  auto& all = internal::Switches();
  all.erase(std::remove_if(all.begin(), all.end(), [](const auto& w) { return w.expired(); }), all.end());
  all.push_back(impl);
  impl_ = impl;
}

DisplayObject Switch::View() const {
  auto s = impl_.lock();
  return s ? s->view : DisplayObject();
}
bool Switch::Exists() const {
  auto s = impl_.lock();
  return s && s->view.Exists();
}
// Doesn't call onChange, which is kept for taps.
void Switch::SetState(bool on) {
  if (auto s = impl_.lock()) s->Set(on);
}
bool Switch::IsOn() const {
  auto s = impl_.lock();
  return s && s->on;
}

}  // namespace platform
