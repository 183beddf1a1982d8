/*
 * Turns finger touches into panning and scaling of one display group, with some plane geometry
 * beside it. The group's handler takes a finger's first touch, and touch() makes a dot that seizes
 * the finger's focus, so its later events reach DotTouch and come back to touch() with the dot
 * attached. A move compares the dots' centre and distances with the values kept from the step
 * before. Whatever adds or removes a dot must therefore renew prevCentre_ and the distances, or
 * the next move would make the group jump.
 */
#include "core/toolkit/gestures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/state/session.h"
#include "platform/stage.h"

namespace core {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kDegrees = 180 / std::numbers::pi;
// A dot's touch that lifts this soon, this close to where it began, is a
// tap; two taps this close in time are a double tap.
constexpr double kTapMs = 300, kTapMove = 12, kDoubleTapMs = 500;

}  // namespace

double lengthOf(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double angleOfPoint(Point p) {
  // atan2 gives -180 to 180, so negative results are lifted by a full turn: (0, -1) gives -90 and
  // comes out as 270.
  double angle = std::atan2(p.y, p.x) * kDegrees;
  return angle < 0 ? angle + 360 : angle;
}

double angleBetweenPoints(Point from, Point to) { return angleOfPoint({to.x - from.x, to.y - from.y}); }

double smallestAngleDiff(double target, double source) {
  // One correction is enough while both angles lie in 0 to 360: target 10 and source 350 differ by
  // -340, which becomes 20.
  double d = target - source;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

Point rotatePoint(Point p, double degrees) {
  double r = degrees / kDegrees, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Point rotateAboutPoint(Point p, Point centre, double degrees, bool round) {
  Point turned = rotatePoint({p.x - centre.x, p.y - centre.y}, degrees);
  Point out{turned.x + centre.x, turned.y + centre.y};
  if (round) out = {std::round(out.x), std::round(out.y)};
  return out;
}

std::shared_ptr<PinchAndPan> PinchAndPan::Install(platform::DisplayObject group) {
  auto gesture = std::make_shared<PinchAndPan>();
  gesture->target_ = group;
  group.OnTouch([gesture](const TouchEvent& e) { return gesture->touch(e); });
  return gesture;
}

std::shared_ptr<TrackDot> PinchAndPan::newTrackDot(const TouchEvent& e) {
  auto dot = std::make_shared<TrackDot>();
  dot->circle = platform::NewCircle(e.x, e.y, 50);
  dot->circle.SetFill(platform::colors::kWhite.WithAlpha(0.5f));
  dot->downTime = e.time;
  std::weak_ptr<PinchAndPan> weakSelf = weak_from_this();
  std::weak_ptr<TrackDot> weakDot = dot;
  // The gesture owns the dot and the dot holds its circle, so strong pointers in the circle's
  // handler would close a ring of owners. weak_from_this needs an object held by a shared_ptr, as
  // Install makes it.
  dot->circle.OnTouch([weakSelf, weakDot](const TouchEvent& touch) {
    auto self = weakSelf.lock();
    auto d = weakDot.lock();
    return self && d && self->DotTouch(d, touch);
  });
  platform::SetFocus(dot->circle, e.id);
  dot->hasFocus = true;
  return dot;
}

bool PinchAndPan::DotTouch(const std::shared_ptr<TrackDot>& dot, const TouchEvent& e) {
  if (e.phase == TouchPhase::Began && !dot->hasFocus) {
    // A finger on a standing dot picks it up again.
    platform::SetFocus(dot->circle, e.id);
    dot->hasFocus = true;
    dot->downTime = e.time;
    return true;
  }
  if (!dot->hasFocus) return false;
  if (e.phase == TouchPhase::Moved) {
    dot->circle.SetPosition(e.x, e.y);
    return touch(e, dot.get());
  }
  if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
    platform::SetFocus(platform::DisplayObject(), e.id);
    dot->hasFocus = false;
    bool tap = e.phase == TouchPhase::Ended && e.time - dot->downTime <= kTapMs &&
               std::hypot(e.x - e.xStart, e.y - e.yStart) <= kTapMove;
    // Taps are timed from lift to lift. A cancelled touch is never a tap, so it cannot complete a
    // double tap.
    bool doubleTap = tap && e.time - dot->lastTapTime <= kDoubleTapMs;
    if (tap) dot->lastTapTime = e.time;
    return touch(e, dot.get(), doubleTap);
  }
  return true;
}

Point PinchAndPan::Centre() const {
  Point c;
  if (dots_.empty()) return c;
  for (const auto& d : dots_) c.x += d->circle.X(), c.y += d->circle.Y();
  return {c.x / static_cast<double>(dots_.size()), c.y / static_cast<double>(dots_.size())};
}

void PinchAndPan::Refresh(Point centre) {
  for (auto& d : dots_) {
    // The old distance must be saved before it is overwritten, since touch() divides the new one
    // by it.
    d->prevDistance = d->distance;
    d->distance = lengthOf({d->circle.X(), d->circle.Y()}, centre);
  }
}

bool PinchAndPan::touch(const TouchEvent& e, TrackDot* from, bool doubleTap) {
  if (!from) {
    if (e.phase != TouchPhase::Began) return false;
    dots_.push_back(newTrackDot(e));
    prevCentre_ = Centre();
    Refresh(prevCentre_);
    return true;
  }
  if (e.phase == TouchPhase::Moved && !doubleTap) {
    Point centre = Centre();
    Refresh(prevCentre_);
    double factor = 1;
    if (dots_.size() > 1) {
      double sum = 0;
      bool coincident = false;
      for (const auto& d : dots_) {
        // Dots on one point give no ratio: the scale then stays.
        if (d->prevDistance == 0 || d->distance == 0) coincident = true;
        if (d->prevDistance != 0) sum += d->distance / d->prevDistance;
      }
      // The scale is the mean of the dots' ratios: distances going from 100 to 110 and from 100 to
      // 130 give (1.1 + 1.3) / 2 = 1.2. A single dot leaves it at 1 and just pans.
      if (!coincident) factor = sum / static_cast<double>(dots_.size());
    }
    if (target_.Exists()) {
      target_.SetScale(target_.XScale() * factor, target_.YScale() * factor);
      // Centres are on the canvas; the group moves in its parent's units.
      platform::DisplayObject parent = target_.Parent();
      Point c = parent ? parent.ContentToLocal(centre.x, centre.y) : centre;
      Point p = parent ? parent.ContentToLocal(prevCentre_.x, prevCentre_.y) : prevCentre_;
      double x = target_.X() + c.x - p.x, y = target_.Y() + c.y - p.y;
      // Scaling about the centre keeps the point under the fingers in place. With the centre going
      // from 100 to 110, the group at 50 and a factor of 2, x is first 60, then 110 + (60 - 110) *
      // 2 = 10.
      target_.SetPosition(c.x + (x - c.x) * factor, c.y + (y - c.y) * factor);
    }
    prevCentre_ = centre;
    return true;
  }
  if (doubleTap || State().PinchMode.Text() == "Yes") {
    auto it = std::find_if(dots_.begin(), dots_.end(), [&](const auto& d) { return d.get() == from; });
    if (it != dots_.end()) {
      (*it)->circle.Remove();
      dots_.erase(it);
    }
    // Losing a dot shifts the centre without any finger moving: dots at 100 and 300 have it at
    // 200, and without the second it is 100.
    prevCentre_ = Centre();
    Refresh(prevCentre_);
  }
  return true;
}

}  // namespace core
