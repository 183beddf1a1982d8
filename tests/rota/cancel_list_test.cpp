// The historic absences and holidays: exactly one row is cancelled, the
// home's refusal of a past record keeps the overlay, and a cancellation
// closes it with ForceRefresh.
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

class CancelListTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().ForceRefresh = false;
    Drive().Open("JumpPage", platform::MakeParams({{"paramData1", ""}}));
  }
  // The tick box of the nth row of a member, at the table's right edge.
  static void TickRow(const std::string& staffName, int nth = 1) { driver::TapOnRow(Drive(), staffName, 1, nth); }
};

TEST_F(CancelListTest, OnlyOneTickedRowIsCancelledWithTheSignedInMember) {
  Drive().Overlay("absenceList");
  Drive().Tap("Cancel Absence");
  EXPECT_TRUE(Drive().Sees("Must Select One Row"));
  Drive().Tap("OK");
  TickRow("Daniel Okafor");
  TickRow("Priya Nair");
  Drive().Tap("Cancel Absence");
  EXPECT_TRUE(Drive().Sees("Must Select One Row")) << "two rows ticked";
  Drive().Tap("OK");
  TickRow("Priya Nair");
  Drive().Tap("Cancel Absence");
  ASSERT_TRUE(Drive().Sees("Cancel Absence?"));
  Drive().Tap("Yes");
  std::string body = PostBody("CancelAbsence2");
  EXPECT_NE(body.find("&AT=A&AI=7005&StaffID=104"), std::string::npos) << body;
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
  EXPECT_TRUE(Home().Query("SELECT 1 FROM Absence WHERE AbsenceID = 7005").empty());
}

TEST_F(CancelListTest, APastRecordOrAFailedReplyKeepsTheOverlayAndItsTicks) {
  struct Case {
    std::string overlay, button, script, alert;
    int status = 200;
  } cases[] = {{"holidayList", "Cancel Holiday", "", "Historic Holiday"},
               {"absenceList", "Cancel Absence", "<html><body>500</body></html>", "Network Connection Error"},
               // A server's failure in plain words is no cancellation either.
               {"absenceList", "Cancel Absence", "Object reference not set", "Network Connection Error", 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overlay + " " + c.script);
    if (!c.script.empty()) Home().Script("CancelAbsence2", {.text = c.script, .status = c.status});
    Drive().Overlay(c.overlay);
    // The holiday of 40 days ago; last week's sickness.
    if (c.overlay == "holidayList")
      TickRow("Daniel Okafor");
    else
      TickRow("Amy Holt", 3);
    Drive().Tap(c.button);
    Drive().Tap("Yes");
    EXPECT_TRUE(Drive().Sees(c.alert));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), c.overlay);
    EXPECT_FALSE(State().ForceRefresh.Truthy());
    ASSERT_TRUE(Drive().Tap("closeWindow.png"));
    Home().ClearScripts();
  }
}

}  // namespace
}  // namespace rota
