// The daily menu and the placing of a meal on it: the day's meals under
// their types with the date's exceptions, the steps by calendar day that
// load once and act on nothing until loaded, and the placement overlay's
// boxes, wheels, checks and save, which the home keeps and the menu shows.
#include <string>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/page.h"

namespace kitchen {
using namespace core;
namespace {

// Where the placement overlay's controls stand, for reading what they show.
constexpr double kMealY = 299;
constexpr double kTempX = 362, kTempY = 435;
constexpr double kDateOnlyX = 852, kExcludeY = 435, kAddY = 497;
double CellX(int day) { return 642 + 50.0 * (day - 1); }  // 1 = Sunday
double WeekY(int week) { return 202 + 54.0 * (week - 1); }

constexpr const char* kNone = "<< Please Select >>";
// The labels of the placement overlay's fields.
constexpr const char* kMeal = "Select Meal:";
constexpr const char* kQty = "QTY of Meals Available:";
constexpr const char* kDate = "Date of Temporary Change:";
constexpr const char* kAddOnly = "Add meal for this date only:";
constexpr const char* kExcludeOnly = "Exclude meal for this date only:";

std::string NoDays() {
  std::string days;
  for (int n = 1; n <= 28; ++n) days += "&Dy" + std::to_string(n) + "=0";
  return days;
}

class DailyMenu : public KitchenTest {
 protected:
  static void OpenMenu() {
    OpenFresh("menuView");
    Drive().Wait(1200);
  }
  // The last drawn text `text` within x1..x2 (a list's row over the page).
  static bool TapIn(const std::string& text, double x1, double x2) {
    auto texts = Drive().Texts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
      if (it->text == text && it->x >= x1 && it->x < x2) {
        Drive().TapAt(it->x + it->w / 2, it->y + it->h / 2);
        return true;
      }
    return false;
  }
  // Whether a drop-down of the placement overlay shows `text`.
  static bool InBox(const std::string& text, double boxY) {
    for (const auto& t : Drive().Texts())
      if (t.text == text && t.x >= 230 && t.x < 520 && std::abs(t.y + t.h / 2 - boxY) < 15) return true;
    return false;
  }
  // A tap on a wheel's row, which then turns to the band.
  static bool TurnTo(const std::string& text, double x1, double x2) {
    if (!TapIn(text, x1, x2)) return false;
    Drive().Wait(400);
    return true;
  }
  // Opens a drop-down of the placement overlay by its label and chooses a
  // row by name.
  static void Choose(const std::string& label, const std::string& name) {
    ASSERT_TRUE(driver::TapField(Drive(), label)) << label;
    ASSERT_TRUE(TapIn(name, 230, 520)) << name;
  }
  // The days' grid: a week's row by its label, a day's column by its heading.
  static void TickDay(const std::string& week, const std::string& day) { driver::TapCell(Drive(), week, day); }
  // Whether the tick box at (x, y) shows ticked.
  static bool Ticked(double x, double y) {
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/YesNoSheet.png" && p.x <= x && x < p.x + p.w && p.y <= y && y < p.y + p.h)
        return p.object.Frame() == 2;  // frame 1 off, 2 on
    return false;
  }
  std::string Body() const { return Fields("AmendMealMenu", "PKIndex"); }
};

TEST_F(DailyMenu, ShowsTheDefaultMenusMealsUnderTheirTypesWithTheDatesExceptions) {
  Home().Script("NewMenuList", {.text = "1¬Main Menu¬¬1|2¬Summer Menu¬¬1|3¬Soft Diet Menu¬¬0", .times = 0});
  Home().Script("GetNewMenu", {.text = "11¬Lunch¬204¬Fish in Parsley Sauce¬Mashed potato¬-1¬1¬3¬0|"
                                       "12¬Lunch¬202¬Cottage Pie¬Minced beef¬5¬1¬3¬0|"
                                       "13¬Dinner¬501¬Tomato Soup¬With a roll¬7¬0¬3¬1|"
                                       "14¬Lunch¬201¬Roast Chicken¬Potatoes¬-1¬0¬3¬0",
                               .times = 1});
  OpenMenu();
  EXPECT_TRUE(Drive().Sees("Summer Menu")) << "the later of two default menus";
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").back().Param(1), "2");
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").back().Param(2), Day(0));
  EXPECT_TRUE(Drive().Sees(LongDay(0)));
  EXPECT_TRUE(Drive().Sees("Rota Week: 3"));
  struct Case {
    const char* meal;
    const char* qty;
    const char* status;
  } cases[] = {{"Fish in Parsley Sauce", "No Limit", "Excluded"},
               {"Cottage Pie", "-", "Excluded"},
               {"Tomato Soup", "7", "Temporary"},
               {"Roast Chicken", "No Limit", "Active"}};
  int row = 0;
  auto texts = Drive().Texts();
  for (const Case& c : cases) {
    double y = -1;
    for (const auto& t : texts)
      if (t.text == c.meal) y = t.y;
    ASSERT_GE(y, 0) << c.meal;
    bool qty = false, status = false;
    for (const auto& t : texts) {
      qty |= t.text == c.qty && t.x > 600 && t.x < 700 && std::abs(t.y - y) < 15;
      status |= t.text == c.status && t.x > 600 && t.x < 700 && t.y > y && t.y - y < 50;
    }
    EXPECT_TRUE(qty && status) << c.meal;
    ++row;
  }
  // Rows unsorted by type: Lunch heads two groups.
  int lunch = 0;
  for (const auto& t : texts) lunch += t.text == "Lunch";
  EXPECT_EQ(lunch, 2);

  // A day without meals: an empty list, and the week label stays.
  Home().Script("GetNewMenu", {.text = "", .times = 1});
  Drive().Tap("->");
  Drive().Wait(1200);
  EXPECT_FALSE(Drive().Sees("Roast Chicken"));
  EXPECT_TRUE(Drive().Sees("Rota Week: 3"));
}

TEST_F(DailyMenu, QuickStepsLoadOnceAndARowActsOnlyOnceItsDayHasLoaded) {
  OpenMenu();
  Home().ClearRequests();
  for (int i = 0; i < 3; ++i) QuickTap(510, 160);
  EXPECT_TRUE(Drive().Sees(LongDay(3)));
  Drive().Tap("Porridge");
  EXPECT_EQ(Drive().OverlayName(), "") << "the row belongs to the day before";
  Drive().Wait(1200);
  ASSERT_EQ(Home().RequestsFor("GetNewMenu").size(), 1u);
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").back().Param(2), Day(3));

  // "Amend Menu" in the pause places a meal on the date shown.
  QuickTap(90, 160);
  Drive().Tap("Amend Menu");
  ASSERT_EQ(Drive().OverlayName(), "addMeal");
  EXPECT_TRUE(Drive().Sees(Day(2)));
  EXPECT_TRUE(Drive().Sees("Add Meal to Menu"));
}

TEST_F(DailyMenu, AnotherMenuGoesBackToTodayAndARefusedListLeavesAWayOff) {
  OpenMenu();
  Drive().Tap("->");
  Drive().Wait(1200);
  ASSERT_TRUE(driver::TapField(Drive(), "Menu:"));
  ASSERT_TRUE(TapIn("Soft Diet Menu", 680, 1010));
  EXPECT_TRUE(Drive().Sees(LongDay(0)));
  Drive().Wait(1200);
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").back().Param(1), "2");
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").back().Param(2), Day(0));
  EXPECT_FALSE(Drive().Sees("Full English")) << "the soft diet menu has no full English";

  Home().Script("NewMenuList", {.text = "User Not Active"});
  OpenFresh("menuView");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Amend Menu");
  EXPECT_TRUE(SeesAlert("No Menu Selected"));
  Drive().Tap("OK");
  Drive().Tap("Meals");
  EXPECT_EQ(Drive().Scene(), "manageMeals");
}

TEST_F(DailyMenu, ANewPlacementPostsItsDaysAndTheMenuReloadsAtOnce) {
  OpenMenu();
  ASSERT_TRUE(driver::TapField(Drive(), "Menu:"));
  ASSERT_TRUE(TapIn("Soft Diet Menu", 680, 1010));
  Drive().Wait(1200);
  Drive().Tap("Amend Menu");
  ASSERT_EQ(Drive().OverlayName(), "addMeal");
  EXPECT_TRUE(Drive().Sees("Soft Diet Menu"));

  Drive().Tap("Apply Changes");
  EXPECT_TRUE(SeesAlert("No Meal Selected", "Please select a meal from the list."));
  Drive().Tap("OK");
  Drive().Tap("Edit Meal...");
  EXPECT_TRUE(SeesAlert("No Meal Selected", "You need to select a meal to edit."));
  Drive().Tap("OK");

  // A filter narrows the meals and clears the one chosen.
  Choose(kMeal, "Porridge");
  Choose("Filter by Meal Type:", "Dinner");
  EXPECT_TRUE(InBox(kNone, kMealY)) << "the meal chosen is cleared";
  ASSERT_TRUE(driver::TapField(Drive(), kMeal));
  EXPECT_FALSE(TapIn("Roast Chicken", 230, 520)) << "only dinners are offered";
  ASSERT_TRUE(TapIn("Ham Sandwiches", 230, 520));
  EXPECT_EQ(Home().RequestsFor("GetMealAllocation2").back().Param(2), "502");
  EXPECT_EQ(Home().RequestsFor("GetMealAllocation2").back().Param(3), "2");

  TickDay("Week 2:", "Mon");
  TickDay("Week 4:", "Sat");
  Home().ClearRequests();
  Drive().Tap("Apply Changes");
  std::string days = NoDays();
  days.replace(days.find("&Dy9=0"), 6, "&Dy9=1");
  days.replace(days.find("&Dy28=0"), 7, "&Dy28=1");
  EXPECT_EQ(Body(), "PKIndex=0&MenuID=2&MealID=502&MealTypeID=5" + days + "&Temp=0&RunDate=" + Day(0) +
                        "&q=-1&ex=0&ad=0&TmpRec=0");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Home().RequestsFor("GetNewMenu").size(), 1u) << "reloaded at once";
  EXPECT_EQ(Home().Query("SELECT MealTypeID, Qty, Days FROM MenuPlacement WHERE MenuID = 2 AND MealID = 502")[0],
            (std::vector<std::string>{"5", "-1", "0000000010000000000000000001"}));
}

TEST_F(DailyMenu, AQuantityOnTheWheelIsAChangeOfTheDayAloneAndTheMenuShowsIt) {
  OpenMenu();
  Drive().Tap("Full English");
  ASSERT_EQ(Drive().OverlayName(), "addMeal");
  EXPECT_EQ(Home().RequestsFor("GetMealAllocation").back().Param(1), "2");
  EXPECT_TRUE(Drive().Sees("20"));
  EXPECT_TRUE(Ticked(CellX(1), WeekY(1)));

  // The date field's touch while the quantity wheel is open only closes it.
  ASSERT_TRUE(driver::TapField(Drive(), kQty));
  EXPECT_TRUE(Drive().Sees("No Limit"));
  ASSERT_TRUE(driver::TapField(Drive(), kDate));
  EXPECT_FALSE(Drive().Sees("December")) << "no date wheel yet";
  ASSERT_TRUE(driver::TapField(Drive(), kQty));
  for (const char* n : {"2", "4", "6", "8", "10", "12"}) ASSERT_TRUE(TurnTo(n, 600, 860)) << n;
  Drive().Tap("OK");
  EXPECT_TRUE(Ticked(kTempX, kTempY));
  EXPECT_FALSE(Ticked(CellX(1), WeekY(1))) << "the grid is cleared";
  Drive().Tap("Apply Changes");
  EXPECT_EQ(Body(), "PKIndex=2&MenuID=1&MealID=102&MealTypeID=1" + NoDays() + "&Temp=1&RunDate=" + Day(0) +
                        "&q=12&ex=0&ad=0&TmpRec=0");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("12"));
  EXPECT_EQ(Home().Query("SELECT Days FROM MenuPlacement WHERE PlacementID = 2")[0][0], "1111111111111111111111111111")
      << "the standing placement is kept";

