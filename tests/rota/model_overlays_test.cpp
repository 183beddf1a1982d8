// The rota model's small forms over the model week: a new row, a week
// copied over others and a cell's shift, each posted on the portal and,
// once the home has taken it, closing with ForceRefresh for the week beneath
// to be read again.
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Amy Holt's row of week 2 of the main model, and its Wednesday.
constexpr const char* kAmysWeek2 = "2";

// The forms are opened straight over JumpPage, without the model editor beneath. Nothing there
// takes ForceRefresh, so a test can read the flag after a form closes, and has to reset it itself
// before checking it again.
class ModelOverlaysTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    // The names tapped stand on the first page of the staff list.
    driver::SetAsideTheRestOfTheTeam(Home());
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().ForceRefresh = false;
    Drive().Open("JumpPage", platform::MakeParams({{"paramData1", ""}}));
  }
  // Days count from 1 for Monday and pick the column: Cell("2", 3) reads D3, the Wednesday of row
  // 2. A missing row gives "(no row)", which keeps it apart from a cell that is there but empty.
  static std::string Cell(const std::string& pkIndex, int day) {
    auto rows = Home().Query("SELECT D" + std::to_string(day) + " FROM RotaModelRow WHERE pkIndex = " + pkIndex);
    return rows.empty() ? "(no row)" : rows[0][0];
  }
  // The caption-less box of a form's row: a tap inside its left half.
  static void TapBoxBeside(const std::string& caption) { driver::TapField(Drive(), caption); }
};

TEST_F(ModelOverlaysTest, ARowIsAddedForTheLastMemberPickedAndOnlyOnceOneIsPicked) {
  Home().Query("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES ('Nights & Weekends', date('now'))");
  // The model is new and has no rows, so a row found in week 3 afterwards can only be the one
  // added here.
  Drive().Overlay("addRotaModelRow", platform::MakeParams({{"ModelName", "Nights & Weekends"}, {"RotaWeek", 3}}));
  Drive().Tap("Add Row");
  EXPECT_TRUE(SeesAlert("No Staff Member Selected", "You have to pick at least one member of staff."));
  Drive().Tap("OK");
  EXPECT_EQ(Count("AddRotaModelRow"), 0u);

  TapBoxBeside("Select Staff Member:");
  ASSERT_TRUE(Drive().Tap("Daniel Okafor (Senior Carer)"));
  // The pick above closed the list. This touch opens it again and the next one closes it, without
  // losing the form.
  TapBoxBeside("Select Staff Member:");
  TapBoxBeside("Select Staff Member:");
  EXPECT_FALSE(Drive().Sees("Amy Holt (Care Assistant)")) << "a second touch closes the list";
  TapBoxBeside("Select Staff Member:");
  ASSERT_TRUE(Drive().Tap("Priya Nair (Agency Care Assistant)"));
  // The box holds one member: picking Priya Nair replaces Daniel Okafor and does not add to him.
  EXPECT_FALSE(Drive().Sees("Daniel Okafor (Senior Carer)"));
  Drive().Tap("Add Row");

  // Sh carries the staff number, 105 for Priya Nair, and rn the week the form was opened for.
  EXPECT_NE(PostBody("AddRotaModelRow").find("&nm=Nights%20%26%20Weekends&rn=3&Sh=105"), std::string::npos)
      << PostBody("AddRotaModelRow");
  // Comparing the whole result also shows that the first pick, 102, got no row.
  EXPECT_EQ(Home().Query("SELECT StaffID FROM RotaModelRow WHERE ModelName = 'Nights & Weekends' AND Week = 3"),
            (demo::Rows{{"105"}}));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
}

