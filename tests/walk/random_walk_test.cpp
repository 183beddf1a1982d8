// A seeded random walk through the client, as a hurried carer on poor Wi-Fi
// would use it: taps on whatever shows, on what listens for a touch (and on
// nothing), drags, typing, the back key, the tablet put to sleep and woken,
// while the home answers late, drops the connection or sends garbage. It
// starts each stretch from a row of the tour, every row in turn in a
// shuffled order. It fails on an uncaught failure, on the error screen, and
// on a screen that is left with a guard set, a request running or an alert
// that cannot be closed, and on a stretch in which nothing that the user
// does (a touch, a drag, typing, the back key) changes what shows though
// many of those steps could have, and none of the screen's ways off (its
// close, the header's back and Home, the back key) leaves it: a frozen
// screen; the sanitizers add
// crashes and leaks.
// At its end it says how many of the registered scenes it stood on, and
// with TW_WALK_MISSED=1 names those it never reached.
//
// The steps and the seed come from TW_WALK_STEPS and TW_WALK_SEED; a
// failure names both, so that it can be walked again:
//   TW_WALK_STEPS=100000 TW_WALK_SEED=7 build/debug/tests/tw_tests --gtest_filter='RandomWalk.*'
// TW_WALK_ONLY=supervisions,Training starts every stretch on those screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/entry.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/inspect.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/touch_checks.h"
#include "tests/support/tour.h"
#include "tests/support/ways_off.h"

namespace driver {
namespace {

// Steps in a stretch before the walk starts again from another tour row.
constexpr int kStretch = 24;
// The canvas, landscape.
constexpr double kWidth = 1024, kHeight = 768;

// What a carer types: plain words, numbers, the characters that break
// forms and URLs, and text longer than any field.
const std::vector<std::string> kTyped = {
    "Settled well",
    "120",
    "0",
    "-5",
    "12.5",
    "Zoë & café = 3 + 4",
    "line one\r\nline two",
    "'; DROP TABLE Resident; --",
    "%2e%2e%2f",
    std::string(300, 'x'),
    "07700 900123",
    "",
};

// Replies that a poor connection or a broken server gives.
const std::vector<std::string> kGarbled = {
    "",
    "User Not Active",
    "<html><body><h1>Server Error</h1></body></html>",
    "1ç",
    "oneçtwoçthreeÆfourçfive",
    "ççççÆÆÆ",
    "{\"broken\": [",
    "SUCCESS",
    "-1",
    std::string(5000, 'A'),
};

// A suspension stamp as the client writes it (mm/dd/yyyy HH:MM:SS, local).
std::string StampMinutesAgo(double minutes) {
  std::tm local = platform::LocalTimeOf(platform::CalendarTime() - static_cast<long>(minutes * 60));
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

// What shows, to tell whether a step changed anything.
std::string WhatShows(const Driver& drive) {
  std::ostringstream out;
  out << drive.Scene() << "|" << drive.OverlayName();
  for (const auto& t : drive.Texts()) out << "|" << t.text << "@" << t.x << "," << t.y;
  for (const auto& p : drive.Pictures()) out << "|" << p.text << "@" << p.x << "," << p.y;
  return out.str();
}

// The steps of the user, as against the world's (sleeps, waits, the network).
bool ByTheUser(const std::string& step) {
  for (const char* world : {"asleep", "waited", "the next reply", "nothing to t"})
    if (step.starts_with(world)) return false;
  return true;
}

// Where a signed-out client stands: its start and the sign-in pad.
bool SignedOut(const std::string& scene) { return scene == "splash" || scene == "login"; }

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  return end && *end == '\0' ? value : fallback;
}

// The walk's choices come from one generator, so a seed walks the same way.
class Walker {
 public:
  Walker(Driver& drive, uint64_t seed) : drive_(drive), random_(seed) {
    // TW_WALK_ONLY: stretches start only on the rows whose scene holds one
    // of these comma-separated texts, for a walk over a few screens.
    const char* only = std::getenv("TW_WALK_ONLY");
    std::vector<std::string> parts;
    for (std::stringstream list(only ? only : ""); list.good();) {
      std::string part;
      std::getline(list, part, ',');
      if (!part.empty()) parts.push_back(part);
    }
    for (const TourRow& row : TourRows())
      if (parts.empty() || std::any_of(parts.begin(), parts.end(),
                                       [&](const std::string& p) { return row.scene.find(p) != std::string::npos; }))
        starts_.push_back(&row);
  }
  bool HasStarts() const { return !starts_.empty(); }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double Between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }

