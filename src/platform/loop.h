#pragma once
// The one event loop: touches, timers, transitions and network completions
// arrive here in turn. Time is read from one clock that tests can replace.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace platform {

// Milliseconds on the platform clock: real time since start, or virtual time.
double NowMs();

// Replaces the real clock with a virtual one that moves only by AdvanceClock.
// Used by the driver and by tests; call before anything is scheduled.
void UseVirtualClock();
// Back to real time, carrying on from the virtual time reached.
void UseRealClock();
bool ClockIsVirtual();
// Moves virtual time forward, running every timer and transition frame that
// falls due on the way, in order. No effect on the real clock.
void AdvanceClock(double ms);
// When the next one-shot timer falls due, or a negative number for none.
double NextOneShotDue();
// Number of non-repeating timers pending (repeating ones never settle).
int PendingOneShots();

class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(uint64_t id) : id_(id) {}
  bool Valid() const { return id_ != 0; }
  uint64_t id() const { return id_; }
  bool operator==(const TimerHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

// Runs fn after ms, `iterations` times (0 repeats until cancelled). The timer
// is dropped when the owner has gone.
TimerHandle After(const Guard& owner, double ms, std::function<void()> fn, int iterations = 1);
void Cancel(TimerHandle& timer);
void Pause(TimerHandle timer);
void Resume(TimerHandle timer);
bool IsPending(TimerHandle timer);
// Cancels every timer (the start-up does this), optionally keeping the
// platform's own housekeeping timers.
void CancelAllTimers();

// Runs fn on the loop as soon as the current handler has returned.
void Soon(const Guard& owner, std::function<void()> fn);

// Every callback the platform makes goes through here: an exception is
// caught and handed to the uncaught-failure listener with a trace.
void Invoke(const std::function<void()>& fn);
template <typename Fn>
bool InvokeBool(Fn&& fn) {
  bool result = false;
  Invoke([&] { result = fn(); });
  return result;
}

struct Failure {
  std::string message;
  std::string trace;
};
// The listener answers for every failure that no code caught. With none set,
// failures are written to the console.
void SetUncaughtFailureListener(std::function<void(const Failure&)> listener);
// Reports a failure as though a handler had thrown it.
void ReportFailure(const std::string& message);
// Stack trace of the caller, one frame a line (may be empty).
std::string CurrentTrace();

// Frame hook: called once per frame (30 a second) while something animates.
// The stage uses it to run transitions and to repaint.
void RequestFrame();

}  // namespace platform
