// The residents' meal choices board and its two overlays: what the board
// asks for, the ticks (one or several, none from a scroll), one choice
// saved for several residents in the order the meals were ticked, one
// resident's choice shown; and the walk from the care side's board to the
// kitchen's orders and back to a choice that is served.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/page.h"

namespace kitchen {
using namespace core;
namespace {

// A tile's picture on the board's first row, from 1 on the left.
constexpr double kTileY = 222;
double TileX(int place) { return 12 + 1000.0 / 7 * (place - 0.5); }

class MealBoard : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    State().ClientID = 0;
  }
  static void OpenBoard() {
    OpenFresh("mealChoice2");
    Drive().Wait(500);
  }
  // The resident's picture at that place on the board, counted from the
  // left along its first row.
  static void TapTile(int place) {
    std::vector<driver::Seen> tiles;
    for (const auto& p : Drive().Pictures())
      if (!p.covered && p.text.find("/resimage") != std::string::npos) tiles.push_back(p);
    std::stable_sort(tiles.begin(), tiles.end(), [](const driver::Seen& a, const driver::Seen& b) {
      return std::abs(a.y - b.y) > 4 ? a.y < b.y : a.x < b.x;
    });
    ASSERT_GE(tiles.size(), static_cast<size_t>(place)) << "no tile at " << place;
    const driver::Seen& tile = tiles[place - 1];
    Drive().TapAt(tile.x + tile.w / 2, tile.y + tile.h / 2);
    Drive().Wait(300);
  }
};

TEST_F(MealBoard, AsksForTodaysFirstMealTypeAndTicksOneOrSeveral) {
  State().ClientID = 12;
  State().CSGID = 0;
  Home().Script("GetMealResidents2", {.text = "7¬Edith Carr¬0|12¬Walter Fenn¬0|15¬Ivy Marchetti¬1", .times = 0});
  OpenBoard();
  auto asked = Home().RequestsFor("GetMealResidents2").back();
  EXPECT_EQ(asked.Param(1), Day(0));
  EXPECT_EQ(asked.Param(2), "1") << "the first meal type";
  EXPECT_EQ(asked.Param(3), "2") << "those who have not chosen";
  EXPECT_EQ(asked.Param(4), "103");
  EXPECT_EQ(asked.Param(5), "0");

  // Walter Fenn is the chosen resident: he stands ticked.
  Drive().Tap("View Choice");
  ASSERT_EQ(Drive().OverlayName(), "viewMenuChoice");
  EXPECT_EQ(Home().RequestsFor("GetResidentsMealChoice").back().Param(1), "12");
  Drive().Tap("Images/closeWindow.png");
  ASSERT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Home().RequestsFor("GetMealResidents2").size(), 1u) << "closing without a save reloads nothing";

  // One at a time: a second resident unticks the first, the same one again
  // leaves none.
  State().Multiselect = 0;
  TapTile(1);
  Drive().Tap("View Choice");
  EXPECT_EQ(Home().RequestsFor("GetResidentsMealChoice").back().Param(1), "7");
  Drive().Tap("Images/closeWindow.png");
  TapTile(1);
  for (const char* button : {"View Choice", "Select Meal"}) {
    Drive().Tap(button);
    EXPECT_TRUE(SeesAlert("No Selection")) << button;
    Drive().Tap("OK");
  }

  // A touch that turns into a drag ticks nothing.
  Drive().Drag(TileX(2), kTileY, TileX(2), kTileY + 120);
  Drive().Wait(300);
  Drive().Tap("View Choice");
  EXPECT_TRUE(SeesAlert("No Selection", "Please select the Client you wish to view."));
  Drive().Tap("OK");

  State().Multiselect = 1;
  Drive().Tap("Select All");
  EXPECT_TRUE(Drive().Sees("De-select All"));
  Drive().Tap("View Choice");
  EXPECT_TRUE(SeesAlert("Too Many Selected", "Please only select the one Client you wish to view."));
  Drive().Tap("OK");
  Drive().Tap("Select Meal");
  ASSERT_EQ(Drive().OverlayName(), "menuChoiceOverlay");
  auto menu = Home().RequestsFor("GetMenuChoice").back();
  EXPECT_EQ(menu.Param(1), Day(0));
  EXPECT_EQ(menu.Param(2), "-1");
  EXPECT_EQ(menu.Param(3), "1");
}

TEST_F(MealBoard, OneSaveCarriesTheChoiceOfEveryTickedResidentInTheOrderTicked) {
  OpenBoard();
  TapTile(1);
  TapTile(2);
  Drive().Tap("Select Meal");
  ASSERT_EQ(Drive().OverlayName(), "menuChoiceOverlay");
  ASSERT_TRUE(TapTickIn(520, 600, 1));  // Porridge
  ASSERT_TRUE(TapTickIn(520, 600, 2));  // Full English
  ASSERT_TRUE(TapTickIn(520, 600, 1));  // Porridge off
  ASSERT_TRUE(TapTickIn(520, 600, 1));  // and on again, after Full English
  EXPECT_TRUE(Drive().Sees("Full English, Porridge"));
  Drive().Tap("Edit");
  Drive().Type("Toast & jam = fine");
  Drive().Tap("OK");

  for (const char* reply : {"SaveOK.", "FAILED"}) {
    Home().Script("SaveMenuChoice2", {.text = reply});
    Drive().Tap("Save");
    EXPECT_TRUE(SeesAlert("Problem Occured")) << "only exactly SaveOK is saved, not " << reply;
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), "menuChoiceOverlay");
  }
  Home().ClearScripts();
  Home().ClearRequests();
  Drive().Tap("Save");
  // Edith Carr and Walter Fenn, the first two yet to choose their breakfast.
  EXPECT_EQ(Fields("SaveMenuChoice2", "StaffID"),
            "StaffID=103&Date=" + Day(0) + "&ClientIDs=7~12~" +
                "&MealTypeID=1&MealIDs=102~101~&ExtraInfo=" + platform::EscapeForServer("Toast & jam = fine"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Home().RequestsFor("GetMealResidents2").size(), 1u) << "the board reloads after a save";
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM ResidentMenuChoice WHERE ExtraInfo = 'Toast & jam = fine'")[0][0], "4");
}

