// The managers' list of visitors signed in now: what each row shows, and a
// touch that signs a visitor out and reads the list again.
#include "tests/launcher/fixture.h"

namespace visitors {
namespace {

class ManagerView : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
  }
  // The top of a text on show; nothing when it is not.
  static std::optional<double> TopOf(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y;
    return std::nullopt;
  }
};

TEST_F(ManagerView, OnlyAFriendOrRelativesRowNamesWhomTheyVisit) {
  // Every kind of visitor carries residents here; only the friend's row
  // shows them, on a second line.
  Home().Query("INSERT INTO VisitResident (VisitID, Position, ClientID) VALUES (3, 1, 12)");
  OpenFresh("vBookManagerView");
  EXPECT_TRUE(Drive().Sees("Visitors who are currently Signed In") &&
              Drive().Sees("Touch to mark visitor as signed out"));
  for (const char* heading : {"Visitor Name", "Visitor Type", "Car Registration", "Sign In Time"})
    EXPECT_TRUE(Drive().Sees(heading)) << heading;
  EXPECT_TRUE(Drive().Sees("Grace Marchetti") && Drive().Sees("Visiting: Ivy Marchetti") && Drive().Sees("LS70 GMA"));
  EXPECT_TRUE(Drive().Sees("Dean Whitaker") && Drive().Sees("Contractor"));
  EXPECT_FALSE(Drive().Sees("Visiting: Walter Fenn"));
  auto grace = TopOf("Grace Marchetti"), dean = TopOf("Dean Whitaker"), helen = TopOf("Dr Helen Price");
  ASSERT_TRUE(grace && dean && helen);
  // Dean signed in first, then Grace, then the GP; only Grace's row is
  // twice as high.
  EXPECT_NEAR(*grace - *dean, 46, 2);
  EXPECT_NEAR(*helen - *grace, 86, 2);
}

TEST_F(ManagerView, ATouchSignsTheVisitorOutAndTheListIsReadAgain) {
  OpenFresh("vBookManagerView");
  size_t loads = Count("GetSignedInVisitors");
  // Grace's kind is asked a survey: the reply names it, and it is a plain
  // success here.
  ASSERT_TRUE(Drive().Tap("Grace Marchetti"));
  EXPECT_EQ(Home().RequestsFor("vBook_SignOutVisitor").back().Param(1), "1");
  EXPECT_EQ(Count("GetSignedInVisitors"), loads + 1);
  EXPECT_FALSE(Drive().Sees("Grace Marchetti") || Drive().Sees("Thank You"));
  EXPECT_TRUE(Drive().Sees("Dean Whitaker"));

  Home().Script("vBook_SignOutVisitor", {.text = "Visit not signed in"});
  ASSERT_TRUE(Drive().Tap("Dean Whitaker"));
  EXPECT_TRUE(Drive().Sees("unknown Error"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("GetSignedInVisitors"), loads + 1) << "nothing is read again after a failure";
  EXPECT_TRUE(Drive().Sees("Dean Whitaker"));

  // With nobody in, only the headings show.
  Home().Query("UPDATE Visit SET SignedOutAt = datetime('now', 'localtime')");
  OpenFresh("vBookManagerView");
  EXPECT_TRUE(Drive().Sees("Visitor Name"));
  EXPECT_FALSE(Drive().Sees("Dean Whitaker") || Drive().Sees("Dr Helen Price"));
}

}  // namespace
}  // namespace visitors
