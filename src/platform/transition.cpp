/*
 * Steps a list of running transitions on one shared timer and writes eased values into their
 * nodes. TransitionTo adds an entry and sees that a frame is armed; Frame drops entries whose node
 * is gone, advances those due, arms the next frame and last of all runs the completions. Progress
 * is worked out from the clock and each entry's start, so pausing needs only to shift that start.
 * All of it shares the one state that T() returns.
 */
#include "platform/transition.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>

#include "platform/loop.h"
#include "platform/loop_internal.h"
#include "platform/node_internal.h"

namespace platform {

double Ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  constexpr double pi = std::numbers::pi;
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Easing::InCubic:
      return t * t * t;
    case Easing::OutCubic:
      return 1 - std::pow(1 - t, 3);
    case Easing::InOutCubic:
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Easing::InQuint:
      return std::pow(t, 5);
    case Easing::OutQuint:
      return 1 - std::pow(1 - t, 5);
    case Easing::InOutQuint:
      return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Easing::InExpo:
      // Without the test the curve would start at 2^-10, about 0.001, and not at 0.
      return t == 0 ? 0 : std::pow(2, 10 * t - 10);
    case Easing::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Easing::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Easing::InSine:
      return 1 - std::cos(t * pi / 2);
    case Easing::InCircular:
      return 1 - std::sqrt(1 - t * t);
    case Easing::OutSine:
      return std::sin(t * pi / 2);
    case Easing::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Easing::OutBack: {
      constexpr double c1 = 1.70158, c3 = c1 + 1;
      // Overshoots before it settles: t = 0.5 gives 1 - 0.338 + 0.425, about 1.088.
      return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    }
    case Easing::OutBounce: {
      // The arcs meet at 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and each later one
      // dips to its added constant and climbs back to 1.
      constexpr double n1 = 7.5625, d1 = 2.75;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        double u = t - 1.5 / d1;
        return n1 * u * u + 0.75;
      }
      if (t < 2.5 / d1) {
        double u = t - 2.25 / d1;
        return n1 * u * u + 0.9375;
      }
      double u = t - 2.625 / d1;
      return n1 * u * u + 0.984375;
    }
    case Easing::OutElastic: {
      if (t == 0 || t == 1) return t;
      return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * pi) / 3) + 1;
    }
  }
  return t;
}

