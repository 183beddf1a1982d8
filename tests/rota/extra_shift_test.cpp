// The extra shift through the driver: owner and shift required, a custom
// time range sent escaped with no cover and no group, the day on the
// month-name wheel, and a server's failure that keeps the form.
#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Each test starts with the form already open over JumpPage, so its first tap lands on the form
// itself. The base class's SetUp runs first, because the home, the state and the driver used after
// it belong to that fixture.
class ExtraShiftTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    driver::SetAsideTheRestOfTheTeam(Home());
    // The state is filled in before the page and the form are opened, since the form's first
    // request already carries part of it.
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
    // Cleared here so that a true value at a test's end can only have come from the form.
    State().ForceRefresh = false;
    Drive().Open("JumpPage", platform::MakeParams({{"paramData1", ""}}));
    Drive().Overlay("addShift");
    // A fatal failure in SetUp makes the test framework skip the test body, so no test taps at a
    // form that did not open.
    ASSERT_TRUE(Drive().Sees("Shift Details:"));
  }
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
};

TEST_F(ExtraShiftTest, ACustomRangeIsAddedWithNoCoverAndNoGroup) {
  // The staff list was asked for while SetUp opened the form; its A=1 is the AdminFlag set there.
  EXPECT_NE(PostBody("GetActiveStaffListWithRole").find("&A=1"), std::string::npos);
  // With both choices missing the owner's alert comes first; the shift's is reached once an owner
  // is picked.
  Drive().Tap("Add Extra Shift");
  EXPECT_TRUE(Drive().Sees("No Shift Owner Selected"));
  Drive().Tap("OK");
  TapBoxBeside("Shift Owner:");
  ASSERT_TRUE(Drive().Tap("Amy Holt (Care Assistant)"));
  Drive().Tap("Add Extra Shift");
  EXPECT_TRUE(Drive().Sees("No Shift Selected"));
  Drive().Tap("OK");
  TapBoxBeside("Shift Details:");
  ASSERT_TRUE(Drive().Tap("Custom Time Range..."));
  // The wheel is accepted unturned, so both ends stand on their first entry and give 01:00 -
  // 01:00D.
  Drive().Tap("OK");
  ASSERT_TRUE(Drive().Sees("01:00 - 01:00D"));
  Drive().Tap("Add Extra Shift");
  std::string today = CivilDate::Today().Format("%d/%m/%Y");
  std::string body = PostBody("AddShift");
  // The fields are matched as one run, so their order counts too. 101 is Amy Holt, St is today
  // because the day was never changed, and the zeros in Co and Rg stand for no cover and no group.
  EXPECT_NE(body.find("&O=101&St=" + platform::EscapeForServer(today) +
                      "&Sh=" + platform::EscapeForServer("01:00 - 01:00D") + "&Co=0&Rg=0"),
            std::string::npos)
      << body;
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
  // The zero posted for the cover is stored as NULL, not as a member numbered 0.
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM ExtraShift WHERE OwnerID = 101 AND CoverID IS NULL")[0][0], "1");
}

TEST_F(ExtraShiftTest, AServersFailureKeepsTheFormAndAnyOtherWordsAreDone) {
  struct Case {
    std::string text;
    int status;
    bool closes;
  } cases[] = {{"Object reference not set to an instance of an object.", 500, false}, {"OK then", 200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The failed case leaves its form open and the next case carries on in it; a form is opened
    // here only when none is showing.
    if (Drive().OverlayName().empty()) Drive().Overlay("addShift");
    Home().Script("AddShift", {.text = c.text, .status = c.status});
    TapBoxBeside("Shift Owner:");
    ASSERT_TRUE(Drive().Tap("Daniel Okafor (Senior Carer)"));
    TapBoxBeside("Shift Details:");
    ASSERT_TRUE(Drive().Tap("Early 07:00 - 14:30"));
    Drive().Tap("Add Extra Shift");
    EXPECT_EQ(Drive().Sees("Network Connection Error"), !c.closes);
    if (!c.closes) Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName().empty(), c.closes);
    // This relies on the failing case coming first: nothing in the loop resets ForceRefresh, so
    // after a success it would still be true.
    EXPECT_EQ(State().ForceRefresh.Truthy(), c.closes);
    Home().ClearScripts();
  }
}

}  // namespace
}  // namespace rota