TEST_F(ModelOverlaysTest, AWeekIsCopiedOverTheWeekLastMeantOrOverEveryOther) {
  // The taps are made in order before "Continue", and sentWeek is what Sh must then hold: a week's
  // number, or 0 for all the other weeks.
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    const char* sentWeek;
  } cases[] = {
      {"all other weeks at once", {}, "0"},
      {"one week", {"Replace a Specific Week", "box", "Rotal Week 4"}, "4"},
      {"one week, then all again", {"Replace a Specific Week", "box", "Rotal Week 4", "Replace All Other Weeks"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests of the case before are dropped, so the body read below belongs to this one.
    Home().ClearRequests();
    Drive().Overlay("copyRotaModelWeek",
                    platform::MakeParams({{"ModelName", "Hollybrook Main Rota"}, {"RotaWeek", 2}}));
    ASSERT_TRUE(Drive().Sees("Copy Rota Model Week 2 To ..."));
    for (const char* tap : c.taps) {
      // "box" is a marker and not a text on the screen, since the week box is found through its
      // caption. The std::string makes this compare characters; two plain pointers would compare
      // addresses.
      if (std::string(tap) == "box") {
        TapBoxBeside("Select Week:");
        // The week shown is never offered.
        EXPECT_TRUE(Drive().Sees("Rotal Week 1") && Drive().Sees("Rotal Week 3"));
        EXPECT_FALSE(Drive().Sees("Rotal Week 2"));
      } else {
        ASSERT_TRUE(Drive().Tap(tap)) << tap;
      }
    }
    Drive().Tap("Continue");
    ASSERT_TRUE(SeesAlert("Confirm Week Copy", "Are you sure you want to complete this copy?"));
    Drive().Tap("Yes");
    // In the third case week 4 was picked and then given up, and the 0 sent shows that the pick no
    // longer counts.
    EXPECT_NE(PostBody("CopyRotaWeek").find("&RI=Hollybrook%20Main%20Rota&CI=2&Sh=" + std::string(c.sentWeek)),
              std::string::npos)
        << PostBody("CopyRotaWeek");
    EXPECT_EQ(Drive().OverlayName(), "");
    EXPECT_TRUE(State().ForceRefresh.Truthy());
    // Without this reset the next case would find the flag already true and prove nothing.
    State().ForceRefresh = false;
  }
  // Week 2 now stands in every week: Amy's Monday is a late in all four.
  EXPECT_EQ(Home().Query("SELECT DISTINCT D1 FROM RotaModelRow WHERE ModelName = 'Hollybrook Main Rota' "
                         "AND StaffID = 101"),
            (demo::Rows{{"Late 14:00 - 21:30"}}));
}

TEST_F(ModelOverlaysTest, ASpecificWeekMustBeChosenAndNoStillAsksAgain) {
  Drive().Overlay("copyRotaModelWeek", platform::MakeParams({{"ModelName", "Hollybrook Main Rota"}, {"RotaWeek", 1}}));
  Drive().Tap("Replace a Specific Week");
  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("Need to Select a Week", "You need to select a week to replace."));
  Drive().Tap("OK");
  // Going back to all weeks lifts the need for a week, so "Continue" now reaches the question
  // instead of the alert.
  Drive().Tap("Replace All Other Weeks");
  Drive().Tap("Continue");
  Drive().Tap("No");
  // Neither the missing week nor the "No" posted a copy.
  EXPECT_EQ(Count("CopyRotaWeek"), 0u);
  EXPECT_EQ(Drive().OverlayName(), "copyRotaModelWeek");
}

// These are the values the form is opened with for Amy's Wednesday in week 2. colID 3 is the same
// day number that Cell uses for D3. CurrentShift is fixed text, so it stays "Long Day" here even
// after a test has changed the cell.
platform::Params CellOf(const std::string& pkIndex) {
  return platform::MakeParams({{"StaffIndex", 101},
                               {"StaffMember", "Amy Holt"},
                               {"RotaWeek", 2},
                               {"WeekDay", "Wednesday"},
                               {"CurrentShift", "Long Day 07:00 - 19:30"},
                               {"pkIndex", pkIndex},
                               {"colID", 3}});
}

TEST_F(ModelOverlaysTest, ACellTakesANamedShiftACustomRangeOrNothing) {
  // The reply is percent-escaped as a whole. %C2%AC is the sign that parts a shift's value from
  // its caption, and the bar parts one shift from the next. The ampersand and the plus are in the
  // name because a form post would change both if they were sent bare.
  Home().Script("GetPortalShifts",
                {.text = "Custom%C2%ACCustom Time Range...|Sleep%C2%ACSleep-in %26 Wake %2B1 22:00 - 07:00"});
  Drive().Overlay("rotaUpdateValue", CellOf(kAmysWeek2));
  for (const char* shown : {"Amy Holt", "Wednesday", "Long Day 07:00 - 19:30"}) EXPECT_TRUE(Drive().Sees(shown));

  TapBoxBeside("New Shift:");
  ASSERT_TRUE(Drive().Tap("Sleep-in & Wake +1 22:00 - 07:00"));
  Drive().Tap("Update Value");
  // The column is read back from the home, so the text has gone through unescaping, the list, the
  // post and the store.
  EXPECT_EQ(Cell(kAmysWeek2, 3), "Sleep-in & Wake +1 22:00 - 07:00") << "escaped on the way, whole on arrival";
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());

  // The first row opens the wheel and is never taken itself; the wheel on
  // its first entries gives the first hour and indicator.
  Home().ClearScripts();
  // The script is cleared first, so this opening gets the home's usual shifts again, the early one
  // among them.
  Drive().Overlay("rotaUpdateValue", CellOf(kAmysWeek2));
  TapBoxBeside("New Shift:");
  ASSERT_TRUE(Drive().Tap("Custom Time Range..."));
  // Choosing the first row puts the wheel up in place of the list, and its caption is not left in
  // the box as a shift.
  EXPECT_FALSE(Drive().Sees("Custom Time Range..."));
  TapBoxBeside("New Shift:");
  EXPECT_FALSE(Drive().Sees("Early 07:00 - 14:30")) << "a touch on the box while the wheel is open only closes it";
  TapBoxBeside("New Shift:");
  ASSERT_TRUE(Drive().Tap("Custom Time Range..."));
  // Accepting the wheel unturned gives 01:00 at both ends, with D as the indicator.
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("01:00 - 01:00D"));
  Drive().Tap("Update Value");
  EXPECT_EQ(Cell(kAmysWeek2, 3), "01:00 - 01:00D");

  // Straight away, or after "Clear": the cell is emptied.
  Drive().Overlay("rotaUpdateValue", CellOf(kAmysWeek2));
  Drive().Tap("Update Value");
  // The text searched for stops at Sh=, so the cell read on the next line is what shows that
  // nothing followed it.
  EXPECT_NE(PostBody("UpdateRotaModelShift").find("&RI=2&CI=3&Sh="), std::string::npos);
  EXPECT_EQ(Cell(kAmysWeek2, 3), "");
}