  // Starts a stretch on the next tour row of a shuffled deck, so that every
  // row is a start once before any is a start again; returns its scene.
  std::string StartStretch() {
    if (deck_.empty()) {
      deck_ = starts_;
      std::shuffle(deck_.begin(), deck_.end(), random_);
    }
    const TourRow& row = *deck_.back();
    deck_.pop_back();
    drive_.Home()->ClearScripts();
    OpenTourRow(drive_, row);
    return row.scene;
  }

  // Whether the last step was one that could have changed what shows: a
  // tap that reached a listener of its own (see ReachesAListener), typing
  // into a field, the back key. A tap on a text or picture that nothing
  // listens for, or on the cover or window of an overlay (which take the
  // touch and do nothing with it), leaves a live screen as it was, and an
  // overlay with few buttons takes most of the walk's taps that way; a drag
  // on a page too short to scroll does nothing either. Such steps are not
  // counted towards a frozen screen.
  bool CouldChange() const { return couldChange_; }

  // One thing a user or the world does; returns what it was, for the log.
  std::string Step() {
    couldChange_ = false;
    int roll = Pick(100);
    if (roll < 24) return TapSomething(drive_.Texts());
    if (roll < 38) return TapSomething(drive_.Pictures());
    // What listens for a touch: the buttons, rows and fields that open
    // overlays, lists and menus, whether or not they hold a text.
    if (roll < 52) return TapTarget();
    if (roll < 60) {
      double x = Between(0, kWidth), y = Between(0, kHeight);
      TapAt(x, y);
      return "tapAt " + Place(x, y);
    }
    if (roll < 70) {
      double x = Between(40, kWidth - 40), y = Between(80, kHeight - 40);
      double toX = Pick(2) ? x : Between(40, kWidth - 40), toY = Between(80, kHeight - 40);
      drive_.Drag(x, y, toX, toY);
      return "drag " + Place(x, y) + " to " + Place(toX, toY);
    }
    if (roll < 80) {
      const std::string& text = kTyped[static_cast<size_t>(Pick(static_cast<int>(kTyped.size())))];
      bool typed = drive_.Type(text);
      couldChange_ = typed;
      return std::string(typed ? "typed " : "nothing to type into: ") + Quote(text);
    }
    if (roll < 85) {
      couldChange_ = true;
      platform::DispatchKey("back", true);
      platform::DispatchKey("back", false);
      drive_.Settle();
      return "back key";
    }
    if (roll < 89) {
      // Asleep for a moment, or long enough that the client starts again.
      bool long_ = Pick(2);
      double asleep = long_ ? Between(6 * 60000, 20 * 60000) : Between(1000, 60000);
      platform::DispatchSystemEvent("applicationSuspend");
      // The client measures a sleep by the wall clock, which the walk does
      // not move: it is told that the sleep began that long ago.
      if (long_) core::State().SuspensionTime = StampMinutesAgo(asleep / 60000);
      drive_.Wait(asleep);
      platform::DispatchSystemEvent("applicationResume");
      drive_.Settle();
      return "asleep for " + std::to_string(static_cast<int>(asleep / 1000)) + " s";
    }
    if (roll < 97) return Network();
    double ms = Between(100, 20000);
    drive_.Wait(ms);
    return "waited " + std::to_string(static_cast<int>(ms)) + " ms";
  }

