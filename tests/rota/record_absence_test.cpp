// Recording an absence through the driver: from the jump page's row, with
// every field sent escaped in the home's order; a member and a day named by
// the opener; the home's refusal of the dates and a server's failure, which
// keep the form; and a failed list, which leaves a form that can be closed.
#include <cmath>
#include <utility>

#include "core/toolkit/day_stepper.h"
#include "core/toolkit/multiline_edits.h"
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

class RecordAbsenceTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
    State().ForceRefresh = false;
    driver::SetAsideTheRestOfTheTeam(Home());
  }
  static void OpenFromTheJumpPage() {
    OpenFresh("JumpPage", platform::MakeParams({{"paramData1", "RecordAbsence"}}));
    ASSERT_EQ(Drive().OverlayName(), "recordAbsence");
    ASSERT_TRUE(Drive().Sees("Doctors Note?:"));
  }
  static double MiddleY(const std::string& text) { return driver::MiddleY(Drive(), text); }
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  // The tick box on a caption's line.
  static void TapTickBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  static void Fill(const std::string& member, const std::string& reason) {
    TapBoxBeside("Staff Member:");
    ASSERT_TRUE(Drive().Tap(member));
    TapBoxBeside("Reason Code:");
    ASSERT_TRUE(Drive().Tap(reason));
  }
  // Two days running in today's month, one of them today: today and
  // tomorrow, or on a month's last day yesterday and today.
  static std::pair<CivilDate, CivilDate> TwoDays() {
    CivilDate today = CivilDate::Today(), tomorrow = today.AddDays(1);
    if (tomorrow.month == today.month) return {today, tomorrow};
    return {today.AddDays(-1), today};
  }
  // Sets a date field to a day next to the one it shows by tapping that
  // day's row on the wheel, as a finger does, and "OK".
  static void SetDate(const std::string& caption, const CivilDate& day) {
    TapBoxBeside(caption);
    ASSERT_TRUE(Drive().Tap(std::to_string(day.day)));
    Drive().Wait(400);  // the row turns to the band
    ASSERT_TRUE(Drive().Tap("OK"));
  }
};

TEST_F(RecordAbsenceTest, AnAbsenceFromTheJumpPageIsRecordedWithEveryFieldEscaped) {
  OpenFromTheJumpPage();
  EXPECT_NE(PostBody("GetActiveStaffListWithRole").find("&guid=SIT%2dDEMO&A=0"), std::string::npos)
      << PostBody("GetActiveStaffListWithRole");
  auto [first, second] = TwoDays();
  EXPECT_TRUE(Drive().Sees(CivilDate::Today().Text()));
  Drive().Tap("Record Absence");
  EXPECT_TRUE(SeesAlert("No Staff Member Selected", "You have not selected staff member to mark as absence."));
  Drive().Tap("OK");
  TapBoxBeside("Staff Member:");
  ASSERT_TRUE(Drive().Tap("Daniel Okafor (Senior Carer)"));
  Drive().Tap("Record Absence");
  EXPECT_TRUE(SeesAlert("No Reason Selected", "You have not selected a reason for the absence."));
  Drive().Tap("OK");
  TapBoxBeside("Reason Code:");
  ASSERT_TRUE(Drive().Tap("Sickness"));
  // While a date wheel is open no list opens; the date field closes it.
  TapBoxBeside("End Date:");
  TapBoxBeside("Staff Member:");
  EXPECT_FALSE(Drive().Sees("Amy Holt (Care Assistant)"));
  TapBoxBeside("End Date:");
  EXPECT_FALSE(Drive().Sees("December"));
  if (first < CivilDate::Today())
    SetDate("Start Date:", first);
  else
    SetDate("End Date:", second);
  EXPECT_TRUE(Drive().Sees(first.Text()));
  EXPECT_TRUE(Drive().Sees(second.Text()));
  ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
  ASSERT_TRUE(Drive().Type("Flu & fever = off\nback on Friday"));
  ASSERT_TRUE(Drive().Tap("OK"));
  TapTickBeside("Doctors Note?:");
  Drive().Tap("Record Absence");

  std::string body = PostBody("ProcessAbsence");
  EXPECT_NE(body.find("&guid=SIT%2dDEMO&S=102&R=SICK&St=" + platform::EscapeForServer(first.Text()) +
                      "&Et=" + platform::EscapeForServer(second.Text()) +
                      "&D=" + platform::EscapeForServer("Flu & fever = off\nback on Friday") + "&Dn=1"),
            std::string::npos)
      << body;
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
  auto record = Home().Query(
      "SELECT StaffID, ReasonCode, Description, DoctorsNote FROM AbsenceRecord ORDER BY RecordID DESC LIMIT 1");
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record[0], (std::vector<std::string>{"102", "SICK", "Flu & fever = off\nback on Friday", "1"}));
}

