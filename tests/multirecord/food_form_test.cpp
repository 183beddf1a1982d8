// The food intake form: the exact post alone and inside a batch, how its
// reply is judged alone, its checks, and the plate slider kept in step with
// the result drop-down.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "tests/multirecord/form_fixture.h"
#include "tests/support/page.h"

namespace multirecord {
namespace {

// Works the food form as a carer would, by touch and typing, and checks both the text posted and
// the rows the home files from it. The plate slider and the result drop-down are two views of one
// value, so the tests move either and read both. Slider positions are worked out from where the
// notch titles are drawn, which means the form must be open before a touch is placed. Opened alone
// the form posts at once and judges the reply itself; opened inside the multi-record screen it
// hands the same body to a pending record, and the batch carries it.
constexpr const char* kPlates = "Images/newImages/foodIntake/";
constexpr int kEdithsFood = 8007;

class FoodForm : public FormTest {
 protected:
  // The first argument is what the drop-down shows at the moment, so a second choice in the same
  // one must name the first choice and not "<< Please Select >>".
  void Choose(const std::string& shown, const std::string& row, int nth = 1) {
    ASSERT_TRUE(drive_->Tap(shown, nth)) << shown;
    ASSERT_TRUE(drive_->Tap(row)) << row;
  }
  void Describe(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Meal Description:"));
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("Continue"));
  }
  // The bar as the notch titles place it: "Half" is centred on 60, "All
  // Eaten" ends at 100, and the bar lies above the marks.
  double BarX(double amount) const {
    // Both stay 0 when the titles are not on screen, and every amount then lands on 0.
    double half = 0, end = 0;
    for (const auto& t : drive_->Texts()) {
      if (t.text == "Half") half = t.x + t.w / 2;
      if (t.text == "All Eaten") end = t.x + t.w;
    }
    // A straight line through two known points, 60 and 100, which also reaches the amounts below
    // Half. With Half centred on 300 and the end at 500, an amount of 20 gives 300 + (20 - 60) /
    // 40 * 200 = 100.
    return half + (amount - 60) / 40 * (end - half);
  }
  double BarY() const {
    for (const auto& t : drive_->Texts())
      if (t.text == "Half") return t.y - 42;
    return 0;
  }
  void Touch(platform::TouchPhase phase, double amount) {
    // Time moves on before each touch, so the phases of one gesture do not all fall in the same
    // instant.
    platform::AdvanceClock(16);
    platform::DispatchTouch(phase, 1, BarX(amount), BarY());
    drive_->Settle();
  }
  // Lifts the finger at an amount of the bar.
  void ReleaseAt(double amount) {
    Touch(platform::TouchPhase::Began, amount);
    Touch(platform::TouchPhase::Ended, amount);
  }
  // The plate the slider shows, and the middle of it on the canvas.
  std::string Plate() const {
    // Finds the slider's picture by its folder and returns the bare file name, or an empty string
    // when no plate is drawn.
    for (const auto& p : drive_->Pictures())
      if (p.text.starts_with(kPlates)) return p.text.substr(std::string(kPlates).size());
    return "";
  }
  double PlateX() const {
    // The middle, not the left edge, so that it can be compared directly with BarX.
    for (const auto& p : drive_->Pictures())
      if (p.text.starts_with(kPlates)) return p.x + p.w / 2;
    return 0;
  }
  std::string Body(const std::string& food, const std::string& type, const std::string& result) const {
    using platform::EscapeForServer;
    // The whole body is compared as one string, so the order of the fields and the way they are
    // escaped are part of the check. The two ids are plain digits and go in as they are; %2d1 is
    // an escaped -1.
    return SiteFields() + "StaffIndex=" + EscapeForServer(recording::kAmysGuid) +
           "&MCID=" + std::to_string(kEdithsFood) + "&Food=" + EscapeForServer(food) + "&MealTypeID=" + type +
           "&MealResultID=" + result + "&RunDate=" + EscapeForServer(Today()) + "&EditRecord=%2d1";
  }
  // A fresh client for the next case of a table, the carer signed in again.
  void Again() {
    // The reset comes before the sign-in below, which has to hold for the next case. Scripts and
    // sent traffic are cleared too, or a reply or post left over from one case would be counted in
    // the next.
    drive_->Reset();
    drive_->Home()->ClearScripts();
    sent_.clear();
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
    s.StaffGuid = recording::kAmysGuid;
  }
  // Asked of the home's own database, so the day has the same format and local time zone as the
  // notes it is compared with.
  std::string IsoToday() const { return drive_->Home()->Query("SELECT date('now', 'localtime')").at(0).at(0); }
  std::vector<std::string> LastNote() const {
    auto rows = drive_->Home()->Query(
        "SELECT ClientID, EventDate, NoteText FROM HandoverNote WHERE Area = 'Food Intake' ORDER BY NoteID DESC "
        "LIMIT 1");
    // No note gives an empty list, so a comparison fails with a message instead of reading a row
    // that is not there.
    return rows.empty() ? std::vector<std::string>{} : rows[0];
  }
};

TEST_F(FoodForm, AloneAnUntouchedSliderSavesHalfEatenFieldForFieldAndFilesTheMeal) {
  OpenAlone("multiRecord_food", kEdithsFood);
  EXPECT_TRUE(drive_->Sees("Food Intake for Edith Carr"));
  // The slider starts on Half and the result starts with it, which is why no result is chosen here
  // and 14 is still posted.
  EXPECT_EQ(Plate(), "halfPlate.png");
  EXPECT_TRUE(drive_->Sees("Half eaten"));
  EXPECT_FALSE(drive_->Sees("Add Record"));
  Choose("<< Please Select >>", "Lunch");
  Describe(kAwkward);
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  auto posts = Posts("AddFoodIntake");
  ASSERT_EQ(posts.size(), 1u);
  // The same awkward text is followed all the way: escaped in the post, then whole again in the
  // meal's row and in the handover note.
  EXPECT_EQ(posts[0], Body(kAwkward, "3", "14"));
  EXPECT_TRUE(SeesSaved("Your food intake record has been saved."));
  EXPECT_EQ(drive_->Scene(), "test.opener");
  auto meal = drive_->Home()->Query(
      "SELECT ClientID, MealType, Description, Result FROM FoodIntake ORDER BY IntakeID DESC LIMIT 1");
  EXPECT_EQ(meal.at(0), (std::vector<std::string>{"7", "Lunch", kAwkward, "Half eaten"}));
  EXPECT_EQ(LastNote(),
            (std::vector<std::string>{"7", IsoToday(), "Lunch: " + std::string(kAwkward) + "\r\nHalf eaten."}));
}

TEST_F(FoodForm, AloneAReplyWithoutSuccessKeepsTheEntryForAnotherTry) {
  struct Case {
    std::string reply, alert;
  };
  for (const Case& c : std::vector<Case>{
           {"FAILED", "unknown Error"}, {"", "unknown Error"}, {"User Not Active", "Account Not Active"}}) {
    SCOPED_TRACE(c.reply);
    Again();
    // Scripted for one request only, so the second tap reaches the home's normal handling and is
    // saved.
    drive_->Home()->Script("AddFoodIntake", {.text = c.reply, .times = 1});
    OpenAlone("multiRecord_food", kEdithsFood);
    Choose("<< Please Select >>", "Breakfast");
    Describe("Porridge");
    ASSERT_TRUE(drive_->Tap("addRecord.png"));
    CloseAlert(c.alert);
    EXPECT_EQ(drive_->Scene(), "multiRecord_food");
    ASSERT_TRUE(drive_->Tap("addRecord.png"));
    auto posts = Posts("AddFoodIntake");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1], posts[0]) << "the same entry goes again";
    EXPECT_TRUE(SeesSaved("Your food intake record has been saved."));
  }
}

