// The kitchen's orders and one resident's choice from them: the day's rows
// under their meal types, what "Toggle Served" posts, the arrows that load
// only the last day reached and hold the old day's ticks back, and the
// choice overlay's saves.
#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"

namespace kitchen {
using namespace core;
namespace {

// The tests run as the kitchen's own staff member and drive the orders scene against a scripted
// home. They read back what was asked, what was posted and what the home's tables then hold.
class Orders : public launcher::LauncherTest {
 protected:
  // The base fixture sets up first, then the signed-in user is laid over it. The index 103 comes
  // back in the tests as the staff field of what is posted.
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 103;
    State().StaffName = "Marta Kowalczyk";
    State().KitchenFlag = 1;
  }
  // The orders of today, once the pause after opening has passed.
  static void OpenOrders() {
    OpenFresh("orders");
    // The scene asks for its rows only after a pause, so without this wait a test would look at a
    // list that has not loaded yet.
    Drive().Wait(1200);
  }
  // The overlay's tick boxes stand in a column of their own, left of the
  // orders' boxes beneath.
  static void TapMealTick(int nth) {
    // Counts from 1 in drawing order. The countdown sits last in the condition, so a picture
    // outside the column or of another kind does not use up a number.
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/YesNoSheet.png" && p.x > 780 && p.x < 880 && --nth == 0)
        return Drive().TapAt(p.x + p.w / 2, p.y + p.h / 2);
    // This marks the test as failed but does not stop it, so the steps after it still run.
    ADD_FAILURE() << "no such tick box";
  }
  static std::string Day(int fromToday) { return CivilDate::Today().AddDays(fromToday).Text(); }
  static std::string Esc(const std::string& s) { return platform::EscapeForServer(s); }
  // Returns whatever the posted body carries ahead of "RunDate=", so a test can compare a whole
  // body while spelling out only the fields it is about. It needs a "MarkServed" post to have been
  // made already.
  std::string SiteFields() const {
    std::string body = PostBody("MarkServed");
    return body.substr(0, body.find("RunDate="));
  }
};

TEST_F(Orders, RowsStandUnderTheirMealTypeAndTheTickedOnesAreSwitched) {
  // The four rows make three runs of meal types: Breakfast twice, Lunch once, then Breakfast
  // again. Arthur's missing order takes a row, and so a tick box, like the others.
  Home().Script("GetOrders", {.text = "7¬Edith Carr¬1¬Breakfast¬Porridge¬Amy Holt¬Served|"
                                      "8¬Arthur Bell¬1¬Breakfast¬Missing Order¬¬Not Served|"
                                      "7¬Edith Carr¬2¬Lunch¬Cottage Pie &amp;amp; peas¬Amy Holt¬Not Served|"
                                      "8¬Arthur Bell¬1¬Breakfast¬Full English¬Amy Holt¬Not Served",
                              .times = 0});
  OpenOrders();
  auto asked = Home().RequestsFor("GetOrders");
  ASSERT_EQ(asked.size(), 1u) << "one load after the pause";
  EXPECT_EQ(asked[0].Param(1), Day(0));
  EXPECT_EQ(asked[0].Param(3), "0");
  EXPECT_TRUE(Drive().Sees("Cottage Pie & peas")) << "a name escaped once more is read whole";
  int headings = 0;
  for (const auto& t : Drive().Texts()) headings += t.text == "Breakfast";
  EXPECT_EQ(headings, 2) << "a meal type that comes back in two runs has two headings";
  // The countdown may already have lost a second by the time the texts are read, so either number
  // will do.
  EXPECT_TRUE(Drive().Sees("Refresh in 60 seconds") || Drive().Sees("Refresh in 59 seconds"));

  // The first box is the filter's; then one a row: Edith's breakfast, and
  // her lunch under the next heading.
  Drive().Tap("Images/YesNoSheet.png", 2);
  // Row n has box n + 1, so box 4 is the third row, Edith's lunch; box 3, Arthur's missing order,
  // is left alone.
  Drive().Tap("Images/YesNoSheet.png", 4);
  ASSERT_EQ(Drive().OverlayName(), "") << "a tick opens nothing";
  Drive().Tap("Toggle Served");
  // Each ticked row posts its resident and meal type, each number closed by "~": 7~1~ for
  // breakfast and 7~2~ for lunch. The breakfast was served and the lunch was not, yet both go in
  // the same form, as the post names no state to switch to.
  EXPECT_EQ(PostBody("MarkServed"), SiteFields() + "RunDate=" + Day(0) + "&DS=7~1~7~2~");
  EXPECT_EQ(Home().RequestsFor("GetOrders").size(), 2u) << "the list reloads, every tick cleared";
}

TEST_F(Orders, QuickStepsLoadOnlyTheLastDayAndTheOldDaysTicksAreNotPosted) {
  OpenOrders();
  // A row has to be ticked before the steps, or the missing post below would prove nothing.
  Drive().Tap("Images/YesNoSheet.png", 2);
  Home().ClearRequests();
  for (int i = 0; i < 3; ++i) QuickTap(734, 104);
  Drive().Tap("Toggle Served");  // the rows shown are still today's
  EXPECT_TRUE(Home().RequestsFor("MarkServed").empty());
  Drive().Wait(1200);
  auto asked = Home().RequestsFor("GetOrders");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), Day(3));
  EXPECT_TRUE(Drive().Sees(CivilDate::Today().AddDays(3).Format("%A, %d %B %Y")));
}