  // Closes what can be closed, the way a user would, and says what is left
  // that cannot be (empty when the screen can be left).
  std::string Leave() {
    drive_.Home()->ClearScripts();
    // A step that found nothing to tap did not wait; what it left pending
    // (a timer, a late reply, the alert they bring) comes first.
    drive_.Settle();
    for (int i = 0; i < 6 && core::ShownDialog(); ++i) {
      bool tapped = false;
      for (const char* button : {"OK", "Ok", "Cancel", "No", "Close", "Continue"})
        if (TapInDialog(button)) {
          tapped = true;
          break;
        }
      if (!tapped) break;
    }
    drive_.Settle();
    if (core::State().NetworkCallOn.Truthy()) return "a request is left running";
    if (core::ShownDialog()) return "an alert cannot be closed";
    if (core::State().HaltNav.Truthy()) return "the navigation guard is left set";
    return "";
  }

 private:
  // Taps a caption of the alert that is up, as a user would: the same
  // words elsewhere on the screen (a drop-down showing "No") lie under it.
  bool TapInDialog(const std::string& caption) {
    platform::DisplayObject dialog = core::ShownDialog();
    for (const auto& t : drive_.Texts()) {
      if (t.text.find_first_not_of(' ') == std::string::npos) continue;
      std::string trimmed = t.text.substr(t.text.find_first_not_of(' '));
      trimmed.erase(trimmed.find_last_not_of(' ') + 1);
      if (trimmed != caption) continue;
      for (platform::DisplayObject p = t.object; p; p = p.Parent())
        if (p == dialog) {
          drive_.TapAt(t.x + t.w / 2, t.y + t.h / 2);
          return true;
        }
    }
    return false;
  }

  std::string TapSomething(const std::vector<Seen>& seen) {
    if (seen.empty()) {
      // The driver's wait gives up on timers after two minutes of late
      // replies; a user would simply wait on.
      drive_.Settle();
      return "nothing to tap";
    }
    const Seen& s = seen[static_cast<size_t>(Pick(static_cast<int>(seen.size())))];
    TapAt(s.x + s.w / 2, s.y + s.h / 2);
    return "tap " + Quote(s.text);
  }

  std::string TapTarget() {
    std::vector<platform::TouchTarget> targets = platform::TouchTargets();
    std::erase_if(targets, [](const platform::TouchTarget& t) {
      return t.shown.xMax <= t.shown.xMin || t.shown.yMax <= t.shown.yMin;
    });
    if (targets.empty()) return TapSomething({});
    const platform::TouchTarget& t = targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))];
    double x = (t.shown.xMin + t.shown.xMax) / 2, y = (t.shown.yMin + t.shown.yMax) / 2;
    TapAt(x, y);
    return "tap the target at " + Place(x, y);
  }

  // A tap of the user's, noting whether it reached a listener that could act.
  void TapAt(double x, double y) {
    couldChange_ = ReachesAListener(x, y);
    drive_.TapAt(x, y);
  }

  // Whether the topmost listener under (x, y) is one that may act on a tap,
  // and not a ground that other targets are laid on: the cover over the
  // page beneath an overlay, the overlay's window, a card under its buttons
  // take a touch only so that it goes no further.
  // A screen on which nothing at all listens can be left by the back key
  // alone, so every tap on it counts.
  static bool ReachesAListener(double x, double y) {
    std::vector<platform::TouchTarget> targets = platform::TouchTargets();
    if (targets.empty()) return true;
    auto Inside = [](const platform::Bounds& b, double px, double py) {
      return px >= b.xMin && px <= b.xMax && py >= b.yMin && py <= b.yMax;
    };
    for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
      const platform::Bounds& b = t->shown;
      if (!Inside(b, x, y)) continue;
      for (const platform::TouchTarget& other : targets) {
        const platform::Bounds& o = other.shown;
        if (other.object == t->object || o.Width() <= 0 || o.Height() <= 0) continue;
        if (Inside(b, o.xMin, o.yMin) && Inside(b, o.xMax, o.yMax) && o.Width() * o.Height() < b.Width() * b.Height())
          return false;
      }
      return true;
    }
    return false;
  }

  // The next request, whatever it is, meets a bad connection once.
  std::string Network() {
    demo::Scripted answer;
    answer.times = 1;
    std::string what;
    switch (Pick(3)) {
      case 0:
        answer.lateMs = Between(500, 90000);
        what = "late by " + std::to_string(static_cast<int>(answer.lateMs)) + " ms";
        break;
      case 1:
        answer.drop = true;
        what = "dropped";
        break;
      default:
        answer.text = kGarbled[static_cast<size_t>(Pick(static_cast<int>(kGarbled.size())))];
        what = "answered " + Quote(*answer.text);
    }
    drive_.Home()->Script("*", answer);
    return "the next reply is " + what;
  }

  static std::string Place(double x, double y) {
    return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
  }
  static std::string Quote(const std::string& text) {
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
  }

  Driver& drive_;
  std::mt19937_64 random_;
  bool couldChange_ = false;
  std::vector<const TourRow*> starts_, deck_;
};