TEST_F(FoodForm, NothingIsPostedWithoutAMealTypeAResultADescriptionOfFiveLettersAndADay) {
  struct Case {
    std::string name;
    std::string mealResults;  // a scripted reply, or "" for the home's own
    bool noDates, chooseType;
    std::string description, alert;
  };
  // Each row leaves out one thing and supplies the others, so the alert that appears can only be
  // about the thing left out.
  const std::vector<Case> cases = {
      {"no meal type", "", false, false, "Porridge", "No Meal Type Selected"},
      {"four letters", "", false, true, "Soup", "No Food Detail Entered"},
      // Three results: the slider's "Half" has no row, so none is chosen.
      {"no result for the notch", "11¬None eaten|12¬A few mouthfuls|13¬A quarter eaten", false, true, "Porridge",
       "No Meal Result Selected"},
      {"no day to record on", "", true, true, "Porridge", "No Date Available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Again();
    if (!c.mealResults.empty()) drive_->Home()->Script("MealResultList", {.text = c.mealResults});
    // The days this form may record on come from the BathDates reply; an empty one leaves it with
    // none.
    if (c.noDates) drive_->Home()->Script("BathDates", {.text = ""});
    OpenAlone("multiRecord_food", kEdithsFood);
    if (c.chooseType) Choose("<< Please Select >>", "Supper");
    Describe(c.description);
    ASSERT_TRUE(drive_->Tap("addRecord.png"));
    CloseAlert(c.alert);
    EXPECT_TRUE(Posts("AddFoodIntake").empty());
    EXPECT_EQ(drive_->Scene(), "multiRecord_food");
  }
  // Five letters are enough, counted as a reader counts them.
  Again();
  OpenAlone("multiRecord_food", kEdithsFood);
  Choose("<< Please Select >>", "Supper");
  // The ê takes two bytes in UTF-8, so this also shows that an accented letter is posted escaped
  // as Body escapes it.
  Describe("Crêpe");
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  ASSERT_EQ(Posts("AddFoodIntake").size(), 1u);
  EXPECT_EQ(Posts("AddFoodIntake")[0], Body("Crêpe", "6", "14"));
}

TEST_F(FoodForm, TheSliderSettlesOnTheNearestNotchAndKeepsTheResultInStep) {
  OpenAlone("multiRecord_food", kEdithsFood);
  // A tie goes to the lower notch.
  ReleaseAt(10);
  // 10 lies exactly between the notches at 0 and 20, and 0 wins.
  EXPECT_EQ(Plate(), "emptyPlate.png");
  EXPECT_TRUE(drive_->Sees("None eaten"));
  EXPECT_NEAR(PlateX(), BarX(0), 1);
  // One further along is enough to change notch: 11 is 9 away from 20 but 11 away from 0.
  ReleaseAt(11);
  EXPECT_EQ(Plate(), "smallAmountPlate.png");
  EXPECT_TRUE(drive_->Sees("A few mouthfuls"));
  EXPECT_NEAR(PlateX(), BarX(20), 1);

  // While the finger moves the plate and the result follow the nearest
  // notch, and the handle stays under the finger until it lifts.
  Touch(platform::TouchPhase::Began, 90);
  // 47 is 7 from the notch at 40 and 13 from the one at 60, so the quarter plate shows although
  // the gesture began near the full end.
  Touch(platform::TouchPhase::Moved, 47);
  EXPECT_EQ(Plate(), "quarterPlate.png");
  EXPECT_TRUE(drive_->Sees("A quarter eaten"));
  EXPECT_NEAR(PlateX(), BarX(47), 1);
  Touch(platform::TouchPhase::Ended, 47);
  // Lifting the finger is what moves the handle on to the notch, from 47 to 40.
  EXPECT_NEAR(PlateX(), BarX(40), 1);

  // The drop-down and the notch titles move the slider.
  Choose("A quarter eaten", "All eaten");
  EXPECT_EQ(Plate(), "fullPlate.png");
  EXPECT_NEAR(PlateX(), BarX(100), 1);
  ASSERT_TRUE(drive_->Tap("3 Quarters"));
  EXPECT_EQ(Plate(), "threeQuartersPlate.png");
  EXPECT_TRUE(drive_->Sees("Three quarters eaten"));

  Choose("<< Please Select >>", "Dinner");
  Describe("Fish pie and peas");
  ASSERT_TRUE(drive_->Tap("addRecord.png"));
  ASSERT_EQ(Posts("AddFoodIntake").size(), 1u);
  // The result posted is that of the last move, the tap on "3 Quarters", and none of the earlier
  // positions.
  EXPECT_EQ(Posts("AddFoodIntake")[0], Body("Fish pie and peas", "5", "15"));
}

TEST_F(FoodForm, InsideTheMealIsHeldWithItsTypeAndDayThenSavedInTheBatch) {
  OpenInside("Food Intake");
  ASSERT_TRUE(drive_->Sees("Add Record"));
  Choose("<< Please Select >>", "Mid Afternoon");
  EXPECT_EQ(drive_->Home()->RequestsFor("MealTypeList").size(), 1u);
  // A notch title again, this time followed through to the post: "Small Amount" is result 12,
  // which the home files as "A few mouthfuls".
  ASSERT_TRUE(drive_->Tap("Small Amount"));
  // The description's editor names the resident.
  ASSERT_TRUE(driver::TapField(*drive_, "Meal Description:"));
  EXPECT_TRUE(drive_->Sees("Edith Carr - Food Intake"));
  ASSERT_TRUE(drive_->Type(kAwkward));
  ASSERT_TRUE(drive_->Tap("Continue"));
  AddRecord();
  EXPECT_TRUE(Posts("AddFoodIntake").empty()) << "gathered, not sent";
  ASSERT_EQ(Gathered().size(), 1u);
  // A copy, because the body is compared again after Submit, when the screen and its gathered
  // records may be gone.
  const PendingRecord r = *Gathered()[0];
  EXPECT_EQ(r.command, "AddFoodIntake");
  EXPECT_EQ(r.body, Body(kAwkward, "4", "12"));
  EXPECT_EQ(r.detail, "Mid Afternoon");
  // Day and month only, as in "05/03 ". A meal has a day but no time, and the space that would
  // come before the time stays.
  EXPECT_EQ(r.datetime, Today().substr(0, 5) + " ");

  ASSERT_TRUE(drive_->Tap("Record Items (1)"));
  ASSERT_TRUE(drive_->Tap("Submit (1)"));
  auto batches = drive_->Home()->RequestsFor("MultiRecordSave");
  ASSERT_EQ(batches.size(), 1u);
  // The JSON is itself a field of the post, so it has to be unescaped before it can be parsed.
  auto batch = nlohmann::json::parse(platform::Unescape(batches[0].Field("SaveJson")));
  EXPECT_EQ(batch["monitoring"][0]["command"], "AddFoodIntake");
  // Inside the batch the body is carried unescaped, otherwise it is the text the form would post
  // alone.
  EXPECT_EQ(batch["monitoring"][0]["params"], platform::Unescape(r.body));
  drive_->Wait(2000);
  EXPECT_EQ(drive_->Scene(), "test.opener") << "every record was saved";
  auto meal =
      drive_->Home()->Query("SELECT MealType, Description, Result FROM FoodIntake ORDER BY IntakeID DESC LIMIT 1");
  EXPECT_EQ(meal.at(0), (std::vector<std::string>{"Mid Afternoon", kAwkward, "A few mouthfuls"}));
  EXPECT_EQ(LastNote(), (std::vector<std::string>{"7", IsoToday(),
                                                  "Mid Afternoon: " + std::string(kAwkward) + "\r\nA few mouthfuls."}));
}

}  // namespace
}  // namespace multirecord
