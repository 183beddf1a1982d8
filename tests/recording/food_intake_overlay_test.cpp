// The meal entry overlay through the driver, opened as a carer opens it
// from every resident's day: the exact save and what the home keeps, the
// menu choice prefill, the slider and the result list, the checks, and a
// failed save that can be tried again.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"
#include "tests/recording/food_fixture.h"

namespace recording {
namespace {

// Drives the meal entry overlay from opening to save and checks three things side by side: what it
// shows, the exact post it sends and what the demo home then keeps. OpenEntry goes through the all
// residents screen with Edith Carr preselected, so each test that uses it starts with her, today's
// date and the slider at 100. Choosing a meal type asks for her menu choice and overwrites the
// description, so tests that type their own food do it after that choice. Update runs the checks,
// posts, and on success offers the meal for another resident.
class FoodEntry : public FoodTest {
 protected:
  void OpenEntry() {
    OpenAllResidents();
    drive_->Tap("Add Record");
    ASSERT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
    ASSERT_TRUE(drive_->Sees("Add/Edit Food Intake - " + Today()));
  }
  // Reads the multi-line text whose number GetMultiLineMax gives, so it holds as long as the
  // description is that one.
  std::string Description() const { return core::GetMultiLineText(core::GetMultiLineMax()); }
};

TEST_F(FoodEntry, AMealIsSavedFieldForFieldAndCanBeUsedAgainForAnotherResident) {
  OpenEntry();
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_EQ(ResultShown(), "All eaten");
  EXPECT_TRUE(ShowsPlate(5));

  // Her menu choice for lunch fills the description in.
  Choose(kMealType, "Lunch");
  auto choice = drive_->Home()->RequestsFor("GetMealChoice");
  ASSERT_EQ(choice.size(), 1u);
  EXPECT_EQ(choice[0].Param(1), "8007");
  EXPECT_EQ(choice[0].Param(2), Today());
  EXPECT_EQ(choice[0].Param(3), "3");
  EXPECT_EQ(Description(), "Shepherd's pie, carrots & peas");

  const std::string food = "Pie & peas = half + gravy\r\nZoë's crème brûlée";
  ASSERT_TRUE(drive_->Tap("EditButtonSmall.png"));
  // Typing adds to what the editor holds, so the menu choice filled in for lunch has to be emptied
  // first.
  core::MultiLineEditorBox().SetText("");
  ASSERT_TRUE(drive_->Type(food));
  ASSERT_TRUE(drive_->Tap("OK"));
  // The drag ends at y = 585 - 150 * 50 / 100 = 510, halfway up the slider.
  SlideTo(100, 50);  // settles on 60: the fourth result
  EXPECT_EQ(ResultShown(), "Half eaten");
  EXPECT_TRUE(ShowsPlate(3));

  drive_->Tap("Update");
  auto posts = Posts("AddFoodIntake");
  ASSERT_EQ(posts.size(), 1u);
  // The whole body is compared, so field order and escaping count as well as the values. Position
  // 3 of the slider has become result id 14, and EditRecord goes out with a bare minus sign.
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&MCID=8007&Food=" + platform::EscapeForServer(food) +
                          "&MealTypeID=3&MealResultID=14&RunDate=" + platform::EscapeForServer(Today()) +
                          "&EditRecord=-1");
  EXPECT_EQ(drive_->Home()->RequestsFor("AddFoodIntake").at(0).Field("Food"), food);
  EXPECT_EQ(Meals("7", Today()).back(), (std::vector<std::string>{"Lunch", food, "Half eaten"}));
  EXPECT_EQ(NotesOf("Lunch: " + food + "\r\nHalf eaten."), "1");
  // The screen below reads this when the entry closes, to decide whether to load its matrix again.
  EXPECT_EQ(core::State().RecordsChanged.Number(), 1);

  // The same meal for Arthur Bellamy, who sat at her table.
  ASSERT_TRUE(drive_->Sees("Use Meal Again"));
  drive_->Tap("Yes");
  EXPECT_EQ(drive_->OverlayName(), "foodIntakeOverlay");
  Choose(kResident, "Arthur Bellamy");
  drive_->Tap("Update");
  // Only the resident was changed. The meal type, food and result must come from the first save,
  // or the checks would stop this post.
  ASSERT_EQ(Posts("AddFoodIntake").size(), 2u);
  EXPECT_EQ(drive_->Home()->RequestsFor("AddFoodIntake").at(1).Field("MCID"), "8019");
  EXPECT_EQ(Meals("19", Today()).back(), (std::vector<std::string>{"Lunch", food, "Half eaten"}));