// The scenes and overlays that the walk stood on, and those of them that a
// step led to from elsewhere (not only the rows it started on).
class Reach {
 public:
  // A stretch began: what its row opened (a screen, or an overlay and the
  // screen beneath it) is where it started.
  void Started(const Driver& drive) {
    origin_ = {drive.Scene(), drive.OverlayName()};
    for (const std::string& scene : origin_)
      if (!scene.empty()) stood_.insert(scene);
  }
  void Stepped(const Driver& drive) {
    for (const std::string& scene : {drive.Scene(), drive.OverlayName()}) {
      if (scene.empty()) continue;
      stood_.insert(scene);
      if (!origin_.contains(scene)) stepped_.insert(scene);
    }
  }
  // One line for the log, and the registered scenes never stood on.
  std::string Summary(long steps, uint64_t seed, bool namesMissed) const {
    std::vector<std::string> registered = platform::RegisteredScenes();
    std::erase_if(registered, [](const std::string& s) { return s.starts_with("test."); });
    std::ostringstream out;
    size_t reached = 0, byStep = 0;
    std::vector<std::string> missed;
    for (const std::string& scene : registered) {
      reached += stood_.contains(scene);
      byStep += stepped_.contains(scene);
      if (!stood_.contains(scene)) missed.push_back(scene);
    }
    out << "the walk of " << steps << " steps with TW_WALK_SEED=" << seed << " reached " << reached << " of the "
        << registered.size() << " registered scenes, " << byStep << " of them led to by a step";
    if (namesMissed)
      for (const std::string& scene : missed) out << "\n  never reached: " << scene;
    return out.str();
  }

 private:
  std::set<std::string> stood_, stepped_;
  std::set<std::string> origin_;
};

class RandomWalk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    drive_ = new Driver();
    // The back key and suspend and resume reach the client through its
    // entry's listeners, as on a device.
    core::InstallEntry();
  }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    platform::SetUncaughtFailureListener(
        [this](const platform::Failure& failure) { failures_.push_back(failure.message + "\n" + failure.trace); });
  }
  void TearDown() override {
    platform::SetUncaughtFailureListener(nullptr);
    drive_->Home()->ClearScripts();
    drive_->Reset();
  }

  static inline Driver* drive_ = nullptr;
  std::vector<std::string> failures_;
};