  // "No Limit" goes as -1.
  Drive().Tap("Full English");
  ASSERT_TRUE(driver::TapField(Drive(), kQty));
  Drive().Tap("OK");
  Drive().Tap("Apply Changes");
  EXPECT_NE(Body().find("&q=-1&"), std::string::npos) << Body();
}

TEST_F(DailyMenu, AMealChosenAfterAnExcludedOneIsNotPostedAsExcluded) {
  OpenMenu();
  Drive().Tap("->");
  Drive().Wait(1200);
  Drive().Tap("Amend Menu");
  // Tomorrow the fish is off the menu.
  Choose(kMeal, "Fish in Parsley Sauce");
  EXPECT_TRUE(Ticked(kDateOnlyX, kExcludeY));
  // A box the user ticked stays across a choice; one a row ticked does not.
  ASSERT_TRUE(driver::TapField(Drive(), kAddOnly));
  EXPECT_TRUE(Ticked(kTempX, kTempY));
  Choose(kMeal, "Cottage Pie");
  EXPECT_FALSE(Ticked(kDateOnlyX, kExcludeY));
  EXPECT_TRUE(Ticked(kDateOnlyX, kAddY));
  Drive().Tap("Apply Changes");
  std::string body = Body();
  EXPECT_NE(body.find("&MealID=202&"), std::string::npos) << body;
  EXPECT_NE(body.find("&ex=0&ad=1&"), std::string::npos) << body;

  // Exclude pressed while ticking or unticking clears the grid either way.
  Drive().Tap("Porridge");
  ASSERT_EQ(Drive().OverlayName(), "addMeal");
  for (int press = 0; press < 2; ++press) {
    TickDay("Week 1:", "Tue");
    ASSERT_TRUE(driver::TapField(Drive(), kExcludeOnly));
    EXPECT_FALSE(Ticked(CellX(3), WeekY(1))) << press;
    EXPECT_TRUE(Ticked(kTempX, kTempY)) << press;
  }
}

