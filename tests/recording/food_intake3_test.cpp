// Every resident's food intake of a day, through the driver: the seven
// days, the preselected resident, the overlays it opens and what it reloads
// when they end, and the day overview's deleting.
#include <gtest/gtest.h>

#include "core/toolkit/named_dropdowns.h"
#include "tests/recording/food_fixture.h"

namespace recording {
namespace {

// Drives the screen of all residents' meals for one day against the demo home, and judges it
// mostly by the requests it makes. Each test opens the screen through OpenAllResidents, which
// reads the matrix once, then counts further GetFoodIntakeMatrix2 requests to see when the screen
// reads it again. Two overlays open on top, the entry and the day overview, and a change made in
// either reaches the matrix by a reload after the entry closes. The day picked and the resident
// selected on the screen carry over into both overlays.
class FoodDay : public FoodTest {
 protected:
  // Reads the day from the newest matrix request, so the screen must have asked at least once
  // before this is called: back() on an empty list is undefined.
  std::string LastMatrixDay() const { return drive_->Home()->RequestsFor("GetFoodIntakeMatrix2").back().Param(1); }
  size_t MatrixLoads() const { return drive_->Home()->RequestsFor("GetFoodIntakeMatrix2").size(); }
  // Has the demo home's database write the day as the list shows it, with a two-digit day, the
  // English month name and the year, in local time. A daysBack of 3 becomes the modifier "-3
  // days". The text must match a row of the list exactly or the tap fails.
  void PickDay(int daysBack) {
    ASSERT_TRUE(driver::TapField(*drive_, "Date:"));
    std::string text = drive_->Home()
                           ->Query(
                               "SELECT strftime('%d', d) || ' ' || CASE strftime('%m', d) WHEN '01' THEN 'January' "
                               "WHEN '02' THEN 'February' WHEN '03' THEN 'March' WHEN '04' THEN 'April' WHEN '05' "
                               "THEN 'May' WHEN '06' THEN 'June' WHEN '07' THEN 'July' WHEN '08' THEN 'August' "
                               "WHEN '09' THEN 'September' WHEN '10' THEN 'October' WHEN '11' THEN 'November' "
                               "ELSE 'December' END || ' ' || strftime('%Y', d) FROM (SELECT date('now', "
                               "'localtime', ?1) AS d)",
                               {"-" + std::to_string(daysBack) + " days"})
                           .at(0)
                           .at(0);
    ASSERT_TRUE(drive_->Tap(text)) << text;
  }
};

TEST_F(FoodDay, TheNavigatorsResidentIsSelectedAndAddRecordOpensTheEntryForThemToday) {
  OpenAllResidents();
  auto loads = drive_->Home()->RequestsFor("GetFoodIntakeMatrix2");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].Param(1), Today());
  EXPECT_EQ(loads[0].Param(2), "101");
  // The parameters go by position: the day, the staff index 101 that the saves also send, then -1.
  EXPECT_EQ(loads[0].Param(3), "-1");
  EXPECT_TRUE(drive_->Sees("Edith Carr"));

  drive_->Tap("Add Record");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
  EXPECT_TRUE(drive_->Sees("Add/Edit Food Intake - " + Today()));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  // Every listed resident can be chosen there.
  Choose(kResident, "Norman Abernethy");
  // The list's value is not the plain client id but 8000 plus it: 8031 here, as Edith Carr, client
  // 7, is 8007.
  EXPECT_EQ(core::GetListValue("ClientList").Text(), "8031");
}

TEST_F(FoodDay, WithoutAResidentNothingIsSelectedUntilARowIsTapped) {
  OpenAllResidents(false);
  drive_->Tap("Add Record");
  CloseAlert("No Resident Selected");
  drive_->Tap("View Details");
  CloseAlert("No Resident Selected");
  EXPECT_EQ(drive_->OverlayName(), "");
  // The alerts hold navigation while they are up. A flag left set after closing them would leave
  // the screen stuck, so it is checked before the row is tapped.
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  ASSERT_TRUE(drive_->Tap("Stanley Achebe"));
  drive_->Tap("View Details");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverview");
  EXPECT_TRUE(drive_->Sees("View Meal Choice for Stanley Achebe - " + Today()));
}

TEST_F(FoodDay, AnotherDayIsAskedForAfterAPauseAndTheSelectionStartsAgain) {
  OpenAllResidents();
  ASSERT_TRUE(drive_->Tap("Stanley Achebe"));
  PickDay(3);
  // A new day is a fresh matrix request, and its reply rebuilds the selection. Stanley Achebe was
  // tapped before the change, so Edith Carr in the entry below proves that the tap was dropped.
  EXPECT_EQ(LastMatrixDay(), Today(3));
  // Back to the navigator's resident: the entry opens for Edith on that day.
  drive_->Tap("Add Record");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
  EXPECT_TRUE(drive_->Sees("Add/Edit Food Intake - " + Today(3)));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
}