// A save for several residents leaves alone a choice that the kitchen has
// served meanwhile: the home keeps what was served, and files no note of a
// choice that was not made.
TEST_F(MealBoard, TheHomeKeepsAChoiceAlreadyServed) {
  OpenBoard();
  TapTile(1);  // Edith Carr
  TapTile(2);  // Walter Fenn
  Drive().Tap("Select Meal");
  ASSERT_TRUE(TapTickIn(520, 600, 1));  // Porridge
  Home().Query(
      "INSERT INTO ResidentMenuChoice (ClientID, MealDate, MealTypeID, MealID, ExtraInfo, StaffID, EnteredAt, Served) "
      "VALUES (7, date('now', 'localtime'), 1, 103, '', 103, datetime('now', 'localtime'), 1)");
  Drive().Tap("Save");
  EXPECT_EQ(Drive().OverlayName(), "");
  const char* today =
      "SELECT group_concat(MealID || ':' || Served) FROM ResidentMenuChoice "
      "WHERE ClientID = ?1 AND MealTypeID = 1 AND MealDate = date('now', 'localtime')";
  EXPECT_EQ(Home().Query(today, {"7"})[0][0], "103:1") << "the served breakfast stands";
  EXPECT_EQ(Home().Query(today, {"12"})[0][0], "101:0");
}

TEST_F(MealBoard, OnlyTheFirstChosenMealTellsThatTheChoiceWasServed) {
  struct Case {
    const char* reply;
    bool served;
  };
  for (const Case& c : {Case{"101¬Porridge¬1|103¬Boiled Egg¬0", true}, Case{"101¬Porridge¬0|103¬Boiled Egg¬1", false},
                        Case{"", false}}) {
    Home().ClearScripts();
    Home().Script("GetResidentsMealChoice", {.text = c.reply});
    OpenFresh("mealChoice2");
    Drive().Overlay("viewMenuChoice", platform::MakeParams({{"clientIDs", 15},
                                                            {"clientName", "Ivy Marchetti"},
                                                            {"mealType", 1},
                                                            {"mealTypeText", "Breakfast"},
                                                            {"date", Day(0)}}));
    EXPECT_TRUE(Drive().Sees(Day(0) + " - Breakfast"));
    EXPECT_FALSE(Drive().Sees("Ivy Marchetti")) << "the resident's name is not shown";
    EXPECT_EQ(SeesAlert("Meal Already Served", "This meal has already been served and cannot be amended."), c.served)
        << c.reply;
    if (c.served) Drive().Tap("OK");
    if (*c.reply) {
      EXPECT_TRUE(Drive().Sees("Porridge, Boiled Egg"));
    }
  }
}

// From the care side's board to the kitchen's orders: three residents'
// breakfasts chosen at once, found among the orders still to serve,
// switched served, and then closed to change.
TEST_F(MealBoard, ThreeChoicesReachTheKitchenAndOnceServedCannotBeChanged) {
  const std::string servedToday =
      "SELECT COUNT(*) FROM ResidentMenuChoice WHERE MealID = 102 AND Served = 1 AND MealDate = date('now', "
      "'localtime')";
  int servedBefore = std::stoi(Home().Query(servedToday)[0][0]);
  OpenBoard();
  std::vector<std::string> names;
  for (int place = 1; place <= 3; ++place) {
    TapTile(place);
    for (const auto& t : Drive().Texts())
      if (t.y > kTileY + 60 && t.y < kTileY + 100 && t.x < TileX(place) && t.x + t.w > TileX(place))
        names.push_back(t.text);
  }
  ASSERT_EQ(names.size(), 3u);
  Drive().Tap("Select Meal");
  ASSERT_TRUE(TapTickIn(520, 600, 2));  // Full English
  Drive().Tap("Save");
  ASSERT_EQ(Drive().OverlayName(), "");

  OpenFresh("kitchenMenu2");
  Drive().Tap("View Kitchen Orders");
  ASSERT_EQ(Drive().Scene(), "orders");
  Drive().Wait(1200);
  Drive().Tap("Images/YesNoSheet.png", 1);  // served meals hidden: what is left to serve
  Drive().Wait(1200);
  for (const std::string& name : names) {
    int rows = 0;
    for (const auto& t : Drive().Texts()) rows += t.text == name;
    ASSERT_GT(rows, 0) << name << " is among the orders";
    // The tick box at the right end of the last row of the name.
    ASSERT_TRUE(driver::TapOnRow(Drive(), name, -1, rows)) << name;
  }
  Drive().Tap("Toggle Served");
  for (const std::string& name : names) EXPECT_FALSE(Drive().Sees(name)) << name << " is served now";
  EXPECT_EQ(std::stoi(Home().Query(servedToday)[0][0]), servedBefore + 3);

  std::string id =
      Home().Query("SELECT ClientID FROM Resident WHERE Forename || ' ' || Surname = ?1", {names[0]})[0][0];
  OpenFresh("menuView2", platform::MakeParams(
                             {{"MCID", id}, {"ClientName", "x"}, {"MealTypeID", 1}, {"MealTypeName", "Breakfast"}}));
  Drive().Wait(1200);
  EXPECT_TRUE(SeesAlert("Meal Already Served"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Confirm"));
}

}  // namespace
}  // namespace kitchen