TEST_F(DailyMenu, TheDateWheelReachesTheYearShownAndRefusesADayTheMonthLacks) {
  driver::Driver::SetCalendar(2031, 3, 31, 10, 0);
  OpenMenu();
  Drive().Tap("Amend Menu");
  ASSERT_TRUE(driver::TapField(Drive(), kDate));
  ASSERT_TRUE(TurnTo("February", 600, 860));
  Drive().Tap("OK");
  EXPECT_TRUE(SeesAlert("Date Invalid"));
  Drive().Tap("OK");
  ASSERT_TRUE(TurnTo("29", 560, 640));
  ASSERT_TRUE(TurnTo("28", 560, 640));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("28/02/2031"));
  EXPECT_TRUE(Ticked(kTempX, kTempY));
  Choose(kMeal, "Porridge");
  ASSERT_FALSE(Home().RequestsFor("GetMealAllocation2").empty());
  EXPECT_EQ(Home().RequestsFor("GetMealAllocation2").back().Param(1), "28/02/2031");
}

TEST_F(DailyMenu, ARefusedSaveKeepsTheFormAndEditMealOpensTheMeal) {
  OpenMenu();
  Drive().Tap("Porridge");
  Home().Script("AmendMealMenu", {.text = "Menu locked"});
  ASSERT_TRUE(driver::TapField(Drive(), kAddOnly));
  Drive().Tap("Apply Changes");
  EXPECT_TRUE(SeesAlert("Save Error", "There seems to be a problem saving your record: Menu locked"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "addMeal");
  EXPECT_TRUE(Ticked(kDateOnlyX, kAddY));
  EXPECT_FALSE(State().ForceRefresh.Truthy());

  Drive().Tap("Edit Meal...");
  EXPECT_EQ(Drive().OverlayName(), "mealView");
  EXPECT_EQ(Home().RequestsFor("LoadMeal").back().Param(1), "101");
  EXPECT_EQ(State().EditMealID.NumberOr(-1), 0);
}

}  // namespace
}  // namespace kitchen
