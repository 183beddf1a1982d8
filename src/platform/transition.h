#pragma once
// Transitions move properties of a display object over time on the platform
// clock. A transition ends with its object.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace platform {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InSine,
  InCircular,
  OutSine,
  InOutSine,
  OutBack,
  OutBounce,
  OutElastic,
};
// Eased progress for t in [0, 1].
double Ease(Easing easing, double t);

struct TransitionOptions {
  // Target values; unset ones are left alone.
  std::optional<double> x, y, alpha, rotation, xScale, yScale, width, height;
  // Relative moves, added to the value at the start.
  std::optional<double> deltaX, deltaY;
  double time = 500;  // ms
  double delay = 0;   // ms
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
  std::string tag;  // lets a screen pause or cancel a family of transitions
};

class TransitionHandle {
 public:
  TransitionHandle() = default;
  explicit TransitionHandle(uint64_t id) : id_(id) {}
  bool Valid() const { return id_ != 0; }
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

TransitionHandle TransitionTo(const DisplayObject& object, TransitionOptions options);
void CancelTransition(TransitionHandle& handle);
void CancelTransitions(const DisplayObject& object);
void CancelTransitionsTagged(const std::string& tag);
void CancelAllTransitions();
void PauseAllTransitions();
void ResumeAllTransitions();
void PauseTransitionsTagged(const std::string& tag);
void ResumeTransitionsTagged(const std::string& tag);
// Transitions that have yet to finish (paused ones included).
int RunningTransitions();

}  // namespace platform