TEST_F(RandomWalk, NoStepBreaksTheClient) {
  const long steps = EnvNumber("TW_WALK_STEPS", 400);
  const auto seed = static_cast<uint64_t>(EnvNumber("TW_WALK_SEED", 20261229));
  // TW_WALK_TRACE=1 prints each step and the scene it led to.
  const bool trace = EnvNumber("TW_WALK_TRACE", 0) != 0;
  ASSERT_FALSE(TourRows().empty());
  Walker walker(*drive_, seed);
  ASSERT_TRUE(walker.HasStarts()) << "no tour row holds TW_WALK_ONLY";

  // The last steps, for the message of a failure.
  std::vector<std::string> log;
  auto Fail = [&](long step, const std::string& what) {
    std::ostringstream out;
    out << what << "\n  at step " << step << " of the walk with TW_WALK_SEED=" << seed << ", scene \""
        << drive_->Scene() << "\"; the steps before it:\n";
    for (const auto& line : log) out << "    " << line << "\n";
    out << "  what shows:";
    for (const auto& t : drive_->Texts()) out << " \"" << t.text.substr(0, 80) << "\"";
    return out.str();
  };

  std::string origin;
  Reach reach;
  long stretchStart = 0;
  // The steps in this stretch that could have changed what shows (see
  // Walker::CouldChange), and whether any step of the user's did.
  int userSteps = 0;
  bool userChanged = false;
  // When each text and control of the stretch first showed.
  ShownHistory shown;
  // The client left the screen by itself (the error screen, a sign-out, a
  // sleep long enough to start again), which ends the stretch at once: the
  // screen it stood on is gone and is not judged.
  bool leftByItself = false;
  for (long step = 0; step < steps; ++step) {
    if (step == 0 || step - stretchStart >= kStretch) {
      if (step > 0) {
        // A screen that nothing changes may only have nothing to change (a
        // list to read): it is frozen when none of its ways off leaves it.
        ASSERT_TRUE(leftByItself || userChanged || userSteps < kStretch / 3 || LeftByAnyWayOff(*drive_))
            << Fail(step, "a frozen screen: " + std::to_string(userSteps) +
                              " taps on listeners, keys and typing changed nothing, and no way off (its close, "
                              "the header's back and Home, the back key) left it, reached from " +
                              origin);
        std::string left = walker.Leave();
        ASSERT_EQ(left, "") << Fail(step, "a screen that cannot be left, reached from " + origin);
      }
      userSteps = 0;
      userChanged = false;
      leftByItself = false;
      origin = walker.StartStretch();
      shown = ShownHistory();
      shown.Note();
      reach.Started(*drive_);
      stretchStart = step;
      log.assign(1, "opened the tour row of " + origin);
    }
    std::string before = WhatShows(*drive_);
    log.push_back(walker.Step());
    if (walker.CouldChange()) ++userSteps;
    if (ByTheUser(log.back())) {
      userChanged = userChanged || WhatShows(*drive_) != before;
    }
    reach.Stepped(*drive_);
    if (trace) std::fprintf(stderr, "walk %ld: %s -> %s\n", step, log.back().c_str(), drive_->Scene().c_str());
    if (log.size() > 12) log.erase(log.begin());
    ASSERT_TRUE(failures_.empty()) << Fail(step, "an uncaught failure: " + failures_.front());
    // What a touch opened (a panel, an overlay, a list) is read as the
    // tour reads each screen: no text cut short or run under a control.
    shown.Note();
    std::vector<std::string> cut = CutTextsSince(shown, InTopLayer);
    ASSERT_TRUE(cut.empty()) << Fail(step, cut.front() + ", reached from " + origin);
    // A request that failed twice (dropped, then too late, say) ends on the
    // error screen by design; the walk goes on from another row.
    if (drive_->Scene() == "problem" && origin != "problem") {
      stretchStart = step - kStretch;
      leftByItself = true;
    }
    // Signed out (by Finish, or a sleep long enough that the client starts
    // again), the walk would spend the rest of the stretch at the pad: it
    // goes on from another row.
    if (SignedOut(drive_->Scene()) && !SignedOut(origin) && drive_->OverlayName().empty()) {
      stretchStart = step - kStretch;
      leftByItself = true;
    }
  }
  EXPECT_EQ(walker.Leave(), "");
  EXPECT_EQ(drive_->Home()->Errors(), std::vector<std::string>{});
  std::printf("%s\n", reach.Summary(steps, seed, EnvNumber("TW_WALK_MISSED", 0) != 0).c_str());
}

}  // namespace
}  // namespace driver
