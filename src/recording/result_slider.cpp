/*
 * Turns a finger's height on an upright track into a value from 0 to 100 and draws the fill and
 * handle to match. Dragging changes only that value; the position and its plate change through
 * SetPosition, which the owner calls to settle the slider. On release the raw value goes to
 * onRelease, whose answer decides whether it stands. Copies of a slider share one State, so moving
 * one moves them all.
 */
#include "recording/result_slider.h"

#include <algorithm>

#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "recording/food_intake_rules.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchPhase;

// The touch area is ten times as wide as the track, so the finger need not hit the thin bar.
constexpr double kTrackWidth = 8, kHandleRadius = 16, kHitWidth = 80;

DisplayObject Caption(const std::string& text, double x, double y) {
  DisplayObject label = platform::NewText({.text = text,
                                           .font = "Arial-Bold",
                                           .size = 16,
                                           .align = platform::Align::Center,
                                           .color = platform::colors::kWhite});
  label.SetPosition(x, y);
  return label;
}

}  // namespace

struct ResultSlider::State {
  ResultSliderOptions o;
  DisplayObject group, fill, handle, plate;
  double value = 100;
  int position = kResultPositions - 1;
  // Where the slider stood when the finger went down, and whether it is
  // still down: letting go of the focus sends a Cancelled of its own.
  double before = 100;
  bool down = false;

  double Bottom() const { return o.y + kTrackLength / 2; }
  // Screen y grows downwards, so the value is measured up from the foot. With o.y at 300 the foot
  // is at 375: a touch at 300 gives 75 / 150 * 100 = 50, and one at 220 would give 103 and is cut
  // to 100.
  double ValueAt(double y) const { return std::clamp((Bottom() - y) / kTrackLength * 100, 0.0, 100.0); }

  void Draw(double v) {
    value = v;
    double top = Bottom() - kTrackLength * v / 100;
    // The fill is placed by its centre, midway between top and foot; at value 50 it is 75 high. It
    // keeps a height of at least 1, so value 0 never asks for an empty rectangle.
    fill.SetSize(kTrackWidth, std::max(1.0, Bottom() - top)).SetPosition(o.x, (top + Bottom()) / 2);
    handle.SetPosition(o.x, top);
  }

  void ShowPlate(int p) {
    plate.Remove();
    plate = platform::NewImage(PlatePicture(p), kPlateSize, kPlateSize);
    plate.SetPosition(o.plateX, o.y);
    group.Insert(plate);
  }
};

ResultSlider::ResultSlider(const ResultSliderOptions& options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.o = options;
  s.group = platform::NewGroup();
  DisplayObject panel = platform::NewRoundedRect(options.x, options.y, kPanelWidth, kPanelHeight, 10);
  panel.SetFill(theme::kInk);
  s.group.Insert(panel);
  s.group.Insert(Caption("All", options.x, options.y - kPanelHeight / 2 + 12));
  s.group.Insert(Caption("None", options.x, options.y + kPanelHeight / 2 - 12));
  DisplayObject track = platform::NewRoundedRect(options.x, options.y, kTrackWidth, kTrackLength, kTrackWidth / 2);
  track.SetFill(theme::kSoftInk);
  s.group.Insert(track);
  s.fill = platform::NewRect(options.x, options.y, kTrackWidth, kTrackLength);
  s.fill.SetFill(theme::kTeal);
  s.group.Insert(s.fill);
  s.handle = platform::NewCircle(options.x, options.y, kHandleRadius);
  s.handle.SetFill(platform::colors::kWhite).SetStroke(theme::kTeal, 3);
  s.group.Insert(s.handle);
  // The finger is taken anywhere along the track, a little beyond its ends.
  DisplayObject hit = platform::NewRect(options.x, options.y, kHitWidth, kTrackLength + 2 * kHandleRadius);
  // Invisible, yet marked to take touches, and inserted after the track and handle so that it lies
  // over them.
  hit.SetFill(Color::Clear()).SetHitTestable(true);
  s.group.Insert(hit);
  // The state holds the group and the group holds this touch area, so a strong pointer in its
  // handler would close a ring and keep the state alive.
  std::weak_ptr<State> weak = state_;
  hit.OnTouch([weak, hit](const platform::TouchEvent& e) {
    auto st = weak.lock();
    if (!st) return true;
    if (e.phase == TouchPhase::Began) {
      // With the focus set, the touch keeps coming here even when the finger slides off the area.
      platform::SetFocus(hit, e.id);
      st->before = st->value;
      st->down = true;
    }
    // Moves and endings of a touch that did not begin here are swallowed without effect.
    if (!st->down) return true;
    if (e.phase == TouchPhase::Cancelled) {
      st->down = false;
      st->Draw(st->before);
      return true;
    }
    st->Draw(st->ValueAt(e.y));
    if (e.phase == TouchPhase::Ended) {
      // Cleared before the focus is let go: the Cancelled this sends would otherwise find down
      // still set and put the slider back to before.
      st->down = false;
      platform::SetFocus(DisplayObject(), e.id);
      // Without a handler, or when it returns false, the old value returns; the position and plate
      // were never touched. When it returns true nothing is redrawn here, so a value of 62 stays
      // at 62 unless the handler calls SetPosition.
      if (!st->o.onRelease || !st->o.onRelease(st->value)) st->Draw(st->before);
    }
    return true;
  });
  s.Draw(100);
  s.ShowPlate(s.position);
}

DisplayObject ResultSlider::View() const { return state_ ? state_->group : DisplayObject(); }

void ResultSlider::SetPosition(int position) {
  if (!state_) return;
  // Out-of-range positions go to the nearest end: -2 becomes 0, 9 becomes the last one. onRelease
  // is not called for a position set this way.
  state_->position = std::clamp(position, 0, kResultPositions - 1);
  state_->Draw(SliderValue(state_->position));
  state_->ShowPlate(state_->position);
}

// During a drag this still gives the last settled position, while Value already follows the
// finger.
int ResultSlider::Position() const { return state_ ? state_->position : 0; }
double ResultSlider::Value() const { return state_ ? state_->value : 0; }

}  // namespace recording
