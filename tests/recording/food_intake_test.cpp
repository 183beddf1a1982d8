// One resident's food intake through the driver: the week's matrix with
// its single tick, and a day's meals with adding through the entry overlay
// and removing with its question.
#include <gtest/gtest.h>

#include "recording/food_intake_rules.h"
#include "tests/recording/food_fixture.h"

namespace recording {
namespace {

class FoodWeek : public FoodTest {
 protected:
  void OpenWeek() {
    Open("foodIntake", platform::MakeParams({{"ClientID", 8007},
                                             {"ClientName", "Edith Carr"},
                                             {"ClientSex", "Female"},
                                             {"Source", "Normal"},
                                             {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), "foodIntake");
  }
  void OpenDay(int daysBack) {
    Open("foodIntake2",
         platform::MakeParams({{"mcid", 8007}, {"RunDate", Today(daysBack)}, {"ClientName", "Edith Carr"}}));
    ASSERT_EQ(drive_->Scene(), "foodIntake2");
  }
  std::string DayShown() const {
    auto p = core::State().BackStructure.back().params;
    return platform::Field(p, "RunDate").Text();
  }
};

TEST_F(FoodWeek, TheFirstDayIsTickedAndContinueOpensTheTickedDay) {
  OpenWeek();
  EXPECT_TRUE(drive_->Sees("Record Foods Intake for Edith Carr"));
  EXPECT_EQ(drive_->Home()->RequestsFor("FoodIntakeMatrix").at(0).Param(1), "8007");
  drive_->Tap("Continue >>");
  ASSERT_EQ(drive_->Scene(), "foodIntake2");
  EXPECT_EQ(DayShown(), Today());
  EXPECT_TRUE(drive_->Sees("Food Intake for Edith Carr for the " + LongDay(Today())));

  // Back, a tap on another day, and that day opens.
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  ASSERT_EQ(drive_->Scene(), "foodIntake");
  ASSERT_TRUE(drive_->Tap(Today(2)));
  drive_->Tap("Continue >>");
  EXPECT_EQ(DayShown(), Today(2));
  EXPECT_TRUE(drive_->Sees("Beef stew, dumplings"));
}

TEST_F(FoodWeek, UntickingTheOnlyTickedDayLeavesNoneToOpen) {
  OpenWeek();
  ASSERT_TRUE(driver::TapOnRow(*drive_, Today(), -1));  // the day's tick box, at the row's end
  drive_->Tap("Continue >>");
  CloseAlert("No Date Selected");
  EXPECT_EQ(drive_->Scene(), "foodIntake");
  // A box turned on ticks its day alone.
  ASSERT_TRUE(driver::TapOnRow(*drive_, Today(1), -1));
  ASSERT_TRUE(driver::TapOnRow(*drive_, Today(3), -1));
  drive_->Tap("Continue >>");
  EXPECT_EQ(DayShown(), Today(3));
}

TEST_F(FoodWeek, AddingOnADayReloadsItWhenTheEntryCloses) {
  OpenDay(0);
  drive_->Tap("Add Record");
  ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  auto before = OpenList(kResident);  // she is the only one to choose
  EXPECT_FALSE(drive_->Sees("Walter Fenn"));
  TapListRow("Edith Carr", before);
  Choose(kMealType, "Lunch");
  drive_->Tap("Update");
  drive_->Tap("No");
  drive_->Tap("Close");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetFoodIntakeDetail").size(), 2u);
  EXPECT_TRUE(drive_->Sees("Shepherd's pie, carrots & peas"));

  // Closed again with nothing saved, the day is still read again.
  drive_->Tap("Add Record");
  drive_->Tap("Close");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetFoodIntakeDetail").size(), 3u);
}

TEST_F(FoodWeek, RemovingAMealAsksFirstAndTakesItsNoteAway) {
  OpenDay(1);
  drive_->Tap("Remove Record");
  CloseAlert("No Record Selected");
  ASSERT_TRUE(driver::TapOnRow(*drive_, "Lunch", -1));  // the meal's tick box, at the row's end
  drive_->Tap("Remove Record");
  ASSERT_TRUE(drive_->Sees("Remove Food Entry Record?"));
  drive_->Tap("No");
  EXPECT_TRUE(drive_->Home()->RequestsFor("RemoveFoodIntake").empty());

  // The tick stayed: asked again, "Yes" removes lunch.
  drive_->Tap("Remove Record");
  drive_->Tap("Yes");
  auto removed = drive_->Home()->RequestsFor("RemoveFoodIntake");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].Param(1), "101");
  EXPECT_FALSE(drive_->Sees("Fish pie, peas"));
  EXPECT_EQ(Meals("7", Today(1)).size(), 2u);
  drive_->Tap("Remove Record");  // nothing is ticked after the reload
  CloseAlert("No Record Selected");
}

TEST_F(FoodWeek, ARemovedMealsNoteLeavesTheHandover) {
  // A meal recorded here files a note; removing the meal removes the note.
  OpenDay(0);
  drive_->Tap("Add Record");
  Choose(kMealType, "Breakfast");
  drive_->Tap("Update");
  drive_->Tap("Yes");
  drive_->Tap("Close");
  const std::string note = "Breakfast: Porridge with honey, tea\r\nAll eaten.";
  ASSERT_EQ(NotesOf(note), "1");
  ASSERT_TRUE(driver::TapOnRow(*drive_, "Breakfast", -1, 2));  // the second breakfast, newest
  drive_->Tap("Remove Record");
  drive_->Tap("Yes");
  EXPECT_EQ(NotesOf(note), "0");
}

TEST_F(FoodWeek, RefusedRepliesLeaveTheHeaderWorking) {
  struct Case {
    const char* scene;
    const char* command;
    const char* reply;
    const char* alert;
  } cases[] = {{"foodIntake", "FoodIntakeMatrix", "User Not Active", "Account Not Active"},
               {"foodIntake2", "GetFoodIntakeDetail", "User Not Active", "Account Not Active"},
               {"foodIntake2", "RemoveFoodIntake", "FAILED", "unknown Error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(c.command, {.text = c.reply});
    if (std::string(c.scene) == "foodIntake") {
      OpenWeek();
      CloseAlert(c.alert);
      drive_->Tap("Continue >>");
      CloseAlert("No Date Selected");
    } else if (std::string(c.command) == "RemoveFoodIntake") {
      OpenDay(1);
      ASSERT_TRUE(driver::TapOnRow(*drive_, "Breakfast", -1));
      drive_->Tap("Remove Record");
      drive_->Tap("Yes");
      CloseAlert(c.alert);
      EXPECT_TRUE(drive_->Sees("Toast and marmalade, tea"));
    } else {
      OpenDay(1);
      CloseAlert(c.alert);
    }
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    ASSERT_TRUE(drive_->Tap("backIcon.png"));
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
}

}  // namespace
}  // namespace recording
