/*
 * Keeps timers and runs their callbacks in order of due time, on a clock that is either real or
 * moved by hand. Timers live in a map by id, with sorted sets of due times beside it. On the real
 * clock one Qt timer is armed for the earliest of them; on the virtual clock timers run as the
 * clock is advanced. Both paths share one function, which drops timers whose owner has gone and
 * sends exceptions to the failure listener.
 */
#include "platform/loop.h"

#include <execinfo.h>

#include <cxxabi.h>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/loop_internal.h"

namespace platform {
namespace {

struct Timer {
  uint64_t id = 0;
  double due = 0;
  double interval = 0;
  int remaining = 1;  // 0: forever
  bool paused = false;
  double pausedLeft = 0;
  bool housekeeping = false;
  Guard owner;
  std::function<void()> fn;
};

// A timer's place in the order in which timers fall due: by due time, then
// in the order made.
struct DueKey {
  double due = 0;
  uint64_t id = 0;
};
struct ByDue {
  bool operator()(const DueKey& a, const DueKey& b) const;
};

struct LoopState {
  bool virtualClock = false;
  std::atomic<double> virtualNow{0};
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  uint64_t nextId = 1;
  std::map<uint64_t, Timer> timers;
  // Every timer that is not paused, in order; and of those the one-shots
  // that are not the platform's own, which the driver waits for.
  std::set<DueKey, ByDue> queue, oneShots;
  std::function<void(const Failure&)> failureListener;
  QTimer* wake = nullptr;
  bool inFailure = false;
  uint64_t steps = 0;
};

LoopState& TheLoop() {
  static LoopState* state = new LoopState;  // lives for the process
  return *state;
}

bool ByDue::operator()(const DueKey& a, const DueKey& b) const {
  ++TheLoop().steps;
  return a.due < b.due || (a.due == b.due && a.id < b.id);
}

// A repeating timer on its last run counts too: one made for 3 runs joins the one-shots after its
// second.
bool CountsAsOneShot(const Timer& t) { return t.remaining == 1 && !t.housekeeping; }

// A timer's places in the orders: taken out before its due time, pause or
// kind changes, and put back after.
void Unqueue(const Timer& t) {
  TheLoop().queue.erase({t.due, t.id});
  TheLoop().oneShots.erase({t.due, t.id});
}
void Enqueue(const Timer& t) {
  if (t.paused) return;
  TheLoop().queue.insert({t.due, t.id});
  if (CountsAsOneShot(t)) TheLoop().oneShots.insert({t.due, t.id});
}
void Forget(std::map<uint64_t, Timer>::iterator it) {
  Unqueue(it->second);
  TheLoop().timers.erase(it);
}

void ArmWake();

const Timer* Earliest() {
  auto& loop = TheLoop();
  if (loop.queue.empty()) return nullptr;
  ++loop.steps;
  return &loop.timers.at(loop.queue.begin()->id);
}

// Runs one timer that has fallen due; returns false when none had.
bool RunOneDue(double now) {
  const Timer* next = Earliest();
  if (!next || next->due > now) return false;
  auto it = TheLoop().timers.find(next->id);
  Timer& t = it->second;
  if (!Alive(t.owner) || t.remaining == 1) {
    // Moved out before Forget destroys the timer, and run after, so the callback is free to add or
    // cancel timers.
    std::function<void()> fn = Alive(t.owner) ? std::move(t.fn) : nullptr;
    Forget(it);
    Invoke(fn);
    return true;
  }
  // A copy, since the callback may cancel its own timer and so destroy the stored function while
  // it runs.
  std::function<void()> fn = t.fn;
  Unqueue(t);
  if (t.remaining > 1) --t.remaining;
  // Counted from the due time, not from now, so lateness does not build up: an interval of 16 due
  // at 100 and run at 130 is next due at 116 and catches up at once.
  t.due += t.interval > 0 ? t.interval : 1;
  // A timer with no interval skips the catching up: due at 100 and run at 250, it moves to 251
  // instead of running for each millisecond missed.
  if (t.due <= now && t.interval <= 0) t.due = now + 1;
  Enqueue(t);
  Invoke(fn);
  return true;
}

void RunDueReal() {
  double now = NowMs();
  int guard = 0;
  while (RunOneDue(now) && ++guard < 10000) {
  }
  ArmWake();
}

void ArmWake() {
  if (TheLoop().virtualClock) return;
  if (!TheLoop().wake) {
    TheLoop().wake = new QTimer();
    TheLoop().wake->setSingleShot(true);
    TheLoop().wake->setTimerType(Qt::PreciseTimer);
    QObject::connect(TheLoop().wake, &QTimer::timeout, [] { RunDueReal(); });
  }
  const Timer* next = Earliest();
  if (!next) {
    TheLoop().wake->stop();
    return;
  }
  double wait = next->due - NowMs();
  // Rounded up to whole milliseconds: a wait of 2.3 becomes 3, as a wake after 2 would find
  // nothing due yet.
  TheLoop().wake->start(wait < 0 ? 0 : static_cast<int>(wait + 0.999));
}

std::string Demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 && out ? out : name;
  std::free(out);
  return result;
}

}  // namespace

