// The rota model editor: a week of a model for one rota group, the names
// kept level with the grid, the pause before a week is read, and the
// overlays it opens from a cell, a name, a heading and its buttons.
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

constexpr const char* kModel = "Hollybrook Main Rota";
// Where the grid's rows and columns stand: the name column's middle, the
// centre of the Monday column and the centre of the first data row.
constexpr double kNameX = 130, kMondayX = 308, kDayWidth = 128, kFirstRowY = 287, kRowStep = 50;

class ModelEditorTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().CompanyName = "Hollybrook House";
    State().ForceRefresh = false;
    State().OverlayShow = false;
  }
  static void OpenModel() { Drive().Open("rotaModel", platform::MakeParams({{"ModelName", kModel}})); }
  static double CellX(int day) { return kMondayX + kDayWidth * (day - 1); }
  static double RowY(int row) { return kFirstRowY + kRowStep * (row - 1); }
  static std::optional<driver::Seen> Find(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t;
    return std::nullopt;
  }
  // The last text of its words drawn: the form's own over the grid's.
  static void TapLast(const std::string& text) { EXPECT_TRUE(driver::TapLast(Drive(), text)) << text; }
  // The text whose box holds the point.
  static std::string TextAt(double x, double y) {
    for (const auto& t : Drive().Texts())
      if (x >= t.x && x <= t.x + t.w && y >= t.y && y <= t.y + t.h) return t.text;
    return "";
  }
  static double MiddleY(const std::string& text) {
    auto t = Find(text);
    return t ? t->y + t->h / 2 : -1000;
  }
};

TEST_F(ModelEditorTest, TheFirstGroupsFirstWeekShowsItsShiftsAndFigures) {
  OpenModel();
  std::vector<std::string> loads;
  for (const std::string& c : Commands())
    if (c.starts_with("GetRota")) loads.push_back(c);
  EXPECT_EQ(loads, (std::vector<std::string>{"GetRotaModelGroups", "GetRotaWeekDays", "GetRotaModel"}));
  EXPECT_NE(PostBody("GetRotaModel").find("&nm=Hollybrook%20Main%20Rota&rn=1&ag=1"), std::string::npos)
      << PostBody("GetRotaModel");
  for (const char* shown : {"Hollybrook House - Manage Rota Model: Hollybrook Main Rota", "Care Team", "Staff Member",
                            "Monday", "Daniel Okafor", "Amy Holt", "Priya Nair", "Staff on Shift", "3 on"})
    EXPECT_TRUE(Drive().Sees(shown)) << shown;
  EXPECT_FALSE(Drive().Sees("Marta Kowalczyk")) << "the kitchen is another group";
  // Amy's first week: two earlies, two long days, a late and an early
  // (55 hours) in every week of the model, against a contract of 37.5.
  // The days and the figures scroll sideways from the totals row.
  Drive().Drag(900, RowY(4), 300, RowY(4));
  for (const char* figure : {"55.00", "37.50", "17.50"}) EXPECT_TRUE(Drive().Sees(figure)) << figure;
  for (int i = 0; i < 2; ++i) Drive().Drag(900, RowY(4), 300, RowY(4));
  for (const char* figure : {"£629.20", "£2726.53", "£32718.40"}) EXPECT_TRUE(Drive().Sees(figure)) << figure;
  EXPECT_TRUE(Drive().Sees("Amy Holt")) << "the names stand still";
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(ModelEditorTest, QuickStepsReadTheWeekOnceWhenTheyStop) {
  OpenModel();
  Home().ClearRequests();
  for (int i = 0; i < 3; ++i) Drive().TapAndWatch("->", 200);
  EXPECT_TRUE(Drive().Sees("4")) << "the week shows at once";
  EXPECT_EQ(Count("GetRotaModel"), 0u);
  // At week 4 a further step changes nothing, and the load still comes.
  Drive().TapAndWatch("->", 200);
  EXPECT_TRUE(Drive().Sees("4"));
  // The last press that moved lies 460 ms back: the 200 ms watched after it,
  // the fourth press's 60 ms and the 200 ms watched after that.
  Advance(900);
  EXPECT_EQ(Count("GetRotaModel"), 0u) << "1360 ms after the last press that moved";
  Drive().Settle();
  ASSERT_EQ(Count("GetRotaModel"), 1u);
  EXPECT_NE(PostBody("GetRotaModel").find("&rn=4&ag=1"), std::string::npos);

  // Another group keeps the week and reads it for the group.
  ASSERT_TRUE(driver::TapField(Drive(), "Active Rota Group:"));
  ASSERT_TRUE(Drive().Tap("Kitchen & Management"));
  EXPECT_NE(PostBody("GetRotaModel").find("&rn=4&ag=2"), std::string::npos) << PostBody("GetRotaModel");
  EXPECT_TRUE(Drive().Sees("Marta Kowalczyk"));
  EXPECT_FALSE(Drive().Sees("Amy Holt"));

  // The copy opened while a step waits is for the week shown.
  Drive().TapAndWatch("<-", 200);
  Drive().Tap("Images/rotaCopyWeek.png");
  EXPECT_EQ(Drive().OverlayName(), "copyRotaModelWeek");
  EXPECT_TRUE(Drive().Sees("Copy Rota Model Week 3 To ..."));
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));

  // Week 1 is the first: a step back from it waits for nothing.
  Drive().Tap("<-");
  Drive().Tap("<-");
  size_t loads = Count("GetRotaModel");
  Drive().TapAndWatch("<-", 200);
  Drive().Settle();
  EXPECT_EQ(Count("GetRotaModel"), loads);
  EXPECT_TRUE(Drive().Sees("1"));
}

