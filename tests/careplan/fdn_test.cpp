// Food, drink and nutrition through the driver, against the demo home: the
// view reached from the section menu, who is offered the editor, the save's
// exact request and the view read again, the approach drop-down, a refused
// save, and a resident without a nutrition row.
#include <gtest/gtest.h>

#include "careplan/fdn_rules.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/http.h"
#include "tests/support/driver.h"
#include "tests/support/home_dates.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// Ends with its own "&", so the nutrition fields follow directly.
constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// Checks the rules on their own, with rows made by hand and no screen or demo home.
TEST(NutritionRules, RowsApproachesAndBody) {
  NutritionRow n =
      NutritionRow::From(core::Row({"Tea", "Jam", "Nuts", "Chooses", "Why", "Large", "Soft", "01/02/2026"}));
  // Counted from 1, "Large" is the sixth value and is passed over, "Soft" is the seventh and the
  // date the eighth. The row ends there, so MenuReason is empty.
  EXPECT_EQ(n.CurrentMenu, "Soft") << "field 6 is skipped";
  EXPECT_EQ(n.MenuStarted, "01/02/2026");
  EXPECT_EQ(n.MenuReason, "");
  // The sentences are built around the word passed in; the drop-down in the editor shows the same
  // one with "Resident".
  EXPECT_EQ(MealChoiceApproaches("Client")[1], "Client requires staff to assist them in choosing meals.");
  MealChoiceRow m = MealChoiceRow::From(core::Row({"88", "01/02/2026", "Lunch", "Pie"}));
  EXPECT_EQ(m.MealName, "Pie");
  EXPECT_EQ(m.RecordedBy, "");
  // An "&" in the stored approach stays inside its own field.
  EXPECT_EQ(NutritionBody("7", {.FoodLikes = "Fish & chips", .FoodChoice = "A & B=1", .Reason = "x"}, "102"),
            "ClientID=7&FoodLikes=Fish%20%26%20chips&FoodDislikes=&HealthConcerns=&FoodChoice=A%20%26%20B%3d1&"
            "Reason=x&StaffID=102");
}

