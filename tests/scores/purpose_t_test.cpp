// The pressure ulcer screening: its panels come and go with the ticks,
// navigation waits only while one fades, and nothing is ever posted.
#include "platform/app.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "tests/scores/fixture.h"

namespace scores {
using namespace core;
namespace {

// The ticks stand in the first column of each panel, one row of 80 each.
constexpr double kMobilityTick = 60, kSkinTick = 400, kFirstRow = 242, kRow = 80;

class PurposeT : public ScoreScreenTest {
 protected:
  static void Tick(double x, int row) { Drive().TapAt(x, kFirstRow + kRow * (row - 1)); }
  // A tap that does not wait for what it starts to settle.
  static void QuickTick(double x, int row) {
    double y = kFirstRow + kRow * (row - 1);
    platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
    platform::AdvanceClock(60);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
    platform::ProcessEvents(0);
  }
};

TEST_F(PurposeT, TheOutcomeShowsOnlyWhileTheResidentWalksAndHasNormalSkin) {
  OpenFor("purposeT", 4007);
  EXPECT_TRUE(Drive().Sees("Walks independently with or without walking aids"));
  EXPECT_FALSE(Drive().Sees("Skin Status"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  Tick(kMobilityTick, 1);
  EXPECT_TRUE(Drive().Sees("Normal skin"));
  Tick(kSkinTick, 3);  // a history of ulcers
  Tick(kSkinTick, 1);  // normal skin takes it back
  EXPECT_TRUE(Drive().Sees("No pressure ulcer"));
  EXPECT_TRUE(Drive().Sees("Not currently at risk pathway"));

  // A current ulcer: the outcome goes, and comes back when it is untaken.
  Tick(kSkinTick, 2);
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));
  Tick(kSkinTick, 2);
  EXPECT_TRUE(Drive().Sees("No pressure ulcer"));

  // Needing help to walk: item 1 goes and both panels with it.
  Tick(kMobilityTick, 2);
  EXPECT_FALSE(Drive().Sees("Normal skin"));
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));

  // And once more: the skin panel comes back empty.
  Tick(kMobilityTick, 1);
  EXPECT_TRUE(Drive().Sees("Normal skin"));
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));
}

TEST_F(PurposeT, NavigationWaitsForAFadeOnlyAndTheScreeningIsNeverPosted) {
  OpenFor("purposeT", 4007);
  // A tick that moves a panel holds navigation until its fade has ended.
  QuickTick(kMobilityTick, 1);
  EXPECT_TRUE(State().HaltNav.Truthy());
  Drive().Settle();
  EXPECT_FALSE(State().HaltNav.Truthy());
  // One that moves none leaves it free at once.
  QuickTick(kSkinTick, 2);
  EXPECT_FALSE(State().HaltNav.Truthy());

  Drive().Tap("Save PURPOSE T");
  EXPECT_TRUE(Drive().Sees("Screening Not Saved"));
  EXPECT_TRUE(Drive().Sees("This screening cannot be saved from this device, so nothing has been sent."));
  Drive().Tap("OK");
  for (const auto& r : Home().Requests()) EXPECT_NE(r.method, "POST") << r.command;
  Drive().Tap("Finish");
  EXPECT_EQ(Drive().Scene(), "splash");
}

}  // namespace
}  // namespace scores