TEST_F(ModelEditorTest, ACellsNewShiftIsReadBackAndReadOnlyCellsOpenNothing) {
  OpenModel();
  // Amy Holt's Wednesday of week 1.
  ASSERT_TRUE(driver::TapCell(Drive(), "Amy Holt", "Wednesday"));
  ASSERT_EQ(Drive().OverlayName(), "rotaUpdateValue");
  for (const char* shown : {"Amy Holt", "Wednesday", "Long Day 07:00 - 19:30"}) EXPECT_TRUE(Drive().Sees(shown));
  driver::TapField(Drive(), "New Shift:");
  TapLast("Night 21:00 - 07:30");
  Drive().Tap("Update Value");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().ForceRefresh.Truthy()) << "the editor took the refresh";
  EXPECT_EQ(Count("GetRotaModel"), 2u);
  EXPECT_EQ(driver::TextInCell(Drive(), "Amy Holt", "Wednesday"), "Night 21:00 - 07:30");

  // The totals row is read only: its cells open nothing, its name does.
  ASSERT_FALSE(driver::TextInCell(Drive(), "Staff on Shift", "Wednesday").empty()) << "the totals row's cell";
  driver::TapCell(Drive(), "Staff on Shift", "Wednesday");
  EXPECT_EQ(Drive().OverlayName(), "");
  ASSERT_TRUE(Drive().Tap("Staff on Shift"));
  EXPECT_EQ(Drive().OverlayName(), "rotaUpdateStaff");
  EXPECT_NE(PostBody("GetStaffRotaDetails").find("&SI=%2d1"), std::string::npos) << PostBody("GetStaffRotaDetails");
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Count("GetRotaModel"), 2u) << "a close hands nothing back";

  // A day heading opens the day's analysis for its column.
  ASSERT_TRUE(Drive().Tap("Friday"));
  EXPECT_EQ(Drive().OverlayName(), "rotaModelDayAnalysis");
  EXPECT_TRUE(Drive().Sees("Friday, Rota Week 1"));
}

TEST_F(ModelEditorTest, OnlyAProcessedModelLeadsBackToTheList) {
  OpenModel();
  Drive().Tap("Images/rotaProcessModel.png");
  ASSERT_EQ(Drive().OverlayName(), "processRotaModel");
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().Scene(), "rotaModel");

  // Another overlay in between clears the processing mark.
  Drive().Tap("Images/rotaProcessModel.png");
  driver::TapField(Drive(), "Select Start Date:");
  auto monday = Home().Query("SELECT strftime('%d/%m/%Y', date('now', 'localtime', 'weekday 1'))");
  ASSERT_TRUE(Drive().Tap("Monday " + monday[0][0]));
  Drive().Tap("Process Model");
  Drive().Tap("Yes");
  EXPECT_EQ(Drive().Scene(), "Rota");
  EXPECT_FALSE(State().ForceRefresh.Truthy());
  EXPECT_TRUE(Drive().Sees(kModel));
}

TEST_F(ModelEditorTest, TheNamesAndTheGridStayLevelWhicheverIsScrolled) {
  for (int i = 0; i < 12; ++i)
    Home().Query(
        "INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, D1) "
        "VALUES ('Hollybrook Main Rota', 1, 1, 101, 'Early 07:00 - 14:30')");
  OpenModel();
  EXPECT_FALSE(Drive().Sees("Staff on Shift")) << "below the list's foot";
  // The names pulled up: the totals row comes into sight beside its counts.
  Drive().Drag(kNameX, 620, kNameX, 260);
  double names = MiddleY("Staff on Shift"), counts = MiddleY("15 on");
  EXPECT_LT(names, 650);
  EXPECT_NEAR(names, counts, 1);
  // The grid pulled down from the totals row: the names follow it back.
  Drive().Drag(CellX(3), names, CellX(3), names + 300);
  EXPECT_NEAR(MiddleY("Staff on Shift"), MiddleY("15 on"), 1);
  EXPECT_GT(MiddleY("Staff on Shift"), names + 100);
  // Pulled past the top, both rest at the top.
  for (int i = 0; i < 3; ++i) Drive().Drag(kNameX, 300, kNameX, 640);
  EXPECT_NEAR(MiddleY("Daniel Okafor"), RowY(1), 2);
  EXPECT_EQ(TextAt(CellX(1), RowY(1)), "Long Day 07:00 - 19:30");
}

TEST_F(ModelEditorTest, AnEmptyOrRefusedWeekLeavesTheHeadingsAndAWayOff) {
  struct Case {
    const char* name;
    const char* reply;
    const char* alert;
  } cases[] = {{"empty", "", nullptr},
               {"refused", "User Not Active", "Account Not Active"},
               {"web page", "<html><body>Server Error</body></html>", "Network Connection Error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Home().Script("GetRotaModel", {.text = c.reply});
    OpenFresh("rotaModel", platform::MakeParams({{"ModelName", kModel}}));
    if (c.alert) {
      EXPECT_TRUE(SeesAlert(c.alert));
      Drive().Tap("OK");
    }
    EXPECT_TRUE(Drive().Sees("Staff Member") && Drive().Sees("Monday"));
    EXPECT_FALSE(Drive().Sees("Amy Holt"));
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(State().NetworkCallOn.Truthy());
    Home().ClearScripts();
  }
  // The header still leads away.
  ASSERT_TRUE(Drive().Tap("Home"));
  EXPECT_NE(Drive().Scene(), "rotaModel");
}

}  // namespace
}  // namespace rota