// Works as a senior member of staff with resident 7 chosen, unless a test changes that. Tests
// alter the demo home's tables directly or script a reply, then check the requests sent, the texts
// on the screen and the stored row.
class Nutrition : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    Senior();
  }
  // Kept apart from SetUp because the test of the rights starts afresh for each case and needs
  // this state again every time.
  static void Senior() {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  // Dialogs and State outlive a test, so an open alert or a relative's code left here would carry
  // over into the next one.
  void TearDown() override {
    core::ClearDialogs();
    State().FFCode = "";
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  // Replaces the text of the nth edit field through its editor.
  void Retype(int field, const std::string& text) {
    // Fields count from 1: the tests use 1 for the likes, 2 for the dislikes and 4 for the reason.
    ASSERT_TRUE(d().Tap("EditButtonSmall.png", field));
    // The box opens with the present text and typing adds to it, so it is emptied first.
    core::MultiLineEditorBox().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Returns the body only when exactly one save was sent. Otherwise it returns a text such as
  // "sent 2 times", so the failed comparison shows the count.
  std::string Body() {
    auto sent = home().RequestsFor("SaveClientNutrition");
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

TEST_F(Nutrition, ASeniorEditsFromTheViewAndSeesTheSavedTextsWhenItLoadsAgain) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  // Further down the menu's list; the first touch stops it gliding.
  d().Drag(200, 650, 200, 200);
  ASSERT_TRUE(d().Tap("Food, Drink & Nutrition"));
  ASSERT_TRUE(d().Tap("Food, Drink & Nutrition"));
  ASSERT_EQ(d().Scene(), "carePlan_FDN");
  EXPECT_TRUE(d().Sees("Fortified Diet"));
  ASSERT_EQ(home().RequestsFor("GetMealChoices").size(), 1u);
  EXPECT_EQ(home().RequestsFor("GetMealChoices")[0].Param(1), "7");
  // The history, further down the page.
  d().Drag(512, 700, 512, 400);
  d().Wait(3000);
  EXPECT_TRUE(d().Sees("Resident Meal Choice History (Last 250)"));
  EXPECT_TRUE(d().Sees("Recorded By"));
  EXPECT_TRUE(d().Sees("Daniel Okafor"));

  ASSERT_TRUE(d().Tap("EditButtonMedium.png"));
  ASSERT_EQ(d().Scene(), "carePlan_FDN_Edit");
  // The "&", ";", "=" and "%" would break the post if they were not escaped, and they must come
  // back unchanged in the view.
  const std::string likes = "Kippers & toast; tea = strong", reason = "Chooses at breakfast, 100% herself";
  Retype(1, likes);
  Retype(4, reason);
  // Forgets the requests made on the way here, so the counts below cover only the save and the
  // reading after it.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Save"));
  auto esc = [](const std::string& t) { return platform::EscapeForServer(t); };
  // The health concerns untouched, as the home keeps them.
  const std::string concerns =
      home().Query("SELECT HealthConcerns FROM ResidentNutrition WHERE ClientID = 7").at(0).at(0);
  ASSERT_EQ(concerns.rfind("Lactose intolerant:", 0), 0u) << concerns;
  // The save sends every field and not just the two that were changed, so the untouched ones must
  // go out exactly as they were loaded.
  EXPECT_EQ(Body(), std::string(kLeading) + "ClientID=7&FoodLikes=" + esc(likes) + "&FoodDislikes=" +
                        esc("Spicy food, mushrooms, fizzy drinks.") + "&HealthConcerns=" + esc(concerns) +
                        "&FoodChoice=" + esc("Resident is able to choose meals without assistance.") +
                        "&Reason=" + esc(reason) + "&StaffID=102");
  EXPECT_TRUE(d().Sees("Food, Drink & Nutrition saved!"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "carePlan_FDN");
  // One request after the save shows that the view was read again from the home and does not
  // merely show what was typed.
  EXPECT_EQ(home().RequestsFor("GetClientNutrition").size(), 1u);
  EXPECT_TRUE(d().Sees(likes));
  EXPECT_TRUE(d().Sees(reason));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Nutrition, TheApproachChosenIsSentAsItsSentenceAndAStoredOneThatIsNeitherStaysUnlessChanged) {
  // A text that matches neither of the sentences offered, as an older record might hold.
  home().Query("UPDATE ResidentNutrition SET FoodChoice = 'Family choose for her' WHERE ClientID = 7");
  d().Open("carePlan_FDN_Edit");
  EXPECT_TRUE(d().Sees("Family choose for her"));
  ASSERT_TRUE(d().Tap("Save"));
  // Saving without touching the drop-down must not replace the stored text by one of the
  // sentences.
  EXPECT_EQ(home().RequestsFor("SaveClientNutrition").back().Field("FoodChoice"), "Family choose for her");
  ASSERT_TRUE(d().Tap("OK"));

  d().Open("carePlan_FDN_Edit");
  // The closed drop-down is found by the text it currently shows.
  ASSERT_TRUE(d().Tap("Family choose for her"));
  ASSERT_TRUE(d().Tap("Resident requires staff to assist them in choosing meals."));
  ASSERT_TRUE(d().Tap("Save"));
  // The second save of this test, hence the last request.
  EXPECT_EQ(home().RequestsFor("SaveClientNutrition").back().Field("FoodChoice"),
            "Resident requires staff to assist them in choosing meals.");
  EXPECT_EQ(home().Query("SELECT FoodChoice FROM ResidentNutrition WHERE ClientID = 7")[0][0],
            "Resident requires staff to assist them in choosing meals.");
}

TEST_F(Nutrition, TheEditButtonFollowsTheRightsAndOnlyASeniorOrAGrantedRelativeGetsPast) {
  struct Case {
    const char* name;
    int senior, admin;
    const char* active;  // the resident card's, "" leaves it
    std::string ffConfig;
    // Whether the view shows the edit button; opens tells whether tapping it gets as far as the
    // editor. The two are judged separately.
    bool offered;
    bool opens;
  };
  // The administrator's row is the one where they part: the button is offered for a resident who
  // has left, but the tap ends in Access Denied. The two relatives' settings differ only in the
  // words View and Edit.
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, "", "", true, true},
      {"a senior, a resident who has left", 1, 0, "0", "", false, false},
      {"an administrator who is not senior, a resident who has left", 0, 1, "0", "", true, false},
      {"a carer", 0, 0, "", "", false, false},
      {"a relative without the right", 0, 0, "", "View Care PlançFood, Drink and Nutritionç1ç0ç0ç12Æ", false, false},
      {"a relative with it", 0, 0, "", "Edit Care PlançFood, Drink and Nutritionç1ç0ç0ç12Æ", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases change the resident's card, the flags and the scripted replies, so each begins with a
    // new start followed by the senior's state.
    d().StartTest();
    Senior();
    auto& s = State();
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    if (*c.active) home().Query("UPDATE CarePlanResident SET Active = ?1 WHERE ClientID = 7", {c.active});
    if (!c.ffConfig.empty()) {
      // A code in FFCode is what makes the session a relative's; it is set before the view opens,
      // since the button depends on it.
      s.FFCode = "FF-CARR-7";
      home().Script("GetFFConfig", {.text = c.ffConfig});
    }
    d().Open("carePlan_FDN");
    ASSERT_TRUE(d().Sees("Likes & Dislikes"));
    ASSERT_EQ(d().Sees("EditButtonMedium.png"), c.offered);
    if (!c.offered) {
      // Nor does the editor, opened by its name, offer a relative a save.
      if (!c.ffConfig.empty()) {
        d().Open("carePlan_FDN_Edit");
        EXPECT_FALSE(d().Sees("Save"));
        EXPECT_FALSE(d().Sees("EditButtonSmall.png"));
      }
      // This branch leaves the loop early and skips the clearing at its end, so it clears the code
      // itself.
      State().FFCode = "";
      continue;
    }
    ASSERT_TRUE(d().Tap("EditButtonMedium.png"));
    EXPECT_EQ(d().Scene(), c.opens ? "carePlan_FDN_Edit" : "carePlan_FDN");
    EXPECT_EQ(d().Sees("Access Denied"), !c.opens);
    State().FFCode = "";
  }
}

TEST_F(Nutrition, AnotherResidentChosenWithTheTabReadsTheirsAlone) {
  // Resident 19 is Arthur Bellamy, chosen further down; without meal choices, his history has no
  // rows that could hide leftovers from resident 7.
  home().Query("DELETE FROM ResidentMenuChoice WHERE ClientID = 19");
  d().Open("carePlan_FDN");
  ASSERT_TRUE(d().Sees("Fortified Diet"));
  ASSERT_TRUE(d().Tap("Available Residents"));
  ASSERT_TRUE(d().Tap("Arthur Bellamy"));
  EXPECT_EQ(d().Scene(), "carePlan_FDN");
  EXPECT_EQ(home().RequestsFor("GetMealChoices").back().Param(1), "19");
  // The text was on the screen for resident 7, so its absence shows that nothing of the earlier
  // resident remains.
  EXPECT_FALSE(d().Sees("Fortified Diet"));
  // No meal choices of his: the history holds its heading alone.
  d().Drag(512, 700, 512, 400);
  d().Wait(3000);
  EXPECT_TRUE(d().Sees("Meal Type"));
  EXPECT_FALSE(d().Sees("Breakfast"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Nutrition, ARefusedSaveKeepsTheEditorAndWhatWasTyped) {
  d().Open("carePlan_FDN_Edit");
  Retype(2, "Liver");
  // The scripted reply takes the place of the home's own handling, so the stored row is left
  // alone, as the last check confirms.
  home().Script("SaveClientNutrition", {.text = "FAILED"});
  ASSERT_TRUE(d().Tap("Save"));
  EXPECT_TRUE(d().Sees("Your records have not been saved. Please contact support."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "carePlan_FDN_Edit");
  // The typed text must survive the alert, so that the save can be tried again.
  EXPECT_EQ(core::GetMultiLineText(2), "Liver");
  EXPECT_EQ(home().Query("SELECT FoodDislikes FROM ResidentNutrition WHERE ClientID = 7")[0][0],
            "Spicy food, mushrooms, fizzy drinks.");
}

TEST_F(Nutrition, WithoutANutritionRowNothingIsShownAndTheMealChoicesAreNotAsked) {
  home().Query("DELETE FROM ResidentNutrition WHERE ClientID = 7");
  d().Open("carePlan_FDN");
  EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7) + " - Status: Active") || d().Sees("Food, Drink & Nutrition"));
  EXPECT_FALSE(d().Sees("Likes & Dislikes"));
  // The meal choices are asked for only once a nutrition row has arrived.
  EXPECT_TRUE(home().RequestsFor("GetMealChoices").empty());
  // The early end must put HaltNav off too, just as a full load does.
  EXPECT_FALSE(State().HaltNav.Truthy());
  d().Open("carePlan_FDN_Edit");
  // With no row loaded the editor offers no save, so empty fields cannot be sent from it.
  EXPECT_FALSE(d().Sees("Save"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace careplan