TEST_F(FoodDay, ClosingTheEntryReloadsOnlyAfterASave) {
  OpenAllResidents();
  drive_->Tap("Add Record");
  drive_->Tap("Close");
  EXPECT_EQ(MatrixLoads(), 1u);

  drive_->Tap("Add Record");
  Choose(kMealType, "Dinner");
  drive_->Tap("Update");
  // Answers the question whether to use the meal again. The entry stays open after either answer,
  // so it still has to be closed before the matrix can reload.
  drive_->Tap("Yes");
  drive_->Tap("Close");
  EXPECT_EQ(MatrixLoads(), 2u);
  EXPECT_EQ(LastMatrixDay(), Today());
  // The save raised this to 1. The reload sets it back to 0, or the next plain close would read
  // the matrix again.
  EXPECT_EQ(core::State().RecordsChanged.Number(), 0);
  // Edith's total has moved with her dinner: 3 for breakfast, 4 for all of it.
  EXPECT_TRUE(drive_->Sees("7"));
}

TEST_F(FoodDay, DeletingInTheOverviewThenAddingReloadsWhenTheEntryCloses) {
  OpenAllResidents();
  PickDay(1);
  drive_->Tap("View Details");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverview");
  EXPECT_TRUE(drive_->Sees("Toast and marmalade, tea"));
  drive_->Tap("Delete");  // nothing highlighted: nothing happens
  EXPECT_TRUE(drive_->Home()->RequestsFor("RemoveFoodIntake").empty());

  ASSERT_TRUE(drive_->Tap("Breakfast"));  // the first meal; the matrix's heading lies under the cover
  drive_->Tap("Delete");
  auto removed = drive_->Home()->RequestsFor("RemoveFoodIntake");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].Param(1), "101");
  EXPECT_FALSE(drive_->Sees("Toast and marmalade, tea"));
  // The day began with three meals, so two left means that the delete took one and no more.
  EXPECT_EQ(Meals("7", Today(1)).size(), 2u);
  drive_->Tap("Delete");  // the list came back with nothing highlighted
  EXPECT_EQ(drive_->Home()->RequestsFor("RemoveFoodIntake").size(), 1u);

  // Counted after the delete, so the checks below see just the loads caused by moving from the
  // overview to the entry and by closing it. Nothing is saved in the entry: the delete alone must
  // bring the reload.
  size_t before = MatrixLoads();
  drive_->Tap("Add Record");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
  EXPECT_TRUE(drive_->Sees("Add/Edit Food Intake - " + Today(1)));
  EXPECT_EQ(MatrixLoads(), before);  // not between the two overlays
  drive_->Tap("Close");
  EXPECT_EQ(MatrixLoads(), before + 1);  // the deleted meal leaves the matrix
  EXPECT_EQ(LastMatrixDay(), Today(1));
}

TEST_F(FoodDay, RefusedOrEmptyRepliesLeaveAScreenThatCanBeLeft) {
  struct Case {
    const char* command;
    const char* reply;
    const char* alert;
  } cases[] = {{"GetFoodIntakeMatrix2", "User Not Active", "Account Not Active"},
               {"GetFoodIntakeMatrix2", "", "No Active Residents"},
               {"RemoveFoodIntake", "FAILED", "unknown Error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.reply);
    // Replies scripted for the case before must go first: the RemoveFoodIntake case needs a real
    // matrix and a real list of meals to reach its delete.
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(c.command, {.text = c.reply});
    OpenAllResidents();
    // The matrix cases fail while the screen opens, so their alert is already up. This one fails
    // at the tap on Delete, and the overview must survive it and still close with Cancel.
    if (std::string(c.command) == "RemoveFoodIntake") {
      drive_->Tap("View Details");
      ASSERT_TRUE(drive_->Tap("Breakfast"));
      drive_->Tap("Delete");
      CloseAlert(c.alert);
      EXPECT_EQ(drive_->OverlayName(), "foodIntakeOverview");
      drive_->Tap("Cancel");
      EXPECT_EQ(drive_->OverlayName(), "");
    } else {
      CloseAlert(c.alert);
    }
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    ASSERT_TRUE(drive_->Tap("backIcon.png"));
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
}

}  // namespace
}  // namespace recording
