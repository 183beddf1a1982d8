// The rota walked as the home uses it, by taps alone: a shift of a rota
// model changed and the model processed into the live rota, which then
// shows it; and a member of staff who books the cover of a red row from
// their own rota.
#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"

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
  static void TapLast(const std::string& text) {
    std::optional<driver::Seen> last;
    for (const auto& t : Drive().Texts())
      if (t.text == text) last = t;
    ASSERT_TRUE(last) << text;
    Drive().TapAt(last->x + last->w / 2, last->y + last->h / 2);
  }
  static void TapBoxBeside(const std::string& caption) {
    for (const auto& t : Drive().Texts())
      if (t.text == caption) return Drive().TapAt(520, t.y + t.h / 2);
    FAIL() << "no " << caption;
  }
  static double MiddleY(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y + t.h / 2;
    return -1000;
  }
};

TEST_F(ShowWalkTest, AModelsNewShiftReachesTheLiveRotaOnceProcessed) {
  Drive().Open("Rota");
  ASSERT_TRUE(Drive().Tap("Hollybrook Main Rota"));
  ASSERT_TRUE(Drive().Tap("Load Model"));
  ASSERT_EQ(Drive().Scene(), "rotaModel");

  // Amy Holt's Saturday of week 1: an early turned into a night.
  Drive().TapAt(948, 337);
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

}  // namespace
}  // namespace rota
