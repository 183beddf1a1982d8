#include "platform/loop.h"

#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/loop_internal.h"
#include "tests/platform/fixture.h"

namespace platform {

using Loop = StageTest;

// The loop's own work for `due` timers that fall due while `waiting` others
// wait far off: the timers looked at, per one that ran.
double StepsPerDueTimer(int waiting, int due) {
  CancelAllTimers();
  Lifetime life;
  for (int i = 0; i < waiting; ++i) After(life.guard(), 1e9, [] {});
  int ran = 0;
  uint64_t before = internal::TimerSteps();
  for (int i = 0; i < due; ++i) After(life.guard(), 10 + i, [&] { ++ran; });
  for (int i = 0; i < due; ++i) {
    AdvanceClock(1);
    NextOneShotDue();
  }
  AdvanceClock(due);
  EXPECT_EQ(ran, due);
  double steps = static_cast<double>(internal::TimerSteps() - before) / due;
  CancelAllTimers();
  return steps;
}

TEST_F(Loop, ATimerFallingDueCostsAboutTheSameHoweverManyWait) {
  // A list of 200,000 rows can leave as many timers pending; each one that
  // falls due, and each look at the next, must not walk all of them.
  double few = StepsPerDueTimer(100, 200);
  double many = StepsPerDueTimer(100000, 200);
  EXPECT_LT(many, 3 * few) << "few waiting: " << few << " steps a timer, many: " << many;
}

TEST_F(Loop, TimersRunInTheOrderTheyFallDueThroughPausesAndRepeats) {
  Lifetime life;
  std::vector<std::string> ran;
  auto note = [&](std::string name) { return [&ran, name] { ran.push_back(name); }; };
  After(life.guard(), 30, note("c"));
  After(life.guard(), 10, note("a"));
  After(life.guard(), 10, note("b"));  // same moment: in the order made
  TimerHandle paused = After(life.guard(), 20, note("paused"));
  TimerHandle cancelled = After(life.guard(), 25, note("cancelled"));
  After(life.guard(), 15, note("tick"), 3);  // at 15, 30, 45
  {
    Lifetime gone;
    After(gone.guard(), 12, note("gone"));
  }
  Pause(paused);
  Cancel(cancelled);
  AdvanceClock(35);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "tick", "c", "tick"}));
  EXPECT_TRUE(IsPending(paused));
  ran.clear();
  Resume(paused);                                    // paused with all its 20 ms left: due at 55 now
  EXPECT_DOUBLE_EQ(NextOneShotDue(), NowMs() + 10);  // the repeat's last turn, at 45
  AdvanceClock(20);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick", "paused"}));
  EXPECT_EQ(PendingOneShots(), 0);
  EXPECT_LT(NextOneShotDue(), 0);
}

}  // namespace platform