double NowMs() {
  if (TheLoop().virtualClock) return TheLoop().virtualNow.load();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - TheLoop().start).count();
}

void UseVirtualClock() {
  if (TheLoop().virtualClock) return;
  TheLoop().virtualNow.store(NowMs());
  TheLoop().virtualClock = true;
  if (TheLoop().wake) TheLoop().wake->stop();
}

void UseRealClock() {
  if (!TheLoop().virtualClock) return;
  // Real time carries on from the virtual time reached, so that timers keep
  // their places.
  auto reached = std::chrono::duration<double, std::milli>(TheLoop().virtualNow.load());
  // With 5000 ms reached, the start is set 5 seconds back from now, so NowMs goes on from 5000.
  TheLoop().start =
      std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(reached);
  TheLoop().virtualClock = false;
  ArmWake();
}

bool ClockIsVirtual() { return TheLoop().virtualClock; }

void AdvanceClock(double ms) {
  if (!TheLoop().virtualClock) return;
  double target = TheLoop().virtualNow.load() + (ms > 0 ? ms : 0);
  int guard = 0;
  for (;;) {
    const Timer* next = Earliest();
    if (!next || next->due > target) break;
    // The clock stops at each due time, so callbacks see their own moment: advancing 500 from 1000
    // runs a timer due at 1200 with the clock at 1200, and one it then sets for 200 ms runs at
    // 1400.
    if (next->due > TheLoop().virtualNow.load()) TheLoop().virtualNow.store(next->due);
    RunOneDue(TheLoop().virtualNow.load());
    if (++guard > 2000000) break;
  }
  TheLoop().virtualNow.store(target);
}

double NextOneShotDue() {
  // A timer whose owner has gone would never run: it is dropped here as it
  // would be when it fell due.
  auto& loop = TheLoop();
  while (!loop.oneShots.empty()) {
    ++loop.steps;
    auto it = loop.timers.find(loop.oneShots.begin()->id);
    if (Alive(it->second.owner)) return it->second.due;
    Forget(it);
  }
  return -1;
}

int PendingOneShots() {
  int n = 0;
  for (const auto& [id, t] : TheLoop().timers)
    if (t.remaining == 1 && !t.housekeeping && !t.paused && Alive(t.owner)) ++n;
  return n;
}

TimerHandle After(const Guard& owner, double ms, std::function<void()> fn, int iterations) {
  Timer t;
  t.id = TheLoop().nextId++;
  t.due = NowMs() + (ms > 0 ? ms : 0);
  t.interval = ms;
  // A count of 0 runs forever and a negative one runs once. With 250 ms and 3 iterations the runs
  // fall 250, 500 and 750 ms from now.
  t.remaining = iterations < 0 ? 1 : iterations;
  t.owner = owner;
  t.fn = std::move(fn);
  uint64_t id = t.id;
  Enqueue(TheLoop().timers.emplace(id, std::move(t)).first->second);
  ArmWake();
  return TimerHandle(id);
}