namespace {

struct Property {
  double Node::*member;
  double from = 0, to = 0;
};

// The node is held weakly, so an entry does not itself keep its object alive.
struct Running {
  uint64_t id = 0;
  std::weak_ptr<Node> node;
  TransitionOptions options;
  double start = 0;  // platform clock, after the delay
  bool begun = false;
  bool paused = false;
  double pausedAt = 0;
  std::vector<Property> properties;
};

struct TransitionState {
  uint64_t nextId = 1;
  std::list<Running> running;
  TimerHandle frame;
  double frameDue = 0;  // platform clock of the frame armed
  Lifetime life;
};

TransitionState& T() {
  static auto* t = new TransitionState;
  return *t;
}

// Runs at the first frame after the delay, not in TransitionTo, so each `from` is the value the
// object has by then, moves by other transitions included.
void Begin(Running& r, Node& n) {
  auto add = [&](double Node::*m, const std::optional<double>& to) {
    if (to) r.properties.push_back({m, n.*m, *to});
  };
  add(&Node::x, r.options.x);
  add(&Node::y, r.options.y);
  add(&Node::alpha, r.options.alpha);
  add(&Node::rotation, r.options.rotation);
  add(&Node::xScale, r.options.xScale);
  add(&Node::yScale, r.options.yScale);
  add(&Node::w, r.options.width);
  add(&Node::h, r.options.height);
  // Added after the absolute targets: with both x and deltaX set, Frame writes them in this order
  // and the relative move wins.
  if (r.options.deltaX) r.properties.push_back({&Node::x, n.x, n.x + *r.options.deltaX});
  if (r.options.deltaY) r.properties.push_back({&Node::y, n.y, n.y + *r.options.deltaY});
  r.begun = true;
}

void Frame();

constexpr double kFrameMs = 1000.0 / 30;

// When the next frame is due: a frame's time from now, or sooner where a
// transition starts or ends before then, so that none ends (and calls its
// completion, which often opens the next screen or sends the next request)
// up to a frame after its time. Never sooner than a millisecond from now:
// a timer set for the end lands a rounding error short of it, and a frame
// there would find the transition not quite done and ask again for the same
// instant, for ever.
constexpr double kLeastFrameMs = 1;

double NextFrameDue(double now) {
  double due = now + kFrameMs;
  for (const Running& r : T().running) {
    if (r.paused) continue;
    // A waiting transition next matters at its start, a started one at its end. With now 1000,
    // start 900 and time 110, the frame is due at 1010 and not at 1033.3.
    double at = now < r.start ? r.start : r.start + r.options.time;
    due = std::min(due, std::max(at, now + kLeastFrameMs));
  }
  return due;
}

void ArmFrame(double due) {
  Cancel(T().frame);
  T().frameDue = due;
  T().frame = internal::Housekeeping(
      T().life.guard(), due - NowMs(),
      [] {
        // This timer has fired. EnsureFrames takes a valid handle for a frame still to come, so
        // the handle is cleared before Frame runs.
        T().frame = TimerHandle();
        Frame();
      },
      1);
}

void EnsureFrames() {
  if (T().running.empty()) return;
  double due = NextFrameDue(NowMs());
  if (!T().frame.Valid() || due < T().frameDue) ArmFrame(due);
}

void Frame() {
  double now = NowMs();
  std::vector<std::function<void()>> completions;
  for (auto it = T().running.begin(); it != T().running.end();) {
    Running& r = *it;
    auto n = r.node.lock();
    // The object is gone: the transition ends without its completion being called.
    if (!n) {
      it = T().running.erase(it);
      continue;
    }
    if (r.paused || now < r.start) {
      ++it;
      continue;
    }
    if (!r.begun) Begin(r, *n);
    double t = r.options.time > 0 ? (now - r.start) / r.options.time : 1;
    double e = Ease(r.options.easing, t);
    for (const auto& p : r.properties) {
      (*n).*(p.member) = p.from + (p.to - p.from) * e;
      // Curves such as OutBack pass 1 on their way, which would carry alpha out of its range.
      if (p.member == &Node::alpha) n->alpha = std::clamp(n->alpha, 0.0, 1.0);
    }
    n->cacheW = -1;
    n->Changed();
    if (t >= 1) {
      if (r.options.onComplete) completions.push_back(r.options.onComplete);
      it = T().running.erase(it);
    } else {
      ++it;
    }
  }
  if (T().running.empty())
    Cancel(T().frame);
  else
    ArmFrame(NextFrameDue(NowMs()));
  // Left until the list is settled, because a completion may start or cancel transitions and so
  // change what the loop above walks. These are copies, so one completion cancelling another from
  // the same frame does not stop it.
  for (auto& fn : completions) Invoke(fn);
}

// An erased transition never completes, and its object keeps the values last written.
template <typename Pred>
void EraseIf(Pred pred) {
  for (auto it = T().running.begin(); it != T().running.end();) {
    if (pred(*it))
      it = T().running.erase(it);
    else
      ++it;
  }
  if (T().running.empty()) Cancel(T().frame);
}

template <typename Pred>
void SetPaused(bool paused, Pred pred) {
  double now = NowMs();
  for (auto& r : T().running) {
    if (!pred(r) || r.paused == paused) continue;
    if (paused) {
      r.paused = true;
      r.pausedAt = now;
    } else {
      r.paused = false;
      // Moves the start by the length of the pause: start 1000, paused at 1200 and resumed at
      // 1500, becomes 1300, again 200 ms in. A pause during the delay lengthens the wait in the
      // same way.
      r.start += now - r.pausedAt;
    }
  }
  EnsureFrames();
}

}  // namespace

// An object without a node starts nothing and gives an invalid handle. Transitions already on the
// object go on; where two drive the same property, the one added later writes last in each frame.
TransitionHandle TransitionTo(const DisplayObject& object, TransitionOptions options) {
  auto n = object.node();
  if (!n) return {};
  Running r;
  r.id = T().nextId++;
  r.node = n;
  r.start = NowMs() + std::max(0.0, options.delay);
  r.options = std::move(options);
  uint64_t id = r.id;
  T().running.push_back(std::move(r));
  EnsureFrames();
  return TransitionHandle(id);
}

// Ids count up from 1, so an invalid handle, whose id is 0, erases nothing.
void CancelTransition(TransitionHandle& handle) {
  uint64_t id = handle.id();
  EraseIf([id](const Running& r) { return r.id == id; });
  handle = TransitionHandle();
}

void CancelTransitions(const DisplayObject& object) {
  auto n = object.node();
  // For an object without a node, n is null and matches the entries whose nodes have expired.
  EraseIf([&](const Running& r) { return r.node.lock() == n; });
}

void CancelTransitionsTagged(const std::string& tag) {
  EraseIf([&](const Running& r) { return r.options.tag == tag; });
}

void CancelAllTransitions() {
  EraseIf([](const Running&) { return true; });
}

void PauseAllTransitions() {
  SetPaused(true, [](const Running&) { return true; });
}
void ResumeAllTransitions() {
  SetPaused(false, [](const Running&) { return true; });
}
void PauseTransitionsTagged(const std::string& tag) {
  SetPaused(true, [&](const Running& r) { return r.options.tag == tag; });
}
void ResumeTransitionsTagged(const std::string& tag) {
  SetPaused(false, [&](const Running& r) { return r.options.tag == tag; });
}

int RunningTransitions() {
  int n = 0;
  // Entries of objects that are gone stay listed until a frame or a cancel removes them, so they
  // are skipped here.
  for (const auto& r : T().running)
    if (!r.node.expired()) ++n;
  return n;
}

}  // namespace platform