  // "No" empties the description for the next meal.
  drive_->Tap("No");
  EXPECT_EQ(Description(), "");
}

TEST_F(FoodEntry, TheSliderSettlesOnTheNearestOfSixPositionsAndTheListMovesIt) {
  OpenEntry();
  // The order of the cases matters: each drag has to start where the one before left the handle.
  // 50 settles on 60, where the second case starts; 10 settles on 20, where the third does. The
  // -30 case lets go 45 below the slider's bottom end and still rests on 0.
  struct Case {
    double from, to;
    int position;
    const char* result;
  } cases[] = {{100, 50, 3, "Half eaten"}, {60, 10, 1, "A few mouthfuls"}, {20, 9, 0, "None eaten"},
               {0, 100, 5, "All eaten"},   {100, -30, 0, "None eaten"},    {0, 71, 4, "Three quarters eaten"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    SlideTo(c.from, c.to);
    EXPECT_EQ(ResultShown(), c.result);
    EXPECT_TRUE(ShowsPlate(c.position));
  }
  // The third result row moves the slider to 40: a drag from there starts
  // where the handle now is.
  Choose(kResult, "A quarter eaten");
  EXPECT_TRUE(ShowsPlate(2));
  // 62 / 20 = 3.1, so the handle settles on position 3.
  SlideTo(40, 62);
  EXPECT_EQ(ResultShown(), "Half eaten");
}

TEST_F(FoodEntry, ChecksComeBeforeAnyPostAndAnEmptyMenuChoiceClearsTheDescription) {
  OpenEntry();
  drive_->Tap("Update");
  CloseAlert("No Meal Type Selected");
  ASSERT_TRUE(drive_->Tap("EditButtonSmall.png"));
  ASSERT_TRUE(drive_->Type("Soup"));
  ASSERT_TRUE(drive_->Tap("OK"));
  // No menu choice for supper: what was typed goes.
  Choose(kMealType, "Supper");
  EXPECT_EQ(Description(), "");
  ASSERT_TRUE(drive_->Tap("EditButtonSmall.png"));
  ASSERT_TRUE(drive_->Type("Soup"));  // four letters
  ASSERT_TRUE(drive_->Tap("OK"));
  drive_->Tap("Update");
  CloseAlert("No Food Detail Entered");
  EXPECT_TRUE(Posts("AddFoodIntake").empty());
  ASSERT_TRUE(drive_->Tap("EditButtonSmall.png"));
  // Joins the "Soup" still in the editor to make "Soups", and five letters are enough to pass the
  // check.
  ASSERT_TRUE(drive_->Type("s"));
  ASSERT_TRUE(drive_->Tap("OK"));
  drive_->Tap("Update");
  ASSERT_EQ(Posts("AddFoodIntake").size(), 1u);
  EXPECT_EQ(drive_->Home()->RequestsFor("AddFoodIntake").at(0).Field("Food"), "Soups");
}

TEST_F(FoodEntry, AShortResultListLeavesTheTopPositionsWithoutAResult) {
  // Three rows fill positions 0 to 2. The slider starts at 100, which is position 5, so no row
  // answers to it and Update is refused until the slider comes down. At 20 it is position 1, the
  // row with id 14.
  drive_->Home()->Script("MealResultList", {.text = "11¬None eaten|14¬Half eaten|16¬All eaten"});
  OpenEntry();
  EXPECT_EQ(ResultShown(), "");
  Choose(kMealType, "Breakfast");
  drive_->Tap("Update");
  CloseAlert("No Meal Result Selected");
  SlideTo(100, 20);  // the second row
  EXPECT_EQ(ResultShown(), "Half eaten");
  EXPECT_TRUE(Posts("AddFoodIntake").empty());
}

TEST_F(FoodEntry, AFailedSaveKeepsTheEntryForAnotherTry) {
  // The refusal is given once, so the second Update reaches the demo home's own handling and is
  // stored.
  drive_->Home()->Script("AddFoodIntake", {.text = "ERROR: try later", .times = 1});
  OpenEntry();
  Choose(kMealType, "Breakfast");
  EXPECT_EQ(Description(), "Porridge with honey, tea");
  drive_->Tap("Update");
  CloseAlert("unknown Error");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_EQ(core::State().RecordsChanged.Number(), 0);
  drive_->Tap("Update");
  auto posts = Posts("AddFoodIntake");
  ASSERT_EQ(posts.size(), 2u);
  // Equal bodies show that the failed save changed nothing in the entry, neither the food nor the
  // chosen rows.
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(Meals("7", Today()).back(),
            (std::vector<std::string>{"Breakfast", "Porridge with honey, tea", "All eaten"}));
}

TEST_F(FoodEntry, ARefusedListLeavesTheOverlayClosable) {
  drive_->Home()->Script("MealTypeList", {.text = "User Not Active"});
  OpenEntry();
  CloseAlert("Account Not Active");
  // The lists are asked for one after the other, and a refusal of the first ends the loading
  // there.
  EXPECT_TRUE(drive_->Home()->RequestsFor("MealResultList").empty());
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  drive_->Tap("Close");
  EXPECT_EQ(drive_->OverlayName(), "");
}

TEST_F(FoodEntry, NothingLeavesTheEntryBeforeItsListsHaveCome) {
  OpenAllResidents();
  drive_->Home()->Script("MealTypeList", {.lateMs = 3000, .times = 1});
  // With settling on, the driver would wait the late reply out. Off, the test can look in after
  // 1000 ms and again after 1500 ms, both before the 3000 ms are up.
  drive_->SetSettling(false);
  ASSERT_TRUE(drive_->Tap("Add Record"));
  drive_->Wait(1000);
  EXPECT_TRUE(core::State().HaltNav.Truthy());
  drive_->Tap("Close");
  drive_->Wait(500);
  EXPECT_EQ(drive_->OverlayName(), "foodIntakeOverlay") << "the entry stays while its lists are on their way";
  drive_->SetSettling(true);
  // Takes the total wait to 5500 ms, well past the late reply, so the lists are in and navigation
  // is free again.
  drive_->Wait(4000);
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_EQ(ResultShown(), "All eaten");
  drive_->Tap("Close");
  EXPECT_EQ(drive_->OverlayName(), "");
}

}  // namespace
}  // namespace recording
