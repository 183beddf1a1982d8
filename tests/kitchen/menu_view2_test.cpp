// A resident's meal choice: the meal type picker (one type ticked at most,
// who changed the choice last), and the choice by date, which keeps a served
// choice as it is and saves nothing until the shown date has loaded.
#include <cmath>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/page.h"

namespace kitchen {
using namespace core;
namespace {

class MealTypes : public KitchenTest {};

TEST_F(MealTypes, OneTypeIsTickedAtMostAndLeadsOnWithTheResident) {
  Home().Script("GetMealTypesForResident", {.text = "1¬Breakfast¬Amy Holt¬05/01/2026 08:10|"
                                                    "2¬Lunch¬The System¬hidden one|"
                                                    "5¬Dinner¬DONOTSHOW¬hidden two",
                                            .times = 0});
  launcher::StandIn next("menuView2");
  OpenFresh("mealType", platform::MakeParams({{"ClientID", 15}, {"ClientName", "Ivy Marchetti"}}));
  EXPECT_EQ(Home().RequestsFor("GetMealTypesForResident").back().Param(1), "15");
  EXPECT_TRUE(Drive().Sees("Select a Meal Type for Ivy Marchetti"));
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  EXPECT_TRUE(Drive().Sees("Never")) << "a choice the system made was never updated";
  EXPECT_FALSE(Drive().Sees("hidden one") || Drive().Sees("hidden two"));
  EXPECT_TRUE(Drive().Sees("View Care Review"));

  Drive().Tap("Continue...");
  EXPECT_TRUE(SeesAlert("No Residents Selected", "You must select at least one resident."));
  Drive().Tap("OK");

  ASSERT_TRUE(TapTickIn(880, 960, 1));  // Breakfast's box
  ASSERT_TRUE(TapTickIn(880, 960, 1));  // ticked and unticked again
  Drive().Tap("Continue...");
  EXPECT_TRUE(SeesAlert("No Residents Selected")) << "an unticked box leaves no choice";
  Drive().Tap("OK");

  ASSERT_TRUE(TapTickIn(880, 960, 1));
  Drive().Tap("Lunch");  // a tap on a row chooses it in place of Breakfast
  Drive().Tap("Continue...");
  ASSERT_TRUE(next.WasOpened());
  EXPECT_EQ(next.Param("MCID").Text(), "15");
  EXPECT_EQ(next.Param("ClientName").Text(), "Ivy Marchetti");
  EXPECT_EQ(next.Param("MealTypeID").Text(), "2");
  EXPECT_EQ(next.Param("MealTypeName").Text(), "Lunch");
}

TEST_F(MealTypes, TheKitchensTwinOpensTheDailyMenuAndOffersNoReview) {
  launcher::StandIn next("menuView");
  OpenFresh("mealType2");
  EXPECT_EQ(Home().RequestsFor("GetMealTypesForResident").back().Param(1), "-1") << "opened bare: every meal type";
  EXPECT_FALSE(Drive().Sees("View Care Review"));
  Drive().Tap("Dinner");
  Drive().Tap("Continue...");
  ASSERT_TRUE(next.WasOpened());
  EXPECT_EQ(next.Param("MealTypeID").Text(), "5");
}

class ChoiceByDate : public KitchenTest {
 protected:
  // Ivy Marchetti's breakfast: today's is served, tomorrow's is not.
  static void OpenBreakfast() {
    OpenFresh("menuView2",
              platform::MakeParams(
                  {{"MCID", 15}, {"ClientName", "Ivy Marchetti"}, {"MealTypeID", 1}, {"MealTypeName", "Breakfast"}}));
    Drive().Wait(1200);
  }
};

TEST_F(ChoiceByDate, AServedChoiceCannotBeChangedAndTheNextDaysCan) {
  OpenBreakfast();
  EXPECT_TRUE(Drive().Sees("Select Breakfast for Ivy Marchetti"));
  EXPECT_EQ(Home().RequestsFor("GetResidentsMealChoice").back().Param(3), Day(0));
  EXPECT_TRUE(SeesAlert("Meal Already Served", "This meal has already been served and cannot be amended."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Porridge"));
  EXPECT_FALSE(Drive().Sees("Confirm") || Drive().Sees("Clear"));

  Drive().Tap("->");
  Drive().Wait(1200);
  EXPECT_FALSE(Drive().Sees("Meal Already Served"));
  EXPECT_TRUE(Drive().Sees("Confirm") && Drive().Sees("Clear")) << "tomorrow's choice is not served yet";
  Drive().Tap("<-");
  Drive().Wait(1200);
  EXPECT_TRUE(SeesAlert("Meal Already Served"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Confirm"));
}

TEST_F(ChoiceByDate, TheTickedMealsJoinTheChoiceOnceAndConfirmSavesItForTheShownDate) {
  Home().Script("GetResidentsMealChoice", {.text = "", .times = 0});
  OpenBreakfast();
  Home().ClearScripts();
  EXPECT_FALSE(Drive().Sees("Confirm")) << "no choice yet";
  ASSERT_TRUE(TapTickIn(540, 600, 2));   // Full English
  Drive().Tap("Boiled Egg & Soldiers");  // a tap on a row ticks it too
  Drive().Tap("Add >>");
  Drive().Tap("Add >>");
  EXPECT_TRUE(Drive().Sees("Full English, Boiled Egg & Soldiers")) << "each meal joins once, in list order";

  // A step shows the next date at once, but its rows come a second later:
  // until then "Confirm" would post today's choice under tomorrow.
  Home().ClearRequests();
  QuickTap(540, 160);
  Drive().Tap("Confirm");
  EXPECT_TRUE(Home().RequestsFor("SaveMenuChoice").empty());
  Drive().Wait(1200);
  EXPECT_EQ(Home().RequestsFor("GetResidentsMealChoice").size(), 1u);

  Drive().Tap("Clear");
  EXPECT_FALSE(Drive().Sees("Confirm"));
  ASSERT_TRUE(TapTickIn(540, 600, 3));
  ASSERT_TRUE(TapTickIn(540, 600, 1));
  Drive().Tap("Add >>");
  launcher::StandIn picker("mealType");
  Drive().Tap("Confirm");
  EXPECT_EQ(Fields("SaveMenuChoice", "RunDate"),
            "RunDate=" + Day(1) + "&MCID=15&MealTypeID=1&StaffIndex=103&DS=101~103~");
  EXPECT_TRUE(SeesAlert("Menu Choice Saved", "Your menu choice has been saved."));
  ASSERT_TRUE(picker.WasOpened());
  EXPECT_EQ(picker.Param("ClientID").Text(), "15");
  EXPECT_EQ(Home().Query("SELECT group_concat(MealID) FROM (SELECT MealID FROM ResidentMenuChoice WHERE ClientID = 15 "
                         "AND MealTypeID = 1 AND MealDate = date('now', 'localtime', '+1 day') ORDER BY MealID)")[0][0],
            "101,103");
}

// The way a carer comes to a resident's choice: the meal choice task on
// her list, the meal type, the day's menu. Once the kitchen has served what
// was chosen, the same way leads to a choice that can no longer be changed.
class MealChoiceTask : public KitchenTest {
 protected:
  static constexpr const char* kHaroldsTask = "Harold Pennington - Ask for his dinner tonight";

  static void Carer() {
    auto& s = State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
    s.BasicCareFlag = 1;
    s.SeniorFlag = 0;
    s.KitchenFlag = 0;
    s.ClientID = 17;
  }
  static void Kitchen() {
    auto& s = State();
    s.StaffIndex = 103;
    s.StaffName = "Marta Kowalczyk";
    s.KitchenFlag = 1;
  }
  // From the meal type picker: Dinner, and today's menu once it has loaded.
  static void ChooseDinner() {
    ASSERT_EQ(Drive().Scene(), "mealType");
    EXPECT_TRUE(Drive().Sees("Select a Meal Type for Harold Pennington"));
    Drive().Tap("Dinner");
    Drive().Tap("Continue...");
    ASSERT_EQ(Drive().Scene(), "menuView2");
    Drive().Wait(1200);
    EXPECT_TRUE(Drive().Sees("Select Dinner for Harold Pennington"));
  }
  // A slow drag of the orders up, which stops where the finger lifts.
  static void ScrollOrders() {
    platform::DispatchTouch(platform::TouchPhase::Began, 1, 500, 600);
    for (int i = 1; i <= 20; ++i) {
      platform::AdvanceClock(50);
      platform::DispatchTouch(platform::TouchPhase::Moved, 1, 500, 600 - 15 * i);
    }
    platform::AdvanceClock(300);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, 500, 300);
    Drive().Settle();
  }
  // The tick box of the order row that shows both texts, scrolled to.
  static bool TickOrder(const std::string& name, const std::string& choice) {
    for (int scrolls = 0; scrolls < 80; ++scrolls) {
      auto texts = Drive().Texts();
      int nth = 0;
      for (const auto& n : texts) {
        if (n.text != name) continue;
        ++nth;
        for (const auto& c : texts)
          if (c.text == choice && std::abs(c.y - n.y) < 20) return driver::TapOnRow(Drive(), name, -1, nth);
      }
      ScrollOrders();
    }
    return false;
  }
};

TEST_F(MealChoiceTask, TheTaskLeadsToTheChoiceWhichOnceServedCannotBeChanged) {
  Carer();
  State().HaltNav = platform::Value();
  PushBackEntry("splash", nullptr);
  OpenFresh("taskList");
  ASSERT_TRUE(Drive().Sees(kHaroldsTask));
  Drive().Tap(kHaroldsTask);
  ChooseDinner();
  EXPECT_FALSE(Drive().Sees("Confirm")) << "nothing chosen for tonight yet";
  Drive().Tap("Tomato Soup");
  Drive().Tap("Add >>");
  Drive().Tap("Confirm");
  EXPECT_EQ(Fields("SaveMenuChoice", "RunDate"), "RunDate=" + Day(0) + "&MCID=17&MealTypeID=5&StaffIndex=101&DS=501~");
  EXPECT_TRUE(SeesAlert("Menu Choice Saved"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "mealType");
  bool takenBy = false;  // in the list, not the header
  for (const auto& t : Drive().Texts()) takenBy |= t.text == "Amy Holt" && t.y > 200;
  EXPECT_TRUE(takenBy) << "who took the choice last";
  // The picker stands in its own place: one step back leads off it.
  Drive().Tap("backIcon.png");
  EXPECT_EQ(Drive().Scene(), "taskList");

  Kitchen();
  OpenFresh("kitchenMenu2");
  Drive().Tap("View Kitchen Orders");
  ASSERT_EQ(Drive().Scene(), "orders");
  Drive().Wait(1200);
  ASSERT_TRUE(TickOrder("Harold Pennington", "Tomato Soup"));
  Drive().Tap("Toggle Served");
  EXPECT_EQ(Home().Query("SELECT Served FROM ResidentMenuChoice WHERE ClientID = 17 AND MealTypeID = 5 AND MealDate = "
                         "date('now', 'localtime')")[0][0],
            "1");

  // The next carer finds the task on his summary; the soup stands.
  Carer();
  size_t saves = Home().RequestsFor("SaveMenuChoice").size();
  core::LoadScreen("carePlan_Summary", {.emptyScene = true});
  Drive().Settle();
  ASSERT_TRUE(Drive().Tap("Meal Choice: Ask for his dinner tonight"));
  ChooseDinner();
  EXPECT_TRUE(SeesAlert("Meal Already Served", "This meal has already been served and cannot be amended."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Tomato Soup"));
  ASSERT_TRUE(TapTickIn(540, 600, 2));  // another of tonight's meals
  Drive().Tap("Add >>");
  if (SeesAlert("Meal Already Served")) Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Confirm") || Drive().Sees("Clear"));
  EXPECT_EQ(Home().RequestsFor("SaveMenuChoice").size(), saves);
}

}  // namespace
}  // namespace kitchen
