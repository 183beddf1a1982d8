// The rota walked as the home uses it, by taps alone: a shift of a rota
// model changed and the model processed into the live rota, which then
// shows it; a member of staff who books the cover of a red row from their
// own rota; and an absence recorded from the jump page, given its cover on
// the day's rota and cancelled from the historic list.
#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

class ShowWalkTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().CompanyName = "Hollybrook House";
    State().AdminFlag = 1;
  }
  static void TapLast(const std::string& text) { EXPECT_TRUE(driver::TapLast(Drive(), text)) << text; }
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
  static double MiddleY(const std::string& text) {
    std::optional<driver::Seen> t = driver::FindText(Drive(), text);
    return t ? t->y + t->h / 2 : -1000;
  }
};

TEST_F(ShowWalkTest, AModelsNewShiftReachesTheLiveRotaOnceProcessed) {
  Drive().Open("Rota");
  const size_t entries = State().BackStructure.size();
  ASSERT_TRUE(Drive().Tap("Hollybrook Main Rota"));
  ASSERT_TRUE(Drive().Tap("Load Model"));
  ASSERT_EQ(Drive().Scene(), "rotaModel");

  // Amy Holt's Saturday of week 1: an early turned into a night.
  ASSERT_TRUE(driver::TapCell(Drive(), "Amy Holt", "Saturday"));
  ASSERT_EQ(Drive().OverlayName(), "rotaUpdateValue");
  ASSERT_TRUE(Drive().Sees("Saturday"));
  TapBoxBeside("New Shift:");
  TapLast("Night 21:00 - 07:30");
  Drive().Tap("Update Value");
  EXPECT_NE(PostBody("UpdateRotaModelShift").find("&CI=6&Sh=Night%2021%3a00%20%2d%2007%3a30"), std::string::npos)
      << PostBody("UpdateRotaModelShift");

  // Processed from the Monday after next: the list of models comes back.
  CivilDate start =
      CivilDate::FromText(Home().Query("SELECT strftime('%d/%m/%Y', date('now', 'localtime', 'weekday 1', "
                                       "'+7 days'))")[0][0])
          .value();
  Drive().Tap("Images/rotaProcessModel.png");
  TapBoxBeside("Select Start Date:");
  ASSERT_TRUE(Drive().Tap("Monday " + start.Text()));
  Drive().Tap("Process Model");
  Drive().Tap("Yes");
  ASSERT_EQ(Drive().Scene(), "Rota");
  EXPECT_EQ(Count("ProcessModel"), 1u);
  // The list comes back in the place it had: the back arrow leads to the
  // screen that opened it, not to the list again.
  EXPECT_EQ(State().BackStructure.size(), entries);

  // The live rota of that Saturday has Amy on the night.
  for (int days : {5}) {
    SCOPED_TRACE(days);
    int fromToday = start.AddDays(days).DaysSince(CivilDate::Today());
    OpenFresh("absencesAdmin", platform::MakeParams({{"InitialDate", fromToday}}));
    Drive().Wait(1600);
    double amy = MiddleY("Amy Holt");
    ASSERT_GT(amy, 0);
    bool night = false;
    for (const auto& t : Drive().Texts())
      night |= t.text.find("Night 21:00 - 07:30") != std::string::npos && std::abs(t.y + t.h / 2 - amy) < 12;
    EXPECT_TRUE(night) << "Amy's row shows the night";
  }
}

TEST_F(ShowWalkTest, AMemberBooksTheCoverOfARedRowFromTheirOwnRota) {
  // A day of the coming week on which Helen Marsh does not work, with an
  // uncovered absence on it.
  auto free = Home().Query(R"(
    SELECT s.ShiftID, CAST(julianday(s.OnDate) - julianday(date('now', 'localtime')) AS INTEGER), st.Name
    FROM LiveShift s JOIN Staff st ON st.StaffID = s.StaffID
    WHERE s.GroupID = 1 AND s.OnDate > date('now', 'localtime') AND s.OnDate <= date('now', 'localtime', '+7 days')
      AND NOT EXISTS (SELECT 1 FROM LiveShift h WHERE h.OnDate = s.OnDate AND h.StaffID = 104)
      AND NOT EXISTS (SELECT 1 FROM Absence a WHERE a.ShiftID = s.ShiftID)
    ORDER BY s.OnDate, s.ShiftID LIMIT 1)");
  ASSERT_FALSE(free.empty());
  Home().Query("INSERT INTO Absence (AbsenceID, ShiftID, ReasonCode, CoverStatus) VALUES (7900, " + free[0][0] +
               ", 'SICK', 1)");
  int fromToday = std::stoi(free[0][1]);
  const std::string absent = free[0][2];

  State().AdminFlag = 0;
  Drive().Open("rota_StaffView");
  ASSERT_TRUE(Drive().Tap(CivilDate::Today().AddDays(fromToday).Format("%A %d/%m/%Y")));
  ASSERT_EQ(Drive().Scene(), "absences");
  Drive().Wait(1600);
  ASSERT_TRUE(Drive().Tap(absent));
  ASSERT_TRUE(Drive().Sees("Cover this Shift?"));
  Drive().Tap("Yes");
  EXPECT_NE(PostBody("Absences_AutoBookCover").find("&AbsenceID=7900&StaffID=104"), std::string::npos)
      << PostBody("Absences_AutoBookCover");
  EXPECT_TRUE(Drive().Sees("Cover Booked"));
  Drive().Tap("OK");
  EXPECT_EQ(Home().Query("SELECT CoverStatus, CoverStaffID FROM Absence WHERE AbsenceID = 7900")[0],
            (std::vector<std::string>{"2", "104"}));
  EXPECT_TRUE(Drive().Sees("Helen Marsh")) << "the day's rota shows who covers";
}

