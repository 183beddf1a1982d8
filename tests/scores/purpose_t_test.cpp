// The pressure ulcer screening: its panels come and go with the ticks,
// navigation waits only while one fades, and nothing is ever posted.
#include "platform/app.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "tests/scores/fixture.h"

namespace scores {
using namespace core;
namespace {

// The rows of the two panels, each with its tick box before its text.
constexpr const char* kMobility[] = {"Walks independently with or without walking aids",
                                     "Needs the help of another person to walk"};
constexpr const char* kSkin[] = {"Normal skin", "Current PU category 1 or above?", "Reported history of previous PU?"};

class PurposeT : public ScoreScreenTest {
 protected:
  static void Tick(const char* row) { ASSERT_TRUE(driver::TapTickBefore(Drive(), row)); }
  // A tap that does not wait for what it starts to settle.
  static void QuickTick(const char* row) {
    std::optional<driver::Seen> tick = driver::TickBoxBefore(Drive(), row);
    ASSERT_TRUE(tick) << row;
    const double x = tick->x + tick->w / 2, y = tick->y + tick->h / 2;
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

  Tick(kMobility[0]);
  EXPECT_TRUE(Drive().Sees("Normal skin"));
  Tick(kSkin[2]);  // a history of ulcers
  Tick(kSkin[0]);  // normal skin takes it back
  EXPECT_TRUE(Drive().Sees("No pressure ulcer"));
  EXPECT_TRUE(Drive().Sees("Not currently at risk pathway"));

  // A current ulcer: the outcome goes, and comes back when it is untaken.
  Tick(kSkin[1]);
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));
  Tick(kSkin[1]);
  EXPECT_TRUE(Drive().Sees("No pressure ulcer"));

  // Needing help to walk: item 1 goes and both panels with it.
  Tick(kMobility[1]);
  EXPECT_FALSE(Drive().Sees("Normal skin"));
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));

  // And once more: the skin panel comes back empty.
  Tick(kMobility[0]);
  EXPECT_TRUE(Drive().Sees("Normal skin"));
  EXPECT_FALSE(Drive().Sees("No pressure ulcer"));
}

TEST_F(PurposeT, NavigationWaitsForAFadeOnlyAndTheScreeningIsNeverPosted) {
  OpenFor("purposeT", 4007);
  // A tick that moves a panel holds navigation until its fade has ended.
  QuickTick(kMobility[0]);
  EXPECT_TRUE(State().HaltNav.Truthy());
  Drive().Settle();
  EXPECT_FALSE(State().HaltNav.Truthy());
  // One that moves none leaves it free at once.
  QuickTick(kSkin[1]);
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