TEST_F(Orders, HidingServedMealsGoesBackToTodayWithTheFilter) {
  OpenOrders();
  // Moving to tomorrow first makes the return visible: on today's list the filter would ask for
  // the same date either way.
  Drive().Tap("->");
  Drive().Wait(1200);
  Home().ClearRequests();
  Drive().Tap("Images/YesNoSheet.png", 1);
  Drive().Wait(1200);
  auto asked = Home().RequestsFor("GetOrders");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), Day(0));
  EXPECT_EQ(asked[0].Param(3), "1");
}

TEST_F(Orders, LoadingTheDefaultsFillsTheDaysGaps) {
  OpenOrders();
  // Removes the resident's choices for today behind the scene's back, which leaves the gap that
  // the defaults must fill.
  Home().Query("DELETE FROM ResidentMenuChoice WHERE ClientID = 7 AND MealDate = date('now', 'localtime')");
  Drive().Tap("Load Defaults");
  ASSERT_TRUE(SeesAlert("Load Client Defaults?", "Are you sure you want to load the defaults for this day?"));
  Drive().Tap("Yes");
  EXPECT_EQ(Home().RequestsFor("LoadMenuDefaults").back().Param(2), "103");
  EXPECT_FALSE(Home()
                   .Query("SELECT 1 FROM ResidentMenuChoice WHERE ClientID = 7 AND MealTypeID = 1 AND "
                          "MealDate = date('now', 'localtime')")
                   .empty());
}

TEST_F(Orders, TheChoiceOverlaySavesTheTickedMealsAndTheOrdersReloadAtOnce) {
  OpenOrders();
  State().ForceRefresh = false;
  Drive().Overlay("mealChoice", platform::MakeParams({{"RunDate", Day(0)}, {"ClientID", 7}, {"MealTypeID", 2}}));
  auto menu = Home().RequestsFor("GetMenuChoice").back();
  EXPECT_EQ(menu.Param(1), Day(0));
  EXPECT_EQ(menu.Param(2), "7");
  EXPECT_EQ(menu.Param(3), "2");
  ASSERT_TRUE(Drive().Sees("Roast Chicken"));

  // Ticked from the bottom up, so the 201~202~ posted later shows list order and not the order of
  // the taps.
  TapMealTick(2);  // Cottage Pie, below Roast Chicken
  TapMealTick(1);
  Drive().Tap("Set as Default");
  EXPECT_TRUE(SeesAlert("Default Choice Set", "Default choice has been set for this client and meal type."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "mealChoice") << "the overlay stays open";

  Home().Script("SaveMenuChoice", {.text = "FAILED: database busy"});
  Drive().Tap("Save Choice");
  EXPECT_TRUE(
      SeesAlert("Save Menu Choice Error", "There seems to be a problem saving your record: FAILED: database busy"));
  Drive().Tap("OK");
  // A server's error page is quoted as no answer: none of its words, its
  // "SUCCESS" least of all, reach the alert.
  Home().ClearScripts();
  // The page holds the very word a good save might be known by, so a plain search for it anywhere
  // in the answer would take this failure for a save.
  Home().Script("SaveMenuChoice",
                {.text = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1><p>SUCCESS - the record was saved</p>"
                         "</body></html>"});
  Drive().Tap("Save Choice");
  EXPECT_TRUE(
      SeesAlert("Save Menu Choice Error", "There seems to be a problem saving your record: the server did not answer"));
  EXPECT_FALSE(Drive().Sees("SUCCESS - the record was saved"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "mealChoice");
  Home().ClearScripts();
  // Cleared just before the save that succeeds, so the single "GetOrders" counted below can only
  // be the reload that follows it.
  Home().ClearRequests();
  Drive().Tap("Save Choice");
  std::string body = PostBody("SaveMenuChoice");
  EXPECT_EQ(body.substr(body.find("RunDate=")),
            "RunDate=" + Day(0) + "&ClientID=7&MealTypeID=2&StaffIndex=103&DS=201~202~")
      << "the ticks kept through the refusal, in list order";
  EXPECT_EQ(Drive().OverlayName(), "");
  // The flag was already false at the start, so this alone would also hold if nothing had ever
  // raised it; the count on the next line shows that the reload took place.
  EXPECT_FALSE(State().ForceRefresh.Truthy()) << "the orders took the refresh";
  EXPECT_EQ(Home().RequestsFor("GetOrders").size(), 1u) << "reloaded at once";
  EXPECT_EQ(Home().Query("SELECT group_concat(MealID) FROM (SELECT MealID FROM ResidentMenuChoice WHERE ClientID = 7 "
                         "AND MealTypeID = 2 AND MealDate = date('now', 'localtime') ORDER BY MealID)")[0][0],
            "201,202");
}

}  // namespace
}  // namespace kitchen