TEST_F(ModelOverlaysTest, AFailedListOrARefusedChangeKeepsTheFormAndItsClose) {
  // The indicators are refused: the chain stops and the form is not built.
  Home().Script("GetPortalShiftIndicators", {.text = "User Not Active"});
  Drive().Overlay("rotaUpdateValue", CellOf(kAmysWeek2));
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("New Shift:"));
  // Both marks must be down after the refusal, or the page would still count as busy.
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  // An empty shift is a valid order to clear the cell, as the test before this one shows, so the
  // button must post nothing while no form stands behind it.
  Drive().Tap("Update Value");
  EXPECT_EQ(Count("UpdateRotaModelShift"), 0u) << "an unbuilt form clears no cell";
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // Left in place, the refusal would stop the next opening as well.
  Home().ClearScripts();

  // A change the home does not confirm: the alert, and the choice stays.
  Home().Script("UpdateRotaModelShift", {.text = "Row locked"});
  Drive().Overlay("rotaUpdateValue", CellOf(kAmysWeek2));
  TapBoxBeside("New Shift:");
  Drive().Tap("Night 21:00 - 07:30");
  Drive().Tap("Update Value");
  EXPECT_TRUE(SeesAlert("Error Saving Processing", "There was a processing error.  Please contact support."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "rotaUpdateValue");
  EXPECT_TRUE(Drive().Sees("Night 21:00 - 07:30"));
  EXPECT_FALSE(State().ForceRefresh.Truthy());
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_FALSE(State().ForceRefresh.Truthy()) << "the close cross hands nothing back";
  // The cell still has its first shift, so neither the refused change nor the close touched it.
  EXPECT_EQ(Cell(kAmysWeek2, 3), "Long Day 07:00 - 19:30");
}

TEST_F(ModelOverlaysTest, AModelIsProcessedIntoTheLiveRotaFromTheStartChosen) {
  // A model of its own, so that its shifts are told from the main model's.
  Home().Query("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES ('Nights Only', date('now'))");
  // One row in week 1 with two days filled: D1 is the Monday and D3 the Wednesday, which must land
  // on the start date and two days after it.
  Home().Query(
      "INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, D1, D3) "
      "VALUES ('Nights Only', 1, 1, 102, 'Night 21:00 - 07:30', '01:00 - 01:00D')");
  Drive().Overlay("processRotaModel", platform::MakeParams({{"ModelName", "Nights Only"}}));
  EXPECT_TRUE(Drive().Sees("Process Rota Model Nights Only To Live..."));
  // Without a start date the alert comes before the question, and nothing is asked or sent.
  Drive().Tap("Process Model");
  EXPECT_TRUE(SeesAlert("Need to Select a Start Date", "You need to select a date to start this rota."));
  Drive().Tap("OK");

  // 'weekday 1' moves forward to the next Monday, or stays if today is one, and a week is then
  // added. From a Wednesday that is 5 + 7 = 12 days ahead, from a Monday 7. The first column is
  // written as the list shows it, the second as the home stores dates.
  auto monday = Home().Query(
      "SELECT strftime('%d/%m/%Y', date('now', 'localtime', 'weekday 1', '+7 days')), "
      "date('now', 'localtime', 'weekday 1', '+7 days')");
  TapBoxBeside("Select Start Date:");
  ASSERT_TRUE(Drive().Tap("Monday " + monday[0][0]));
  EXPECT_TRUE(Drive().Sees(monday[0][0])) << "the box shows the date sent";
  Drive().Tap("Process Model");
  ASSERT_TRUE(SeesAlert("Process Model", "Are you sure you want to process this model into live?"));
  Drive().Tap("Yes");
  // The day is the first two characters of the date and the slash is sent as %2f, so a date
  // beginning 09/ is looked for as &CI=09%2f.
  EXPECT_NE(PostBody("ProcessModel").find("&RI=Nights%20Only&CI=" + monday[0][0].substr(0, 2) + "%2f"),
            std::string::npos)
      << PostBody("ProcessModel");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(State().ForceRefresh.Truthy());
  // The query names no member, so this single row also shows that no other live shift is left on
  // that Monday.
  EXPECT_EQ(Home().Query("SELECT StaffID, Shift FROM LiveShift WHERE OnDate = ?1", {monday[0][1]}),
            (demo::Rows{{"102", "Night 21:00 - 07:30"}}));
  EXPECT_EQ(Home().Query("SELECT Shift FROM LiveShift WHERE OnDate = date(?1, '+2 days')", {monday[0][1]}),
            (demo::Rows{{"01:00 - 01:00D"}}));
}

}  // namespace
}  // namespace rota
