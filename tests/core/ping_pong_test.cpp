#include "core/toolkit/ping_pong.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class PingPong : public KitTest {
 protected:
  // The ends that the object's horizontal scale reaches in `ms`, in order
  // (2 for the way there, 1 for the way back), with legs of 100 ms.
  std::vector<int> Run(int iterations, double ms) {
    platform::DisplayObject r = platform::NewRect(100, 100, 10, 10);
    pingPong(r, {.ping = platform::TransitionOptions{.xScale = 2},
                 .pong = platform::TransitionOptions{.xScale = 1},
                 .time = 100,
                 .tag = "pulse",
                 .iterations = iterations});
    std::vector<int> ends;
    for (double t = 0; t < ms; t += 5) {
      platform::AdvanceClock(5);
      double s = r.XScale();
      int end = s > 1.99 ? 2 : s < 1.01 ? 1 : 0;
      // It starts at 1, which does not count as an end reached.
      if (end != 0 && end != (ends.empty() ? 1 : ends.back())) ends.push_back(end);
    }
    return ends;
  }
};

TEST_F(PingPong, RunsForthAndBackTheGivenNumberOfTimes) {
  EXPECT_EQ(Run(2, 1000), (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(platform::RunningTransitions(), 0);
}

TEST_F(PingPong, NoIterationsRunsUntilCancelled) {
  EXPECT_GE(Run(0, 1000).size(), 7u) << "past the two iterations of the first test, and going on";
  EXPECT_GT(platform::RunningTransitions(), 0);
  platform::CancelTransitionsTagged("pulse");
  EXPECT_EQ(platform::RunningTransitions(), 0);
}

TEST_F(PingPong, BothSidesAreNeeded) {
  platform::DisplayObject r = platform::NewRect(100, 100, 10, 10);
  std::string console = ConsoleOf([&] { pingPong(r, {.ping = platform::TransitionOptions{.xScale = 2}}); });
  EXPECT_NE(console.find("Can't start ping-pong transition as both sides haven't been passed as params."),
            std::string::npos);
  EXPECT_EQ(platform::RunningTransitions(), 0);
}

}  // namespace
}  // namespace core