namespace internal {
TimerHandle Housekeeping(const Guard& owner, double ms, std::function<void()> fn, int iterations) {
  TimerHandle h = After(owner, ms, std::move(fn), iterations);
  Timer& t = TheLoop().timers.at(h.id());
  // After has already filed a single-run timer among the one-shots; filing it again with the flag
  // set takes it out of them.
  Unqueue(t);
  t.housekeeping = true;
  Enqueue(t);
  return h;
}
uint64_t TimerSteps() { return TheLoop().steps; }
}  // namespace internal

void Cancel(TimerHandle& timer) {
  if (auto it = TheLoop().timers.find(timer.id()); it != TheLoop().timers.end()) Forget(it);
  timer = TimerHandle();
  ArmWake();
}

void Pause(TimerHandle timer) {
  auto it = TheLoop().timers.find(timer.id());
  if (it == TheLoop().timers.end() || it->second.paused) return;
  Unqueue(it->second);
  it->second.paused = true;
  // Due at 1000 and paused at 700, it keeps 300 and, resumed at 5000, falls due at 5300. An
  // overdue timer keeps a negative rest, which Resume takes as 0.
  it->second.pausedLeft = it->second.due - NowMs();
  ArmWake();
}

void Resume(TimerHandle timer) {
  auto it = TheLoop().timers.find(timer.id());
  if (it == TheLoop().timers.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.due = NowMs() + (it->second.pausedLeft > 0 ? it->second.pausedLeft : 0);
  Enqueue(it->second);
  ArmWake();
}

// True for a paused timer as well, but already false inside a timer's last run, which takes it off
// the map first.
bool IsPending(TimerHandle timer) {
  auto it = TheLoop().timers.find(timer.id());
  return it != TheLoop().timers.end() && Alive(it->second.owner);
}

void CancelAllTimers() {
  for (auto it = TheLoop().timers.begin(); it != TheLoop().timers.end();) {
    if (it->second.housekeeping) {
      ++it;
    } else {
      Unqueue(it->second);
      it = TheLoop().timers.erase(it);
    }
  }
  ArmWake();
}

void Soon(const Guard& owner, std::function<void()> fn) { After(owner, 0, std::move(fn)); }

std::string CurrentTrace() {
  void* frames[48];
  int n = backtrace(frames, 48);
  char** symbols = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 1; i < n && symbols; ++i) {
    std::string line = symbols[i];
    // "binary(mangled+0x12) [0x...]": show the demangled function.
    auto open = line.find('('), plus = line.find('+', open == std::string::npos ? 0 : open);
    // Turns "app(_Z3foov+0x12)" into "foo()"; a frame with no name between the bracket and the
    // plus stays as it is.
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1)
      line = Demangle(line.substr(open + 1, plus - open - 1).c_str());
    out += line + "\n";
  }
  std::free(symbols);
  return out;
}

void SetUncaughtFailureListener(std::function<void(const Failure&)> listener) {
  TheLoop().failureListener = std::move(listener);
}

void ReportFailure(const std::string& message) {
  Failure failure{message, CurrentTrace()};
  if (TheLoop().inFailure || !TheLoop().failureListener) {
    std::fprintf(stderr, "Uncaught failure: %s\n%s", failure.message.c_str(), failure.trace.c_str());
    return;
  }
  // While set, a failure reported from within the listener goes to stderr instead of calling the
  // listener again without end.
  TheLoop().inFailure = true;
  try {
    TheLoop().failureListener(failure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Failure while reporting a failure: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Failure while reporting a failure\n");
  }
  TheLoop().inFailure = false;
}

// Stops exceptions here, so one failing callback does not end the timer loop or pass into Qt. An
// empty function is let by, as RunOneDue hands one in for an owner that has gone.
void Invoke(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    ReportFailure(e.what());
  } catch (...) {
    ReportFailure("unknown failure");
  }
}

void RequestFrame() { internal::FrameRequested(); }

}  // namespace platform
