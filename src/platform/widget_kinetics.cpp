/*
 * Moves one coordinate through drag, fling, overshoot, snapping and timed animation. A drag runs
 * through BeginDrag, DragBy and EndDrag; EndDrag then picks what follows from the finger's recent
 * speed, and repeated calls to Step carry it out until the mode is back at Rest. The class reads
 * no clock: callers pass the time in, and it has to come from the same clock throughout, because
 * samples, animation start and last step are compared with each other.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/transition.h"
#include "platform/widget_kinetics_internal.h"

namespace platform::internal {
namespace {

constexpr double kMomentumTau = 325;  // ms for the speed to fall to 1/e
constexpr double kOvershootTau = 40;  // past the edge the content slows hard
constexpr double kRestSpeed = 0.02;   // units per ms
// At this cap a fling covers at most 6 * 325 = 1950 units, and an overshoot at most 6 * 40 = 240.
constexpr double kMaxSpeed = 6;       // units per ms
constexpr double kBounceBackMs = 300;
constexpr double kVelocityWindowMs = 100;

}  // namespace

void KineticAxis::SetRange(double min, double max) {
  // Keeps min_ <= max_, which std::clamp requires; a reversed range collapses onto max. Only a
  // resting axis is pulled inside at once.
  min_ = std::min(min, max);
  max_ = max;
  if (mode_ == Mode::Rest) pos_ = Clamp(pos_);
}

double KineticAxis::Clamp(double p) const { return std::clamp(p, min_, max_); }

double KineticAxis::SnapTarget(double p) const {
  if (snap_ <= 0) return Clamp(p);
  // Steps count down from max_: with max 0 and snap 38, -50 gives round(1.32) = 1 and so -38. The
  // last clamp matters when the range is no multiple of the step: with min -100, -100 rounds to
  // -114 and comes back to -100.
  double steps = std::round((max_ - Clamp(p)) / snap_);
  return Clamp(max_ - steps * snap_);
}

void KineticAxis::SetPosition(double position) {
  mode_ = Mode::Rest;
  velocity_ = 0;
  pos_ = Clamp(position);
}

void KineticAxis::Stop() {
  mode_ = Mode::Rest;
  velocity_ = 0;
}

double KineticAxis::Speed() const {
  switch (mode_) {
    case Mode::Momentum:
    case Mode::Overshoot:
      return std::fabs(velocity_);
    case Mode::Animate: {
      if (animTime_ <= 0) return 0;
      double t = std::clamp((lastTime_ - animStart_) / animTime_, 0.0, 1.0);
      // Slope of the cubic ease-out.
      return std::fabs(to_ - from_) / animTime_ * 3 * (1 - t) * (1 - t);
    }
    default:
      return 0;
  }
}

void KineticAxis::BeginDrag(double now) {
  // A drag that catches content beyond the edge starts from the finger's
  // equivalent place, so the content does not jump.
  double raw = pos_;
  // Undoes the halving in DragBy: content 20 beyond the edge starts at raw 40, which DragBy(0)
  // maps back to 20.
  if (pos_ > max_ && bounce_) raw = max_ + (pos_ - max_) * 2;
  if (pos_ < min_ && bounce_) raw = min_ + (pos_ - min_) * 2;
  mode_ = Mode::Drag;
  dragStart_ = raw;
  velocity_ = 0;
  samples_.assign(1, {now, pos_});
}

// delta is the whole distance since the drag began, not the distance since the last call.
void KineticAxis::DragBy(double delta, double now) {
  if (mode_ != Mode::Drag) BeginDrag(now);
  double raw = dragStart_ + delta;
  if (raw > max_)
    pos_ = bounce_ ? max_ + (raw - max_) / 2 : max_;
  else if (raw < min_)
    pos_ = bounce_ ? min_ + (raw - min_) / 2 : min_;
  else
    pos_ = raw;
  samples_.push_back({now, pos_});
  while (samples_.size() > 2 && samples_.front().time < now - kVelocityWindowMs) samples_.erase(samples_.begin());
}

void KineticAxis::EndDrag(double now) {
  double v = 0;
  // A finger held still for more than 100 ms before lifting leaves no fresh sample, so v stays 0
  // and nothing is flung.
  if (!samples_.empty() && samples_.back().time >= now - kVelocityWindowMs) {
    const Sample* first = &samples_.front();
    for (const auto& s : samples_)
      if (s.time >= now - kVelocityWindowMs) {
        first = &s;
        break;
      }
    double dt = samples_.back().time - first->time;
    if (dt > 0) v = (samples_.back().pos - first->pos) / dt;
  }
  samples_.clear();
  v = std::clamp(v, -kMaxSpeed, kMaxSpeed);
  lastTime_ = now;
  mode_ = Mode::Rest;
  if (snap_ > 0) {
    // v * tau is the distance a free fling would run. With snap 38, max 0, position -40 and v
    // -0.5, it projects to -202.5 and snaps to -190; the 150 units then take 3 * 150 / 0.5 = 900
    // ms. Beyond the edge the speed is ignored.
    double projected = pos_ >= min_ && pos_ <= max_ ? pos_ + v * kMomentumTau : pos_;
    double target = SnapTarget(projected);
    double distance = std::fabs(target - pos_);
    if (distance < 0.01) {
      pos_ = target;
      return;
    }
    // A cubic ease-out starts at three times its mean speed: this duration
    // keeps the finger's speed as the wheel turns on.
    double ms = std::fabs(v) > kRestSpeed ? std::clamp(3 * distance / std::fabs(v), 150.0, 1000.0)
                                          : std::clamp(distance * 6, 120.0, 300.0);
    AnimateTo(target, ms, now);
    return;
  }
  if (pos_ > max_ || pos_ < min_) {
    AnimateTo(Clamp(pos_), kBounceBackMs, now);
  } else if (std::fabs(v) > kRestSpeed) {
    mode_ = Mode::Momentum;
    velocity_ = v;
  }
}

void KineticAxis::AnimateTo(double target, double ms, double now) {
  target = Clamp(target);
  if (ms <= 0 || std::fabs(target - pos_) < 0.01) {
    pos_ = target;
    mode_ = Mode::Rest;
    return;
  }
  mode_ = Mode::Animate;
  from_ = pos_;
  to_ = target;
  animStart_ = now;
  animTime_ = ms;
  // Step measures from here; a stale time would count the rest before the motion as part of it.
  lastTime_ = now;
}

void KineticAxis::Settle(double now) {
  if (pos_ > max_ || pos_ < min_) {
    AnimateTo(Clamp(pos_), kBounceBackMs, now);
  } else if (snap_ > 0 && std::fabs(SnapTarget(pos_) - pos_) > 0.01) {
    AnimateTo(SnapTarget(pos_), 200, now);
  } else {
    mode_ = Mode::Rest;
    velocity_ = 0;
  }
}

bool KineticAxis::Step(double now) {
  double dt = now - lastTime_;
  if (mode_ == Mode::Rest || mode_ == Mode::Drag) return Moving();
  // A second call at the same time must not end the motion, so it still reports movement.
  if (dt <= 0) return true;
  lastTime_ = now;
  switch (mode_) {
    case Mode::Momentum: {
      double decay = std::exp(-dt / kMomentumTau);
      // Exact integral of the decaying speed, so the path does not depend on the frame rate: v = 1
      // over 33 ms travels about 31.4 units.
      double next = pos_ + velocity_ * kMomentumTau * (1 - decay);
      velocity_ *= decay;
      if (next > max_ || next < min_) {
        // Recorded once per fling, as the mode leaves Momentum right here.
        limitHit_ = next > max_ ? 1 : -1;
        if (!bounce_) {
          pos_ = Clamp(next);
          Stop();
          break;
        }
        mode_ = Mode::Overshoot;
      }
      pos_ = next;
      if (mode_ == Mode::Momentum && std::fabs(velocity_) < kRestSpeed) Stop();
      break;
    }
    case Mode::Overshoot: {
      double decay = std::exp(-dt / kOvershootTau);
      pos_ += velocity_ * kOvershootTau * (1 - decay);
      velocity_ *= decay;
      if (std::fabs(velocity_) < kRestSpeed) Settle(now);
      break;
    }
    case Mode::Animate: {
      double t = (now - animStart_) / animTime_;
      pos_ = from_ + (to_ - from_) * Ease(Easing::OutCubic, t);
      if (t >= 1) {
        pos_ = to_;
        Stop();
      }
      break;
    }
    default:
      break;
  }
  return Moving();
}

int KineticAxis::TakeLimitHit() { return std::exchange(limitHit_, 0); }

}  // namespace platform::internal