TEST_F(RecordAbsenceTest, AMemberNamedByTheOpenerIsShownOnlyWhenTheHomeListsThem) {
  CivilDate inThreeDays = CivilDate::Today().AddDays(3);
  struct Case {
    platform::Value staffid;
    std::string shown, date;
  } cases[] = {{102, "Daniel Okafor (Senior Carer)", inThreeDays.Text()},
               {"102", "Daniel Okafor (Senior Carer)", inThreeDays.Text()},
               // Nobody the home lists: nobody is chosen, the day is still the opener's.
               {999, "", inThreeDays.Text()},
               {"someone", "", CivilDate::Today().Text()},
               {0, "", CivilDate::Today().Text()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.staffid.Text());
    OpenFresh("JumpPage", platform::MakeParams({{"paramData1", ""}}));
    Drive().Overlay("recordAbsence", platform::MakeParams({{"staffid", c.staffid},
                                                           {"rundate", static_cast<double>(inThreeDays.NoonTime())}}));
    ASSERT_TRUE(Drive().Sees("Doctors Note?:"));
    EXPECT_EQ(Drive().Sees("Daniel Okafor (Senior Carer)"), !c.shown.empty());
    // Both days start on the opener's day when it named a member, and on
    // today otherwise.
    int dates = 0;
    for (const auto& t : Drive().Texts()) dates += t.text == c.date;
    EXPECT_EQ(dates, 2);
    if (c.shown.empty()) {
      Drive().Tap("Record Absence");
      EXPECT_TRUE(Drive().Sees("No Staff Member Selected"));
      Drive().Tap("OK");
    }
    ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  }
  EXPECT_EQ(Count("ProcessAbsence"), 0u);
}

TEST_F(RecordAbsenceTest, RefusedDatesAndAServersFailureKeepTheFormAndOtherWordsAreDone) {
  struct Case {
    std::string text;
    int status;
    std::string alert;
  } cases[] = {{"Dates Not Correct", 200, "Dates  Not Valid"},
               {"Object reference not set to an instance of an object.", 500, "Network Connection Error"},
               {"<html><body>Server Error</body></html>", 200, "Network Connection Error"},
               {"Saved", 200, ""}};
  OpenFromTheJumpPage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (Drive().OverlayName().empty()) OpenFromTheJumpPage();
    Home().Script("ProcessAbsence", {.text = c.text, .status = c.status});
    Fill("Amy Holt (Care Assistant)", "Training");
    Drive().Tap("Record Absence");
    EXPECT_EQ(Count("ProcessAbsence"), 1u);
    if (!c.alert.empty()) {
      EXPECT_TRUE(Drive().Sees(c.alert));
      Drive().Tap("OK");
      EXPECT_EQ(Drive().OverlayName(), "recordAbsence");
      EXPECT_TRUE(Drive().Sees("Amy Holt (Care Assistant)")) << "what was entered stays";
      EXPECT_TRUE(Drive().Sees("Training"));
      EXPECT_FALSE(State().ForceRefresh.Truthy());
    } else {
      EXPECT_EQ(Drive().OverlayName(), "");
      EXPECT_TRUE(State().ForceRefresh.Truthy());
    }
    Home().ClearScripts();
    Home().ClearRequests();
  }
}

TEST_F(RecordAbsenceTest, AFailedListLeavesAnUnbuiltFormThatCloses) {
  Home().Script("GetAbsenceReasons", {.text = "User Not Active"});
  OpenFresh("JumpPage", platform::MakeParams({{"paramData1", "RecordAbsence"}}));
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Staff Member:"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Record Absence");
  EXPECT_TRUE(Drive().Sees("No Staff Member Selected"));
  Drive().Tap("OK");
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("ProcessAbsence"), 0u);
}

}  // namespace
}  // namespace rota
