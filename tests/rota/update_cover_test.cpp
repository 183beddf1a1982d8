// The cover of an absent shift through the driver, over the administrators'
// day rota: the absence shown, a cover and the flags sent as the home reads
// them (the rota group 0 unless one was chosen), a custom shift and a cover
// not needed, a paid holiday's shift that cannot change, and a cancellation
// asked first and taking the absences that belong with it.
#include <cmath>
#include <optional>

#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

class UpdateCoverTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().CompanyName = "Hollybrook House";
    State().AdminFlag = 1;
    State().ForceRefresh = false;
    driver::SetAsideTheRestOfTheTeam(Home());
  }
  // The day of an absence, from today, and the absent member's name.
  static std::vector<std::string> AbsenceOf(const std::string& id) {
    auto rows = Home().Query(R"(
      SELECT CAST(julianday(s.OnDate) - julianday(date('now', 'localtime')) AS INTEGER), w.Name, s.Shift
      FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID JOIN Staff w ON w.StaffID = s.StaffID
      WHERE a.AbsenceID = )" +
                             id);
    return rows.empty() ? std::vector<std::string>{} : rows[0];
  }
  // Opens the cover over the administrators' rota of the absence's day.
  static void OpenCover(const std::string& id) {
    auto absence = AbsenceOf(id);
    ASSERT_FALSE(absence.empty()) << id;
    OpenFresh("absencesAdmin", platform::MakeParams({{"InitialDate", std::stoi(absence[0])}}));
    Drive().Wait(1600);
    Drive().Overlay("updateCover", platform::MakeParams({{"absenceID", id}}));
    ASSERT_TRUE(Drive().Sees("Person Absent:"));
  }
  static double MiddleY(const std::string& text, int nth = 1) { return driver::MiddleY(Drive(), text, nth); }
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  // The tick box right of its caption (a line may hold two).
  static void TapTickBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  // The last of a text on show: a list's row over the day's rota beneath.
  static bool TapLast(const std::string& text) { return driver::TapLast(Drive(), text); }
  static bool ListOpen() {
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/listTop.png") return true;
    return false;
  }
  static int Shown(const std::string& text) {
    int n = 0;
    for (const auto& t : Drive().Texts()) n += t.text == text;
    return n;
  }
  static driver::Seen Caption(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t;
    return {};
  }
};

TEST_F(UpdateCoverTest, ACoverAndItsFlagsAreSentWithNoGroupUnlessOneIsChosen) {
  auto absence = AbsenceOf("7002");
  ASSERT_FALSE(absence.empty());
  OpenCover("7002");
  EXPECT_NE(PostBody("GetAbsenceDetail").find("&guid=SIT%2dDEMO&AbsenceID=7002"), std::string::npos);
  EXPECT_NE(PostBody("GetActiveStaffListWithRole").find("&A=1"), std::string::npos);
  EXPECT_TRUE(Drive().Sees(absence[1]));
  EXPECT_TRUE(Drive().Sees(CivilDate::Today().AddDays(std::stoi(absence[0])).Text()));
  EXPECT_TRUE(Drive().Sees("Sickness"));
  EXPECT_TRUE(Drive().Sees("Care Team")) << "the home's group is shown";
  EXPECT_TRUE(Drive().Sees(absence[2])) << "the cover starts on the absent shift";

  // The list opens as the finger lifts, under a strip that closes it.
  TapBoxBeside("Covered by:");
  ASSERT_TRUE(ListOpen());
  ASSERT_TRUE(Drive().Tap("listTop.png"));
  EXPECT_FALSE(ListOpen());
  TapBoxBeside("Covered by:");
  int rows = Shown("Priya Nair");
  ASSERT_TRUE(TapLast("Priya Nair (Agency Care Assistant)"));
  TapTickBeside("Cover Unconfirmed?:");
  Drive().Tap("Update Cover");

  std::string body = PostBody("UpdateCoverRecord");
  EXPECT_NE(
      body.find("&guid=SIT%2dDEMO&AbsenceID=7002&S=" + platform::EscapeForServer(absence[2]) + "&C=105&NR=0&UN=1&AG=0"),
      std::string::npos)
      << body;
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Home().Query("SELECT CoverStatus, Unconfirmed, CoverStaffID FROM Absence WHERE AbsenceID = 7002")[0],
            (std::vector<std::string>{"0", "1", "105"}));
  // The day beneath reads itself again: the possible cover now works it.
  EXPECT_FALSE(State().ForceRefresh.Truthy());
  EXPECT_EQ(Shown("Priya Nair"), rows + 1);
}

TEST_F(UpdateCoverTest, ACustomShiftInAnotherGroupWithNoCoverNeeded) {
  // The home's cover of the first day's appointment.
  OpenCover("7003");
  int named = Shown("Priya Nair");
  TapBoxBeside("Shift Details:");
  ASSERT_TRUE(TapLast("Custom Time Range..."));
  // While the time wheel is open no other list opens.
  TapBoxBeside("Rota Group:");
  EXPECT_FALSE(ListOpen());
  ASSERT_TRUE(Drive().Tap("OK"));
  ASSERT_TRUE(Drive().Sees("01:00 - 01:00D"));
  TapBoxBeside("Rota Group:");
  ASSERT_TRUE(TapLast("Kitchen & Management"));
  TapTickBeside("Cover Not Required:");
  EXPECT_EQ(Shown("Priya Nair"), named - 1) << "no cover is needed";
  Drive().Tap("Update Cover");
  std::string body = PostBody("UpdateCoverRecord");
  EXPECT_NE(body.find("&AbsenceID=7003&S=" + platform::EscapeForServer("01:00 - 01:00D") + "&C=0&NR=1&UN=0&AG=2"),
            std::string::npos)
      << body;
  EXPECT_EQ(Home().Query("SELECT CoverStatus, CoverStaffID IS NULL, CoverShift, CoverGroupID FROM Absence "
                         "WHERE AbsenceID = 7003")[0],
            (std::vector<std::string>{"2", "1", "01:00 - 01:00D", "2"}));
}