TEST_F(ShowWalkTest, AnAbsenceRecordedFromTheJumpPageGetsItsCoverAndIsCancelledFromTheHistoricList) {
  driver::SetAsideTheRestOfTheTeam(Home());
  // Tomorrow, or today on a month's last day, so that the wheel moves by
  // one row: a care shift of the first team with no absence.
  CivilDate day = CivilDate::Today().AddDays(1);
  if (day.month != CivilDate::Today().month) day = CivilDate::Today();
  auto free = Home().Query(R"(
    SELECT st.Name || ' (' || st.Role || ')', st.Name FROM LiveShift s JOIN Staff st ON st.StaffID = s.StaffID
    WHERE s.GroupID = 1 AND st.StaffID IN (101, 102) AND s.OnDate = ')" +
                           day.Format("%Y-%m-%d") + R"('
      AND NOT EXISTS (SELECT 1 FROM Absence a WHERE a.ShiftID = s.ShiftID)
    ORDER BY s.StaffID LIMIT 1)");
  ASSERT_FALSE(free.empty());
  const std::string member = free[0][0], name = free[0][1];

  // The jump page's row opens the form.
  Drive().Open("JumpPage", platform::MakeParams({{"paramData1", "RecordAbsence"}}));
  ASSERT_EQ(Drive().OverlayName(), "recordAbsence");
  TapBoxBeside("Staff Member:");
  ASSERT_TRUE(Drive().Tap(member));
  TapBoxBeside("Reason Code:");
  ASSERT_TRUE(Drive().Tap("Compassionate Leave"));
  for (const char* caption : {"Start Date:", "End Date:"}) {
    if (day == CivilDate::Today()) break;
    TapBoxBeside(caption);
    ASSERT_TRUE(Drive().Tap(std::to_string(day.day)));
    Drive().Wait(400);  // the row turns to the band
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
  ASSERT_TRUE(Drive().Type("Family funeral"));
  ASSERT_TRUE(Drive().Tap("OK"));
  Drive().Tap("Record Absence");
  ASSERT_EQ(Drive().OverlayName(), "");
  auto absence = Home().Query(
      "SELECT a.AbsenceID FROM Absence a JOIN AbsenceRecord r ON r.RecordID = a.RecordID "
      "WHERE r.ReasonCode = 'COMP' AND r.Description = 'Family funeral'");
  ASSERT_EQ(absence.size(), 1u);
  const std::string id = absence[0][0];

  // The day's rota shows the shift needing cover; its cover is set.
  Drive().Open("absencesAdmin", platform::MakeParams({{"InitialDate", day.DaysSince(CivilDate::Today())}}));
  Drive().Wait(1600);
  ASSERT_TRUE(Drive().Sees(name));
  auto rowsOf = [](const std::string& who) {
    int n = 0;
    for (const auto& t : Drive().Texts()) n += t.text == who;
    return n;
  };
  int priya = rowsOf("Priya Nair");
  Drive().Overlay("updateCover", platform::MakeParams({{"absenceID", id}}));
  ASSERT_TRUE(Drive().Sees("Compassionate Leave"));
  TapBoxBeside("Covered by:");
  ASSERT_TRUE(Drive().Tap("Priya Nair (Agency Care Assistant)"));
  Drive().Tap("Update Cover");
  ASSERT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(rowsOf("Priya Nair"), priya + 1) << "the day shows the cover";
  EXPECT_EQ(Home().Query("SELECT CoverStatus, CoverStaffID FROM Absence WHERE AbsenceID = " + id)[0],
            (std::vector<std::string>{"2", "105"}));

  // The historic list cancels it.
  Drive().Open("JumpPage", platform::MakeParams({{"paramData1", "HistoricAbsences"}}));
  ASSERT_EQ(Drive().OverlayName(), "absenceList");
  driver::TapOnRow(Drive(), "Compassionate Leave");
  Drive().Tap("Cancel Absence");
  Drive().Tap("Yes");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Home().Query("SELECT 1 FROM Absence WHERE AbsenceID = " + id).empty());
}

}  // namespace
}  // namespace rota
