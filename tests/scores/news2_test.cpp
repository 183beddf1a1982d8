// The NEWS2 screen: the total and its band at every choice, the
// hypercapnic scale, the intensive care switch and the record.
#include "tests/scores/fixture.h"

namespace scores {
using namespace core;
namespace {

class News2 : public ScoreScreenTest {
 protected:
  // An option's radio button stands just left of its text.
  static void Choose(const std::string& option) { ASSERT_TRUE(driver::TapTickBefore(Drive(), option)) << option; }
  // Moves the form up by `by` units (down when negative), within the form.
  static void Scroll(double by) {
    double from = by > 0 ? 480 : 150;
    Drive().Drag(512, from, 512, from - by);
    Drive().Wait(2000);
  }
  static void Save() {
    Drive().Tap("Save");
    EXPECT_TRUE(Drive().Sees("Save NEWS2?"));
    Answer("Yes");
  }
};

TEST_F(News2, EveryDefaultIsPostedAsTheServersCodes) {
  OpenFor("news2", 10007);
  EXPECT_TRUE(Drive().Sees("Record NEWS2 Intake for Edith Carr"));
  EXPECT_TRUE(Drive().Sees("0"));
  EXPECT_TRUE(Drive().Sees("points"));
  EXPECT_TRUE(Drive().Sees("Low risk"));
  EXPECT_TRUE(Drive().Sees("Every 12 hours"));
  int before = Rows("SELECT 1 FROM News2Record");
  Save();
  ASSERT_EQ(Posts("SaveNews2").size(), 1u);
  EXPECT_EQ(Posts("SaveNews2")[0],
            Body("MCID=10007&OverallScore=0&AnyUrgent=0&RespOption=7&RespScore=0&HypFail=0&SPOOption=10&SPOScore=0&"
                 "RoomOption=5&RoomScore=0&TempOption=7&TempScore=0&PressureOption=9&PressureScore=0&"
                 "PulseOption=7&PulseScore=0&ConciousOption=3&ConciousScore=0&CompletedBy=101&StartIntensive=0"));
  EXPECT_TRUE(Drive().Sees("Records Saved\nYour NEWS2 record has been saved."));
  EXPECT_EQ(Drive().Scene(), kOpener);
  EXPECT_EQ(Rows("SELECT 1 FROM News2Record WHERE MCID = 10007"), before + 1);
}

TEST_F(News2, TheBandAndItsSwitchFollowEveryChoice) {
  OpenFor("news2", 10007);
  Choose("Less than 9");
  EXPECT_TRUE(Drive().Sees("3"));
  EXPECT_TRUE(Drive().Sees("Low- Medium risk"));
  EXPECT_TRUE(Drive().Sees("Every 1 hour"));
  Choose("9 to 11");
  EXPECT_TRUE(Drive().Sees("1"));
  EXPECT_TRUE(Drive().Sees("point"));
  EXPECT_TRUE(Drive().Sees("Every 4-6 hours"));

  // Two threes make 6: "Medium", the switch on by default.
  Choose("Less than 9");
  Scroll(240);
  Choose("35.0°C (95°F) or less");
  EXPECT_TRUE(Drive().Sees("Medium risk"));
  ASSERT_TRUE(driver::TapField(Drive(), "Start Intensive Care?"));  // the switch under its question
  // A choice works the total out again and sets the switch back on.
  Choose("36.1-38.0°C (96.9-100.4°F)");
  Choose("35.0°C (95°F) or less");
  Save();
  ASSERT_EQ(Posts("SaveNews2").size(), 1u);
  EXPECT_EQ(Posts("SaveNews2")[0],
            Body("MCID=10007&OverallScore=6&AnyUrgent=1&RespOption=3&RespScore=3&HypFail=0&SPOOption=10&SPOScore=0&"
                 "RoomOption=5&RoomScore=0&TempOption=3&TempScore=3&PressureOption=9&PressureScore=0&"
                 "PulseOption=7&PulseScore=0&ConciousOption=3&ConciousScore=0&CompletedBy=101&StartIntensive=1"));
}

TEST_F(News2, TheHypercapnicSettingChangesTheSaturationScaleAlone) {
  OpenFor("news2", 10007);
  Scroll(300);
  Choose("38.1-39.0°C (100.5-102.2°F)");
  Choose("111 to 130");
  EXPECT_TRUE(Drive().Sees("3"));
  EXPECT_TRUE(Drive().Sees("Every 4-6 hours"));
  Scroll(-340);
  Scroll(-340);
  Choose("Yes");
  EXPECT_TRUE(Drive().Sees("If patient has hypercapnic respiratory failure"));
  EXPECT_TRUE(Drive().Sees("83% or less"));
  // Temperature and pulse keep their choices, so the total stays.
  EXPECT_TRUE(Drive().Sees("3"));
  Choose("Yes");
  Save();
  ASSERT_EQ(Posts("SaveNews2").size(), 1u);
  EXPECT_EQ(Posts("SaveNews2")[0],
            Body("MCID=10007&OverallScore=3&AnyUrgent=0&RespOption=7&RespScore=0&HypFail=1&SPOOption=10&SPOScore=0&"
                 "RoomOption=5&RoomScore=0&TempOption=9&TempScore=1&PressureOption=9&PressureScore=0&"
                 "PulseOption=11&PulseScore=2&ConciousOption=3&ConciousScore=0&CompletedBy=101&StartIntensive=0"));
}

TEST_F(News2, ARefusedSaveKeepsEveryChoice) {
  Home().Script("SaveNews2", {.text = "FAILED", .times = 1});
  OpenFor("news2", 10007);
  Choose("21 to 24");
  Save();
  EXPECT_TRUE(Drive().Sees("unknown Error"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "news2");
  Save();
  auto posts = Posts("SaveNews2");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0], posts[1]);
  EXPECT_NE(posts[1].find("&OverallScore=2&AnyUrgent=0&RespOption=9&RespScore=2&"), std::string::npos);
  EXPECT_EQ(Drive().Scene(), kOpener);
}

}  // namespace
}  // namespace scores