TEST_F(UpdateCoverTest, APaidHolidaysShiftStaysButItsCoverIsSaved) {
  // The annual leave on the rota, booked as a holiday.
  const std::string id = "7005";
  Home().Query(R"(
    INSERT INTO HolidayBooking (StaffID, StartDate, EndDate, Hours, HolidayYear)
    SELECT s.StaffID, s.OnDate, s.OnDate, 7.5, '2026/27' FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
    WHERE a.AbsenceID = 7005)");
  OpenCover(id);
  EXPECT_TRUE(Drive().Sees("Holiday from " + CivilDate::Today().AddDays(std::stoi(AbsenceOf(id)[0])).Text() + " to " +
                           CivilDate::Today().AddDays(std::stoi(AbsenceOf(id)[0])).Text() + " (7.5 hours)"));
  EXPECT_TRUE(Drive().Sees("Annual Leave"));
  TapBoxBeside("Shift Details:");
  EXPECT_TRUE(SeesAlert("Holiday Shift",
                        "This shift is associated with a member of staffs paid holiday.  You not "
                        "able to modify this shift as the staff member needs to be paid for the "
                        "entire shift."));
  Drive().Tap("OK");
  EXPECT_FALSE(ListOpen());
  TapBoxBeside("Covered by:");
  ASSERT_TRUE(TapLast("Priya Nair (Agency Care Assistant)"));
  Drive().Tap("Update Cover");
  EXPECT_NE(PostBody("UpdateCoverRecord").find("&AbsenceID=" + id + "&S="), std::string::npos);
  EXPECT_NE(PostBody("UpdateCoverRecord").find("&C=105&NR=0&UN=1&AG=0"), std::string::npos)
      << "the home's unconfirmed flag stays ticked: " << PostBody("UpdateCoverRecord");
  EXPECT_EQ(Drive().OverlayName(), "");
}

TEST_F(UpdateCoverTest, ACancellationIsAskedAndTakesTheAbsencesThatBelongWithIt) {
  // Today's sickness runs into the member's next shift, in one record.
  Home().Query(R"(
    INSERT INTO Absence (AbsenceID, ShiftID, ReasonCode, CoverStatus, RecordID)
    SELECT 7901, n.ShiftID, 'SICK', 1, 7001 FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
    JOIN LiveShift n ON n.StaffID = s.StaffID AND n.OnDate > s.OnDate
    WHERE a.AbsenceID = 7001 AND NOT EXISTS (SELECT 1 FROM Absence o WHERE o.ShiftID = n.ShiftID)
    ORDER BY n.OnDate LIMIT 1)");
  ASSERT_FALSE(AbsenceOf("7901").empty());
  OpenCover("7001");
  Drive().Tap("Cancel Absence");
  ASSERT_TRUE(Drive().Sees("Cancel Absence?"));
  Drive().Tap("No");
  EXPECT_EQ(Count("CancelAbsence"), 0u);
  EXPECT_EQ(Drive().OverlayName(), "updateCover");
  Drive().Tap("Cancel Absence");
  Drive().Tap("Yes");
  EXPECT_NE(PostBody("CancelAbsence").find("&guid=SIT%2dDEMO&AbsenceID=7001&StaffID=104"), std::string::npos)
      << PostBody("CancelAbsence");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Home().Query("SELECT 1 FROM Absence WHERE AbsenceID IN (7001, 7901)").empty());
  EXPECT_FALSE(AbsenceOf("7002").empty()) << "another member's absence stays";
}

TEST_F(UpdateCoverTest, AServersFailureKeepsTheFormAndItsValues) {
  struct Case {
    std::string command, button;
  } cases[] = {{"UpdateCoverRecord", "Update Cover"}, {"CancelAbsence", "Cancel Absence"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Home().Script(c.command, {.text = "Object reference not set to an instance of an object.", .status = 500});
    OpenCover("7004");
    TapBoxBeside("Covered by:");
    ASSERT_TRUE(TapLast("Amy Holt (Care Assistant)"));
    Drive().Tap(c.button);
    if (c.command == "CancelAbsence") Drive().Tap("Yes");
    EXPECT_TRUE(Drive().Sees("Network Connection Error"));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), "updateCover");
    EXPECT_TRUE(Drive().Sees("Amy Holt (Care Assistant)"));
    EXPECT_FALSE(State().ForceRefresh.Truthy());
    ASSERT_TRUE(Drive().Tap("closeWindow.png"));
    Home().ClearScripts();
  }
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM Absence WHERE AbsenceID = 7004 AND CoverStaffID = 105")[0][0], "1");
}

TEST_F(UpdateCoverTest, AnAbsenceTheHomeNoLongerHoldsOffersNothingToSave) {
  OpenFresh("absencesAdmin");
  Drive().Wait(1600);
  Drive().Overlay("updateCover", platform::MakeParams({{"absenceID", 424242}}));
  EXPECT_TRUE(Drive().Sees("This absence is no longer on the rota."));
  Drive().Tap("Update Cover");
  Drive().Tap("Cancel Absence");
  EXPECT_EQ(Count("UpdateCoverRecord") + Count("CancelAbsence"), 0u);
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
}

}  // namespace
}  // namespace rota
