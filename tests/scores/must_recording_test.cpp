// The MUST screen on the score frame: loading, pre-filling, the pick
// lists, the health issue link and the save with its replies.
#include "tests/scores/fixture.h"

namespace scores {
using namespace core;
namespace {

// Adds to the score fixture what this form needs: scripted BMI replies, a look at a single step's
// box, and a choice from the health issue list.
class MustRecording : public ScoreScreenTest {
 protected:
  // Scripts Edith's BMI row.
  static void BmiRow(const std::string& row) { Home().Script("GetBMIDetails", {.text = row}); }
  // Checks which box holds the text, since "<<Please Select>>" can stand in several at once. Step
  // 2, for example, takes texts with x between 372 and 702; the height is not looked at.
  static bool SeesStep(int step, const std::string& text) {
    // The step boxes stand side by side at x 42, 372 and 702.
    for (const auto& t : Drive().Texts())
      if (t.text == text && t.x > 42 + 330 * (step - 1) && t.x < 42 + 330 * step) return true;
    return false;
  }
  // Opens the list by its label and taps the first row with this beginning, just inside its left
  // edge and halfway down. A failed ASSERT here leaves this helper but not the test that called
  // it.
  static void ChooseIssue(const std::string& startsWith) {
    ASSERT_TRUE(driver::TapField(Drive(), "Associate with Health Issue:"));
    auto row = TextStarting(startsWith);
    ASSERT_TRUE(row) << "no issue " << startsWith;
    Drive().TapAt(row->x + 5, row->y + row->h / 2);
  }
};

TEST_F(MustRecording, AFilledFormIsSavedWithItsPartsAndTheScreenStepsBack) {
  OpenFor("mustRecording", 9007);
  // Edith's BMI of 22.9 and loss of 5.1 per cent answer the first two steps.
  EXPECT_TRUE(SeesStep(1, "Greater than 20"));
  EXPECT_TRUE(SeesStep(2, "5 to 10%"));
  // The server's reply holds nothing for step 3, so it waits for the carer.
  EXPECT_TRUE(SeesStep(3, "<<Please Select>>"));
  EXPECT_TRUE(Drive().Sees("Medium Risk - Observe"));
  EXPECT_TRUE(TextStarting("Latest weight 57.1 kg on "));
  EXPECT_TRUE(Drive().Sees("Recorded Date"));
  EXPECT_TRUE(Drive().Sees("58.2"));  // her weighing before the latest

  // Step 3 is the one box still showing this text, so the tap can't land on another step.
  Drive().Tap("<<Please Select>>");
  Drive().Tap("Dementia Dietary Decline");
  EXPECT_TRUE(Drive().Sees("2"));
  // The steps now score 0 + 1 + 1 = 2, where the high band starts.
  EXPECT_TRUE(Drive().Sees("High Risk - Treat"));
  ChooseIssue("Pressure area, left heel");
  EXPECT_TRUE(TextStarting("Pressure area, left heel"));

  // The table may hold earlier assessments, so the save is judged by the difference.
  int before = Rows("SELECT 1 FROM MustAssessment");
  Drive().Tap("Save MUST");
  EXPECT_TRUE(Drive().Sees("Save MUST?"));
  EXPECT_TRUE(Drive().Sees("Are you sure the information entered is correct?"));
  Answer("Yes");
  ASSERT_EQ(Posts("SaveMust").size(), 1u);
  // Action is FoodChart though the test never touched that choice: a total of 2 switches it on.
  EXPECT_EQ(Posts("SaveMust")[0], Body("StaffIndex=101&MCID=9007&BMIValue=22.9&BMIScore=0&WeightLossPercent=5.1&"
                                       "WeightLossScore=1&AcureDiseaseScore=1&OverallScore=2&Action=FoodChart&"
                                       "HealthIssueID=4101"));
  EXPECT_TRUE(Drive().Sees("Records Saved\nYour MUST assessment has been saved."));
  EXPECT_EQ(Drive().Scene(), kOpener);
  EXPECT_EQ(Rows("SELECT 1 FROM MustAssessment"), before + 1);
  EXPECT_EQ(Home().Query("SELECT OverallScore, Action, HealthIssueID FROM MustAssessment ORDER BY AssessmentID DESC "
                         "LIMIT 1")[0],
            (demo::Row{"2", "FoodChart", "4101"}));
}

TEST_F(MustRecording, TheServersBmiAndLossPrefillByTheBandsOwnEdges) {
  struct Case {
    std::string bmi, loss, step1, step2, total;
  };
  // The totals follow from the bands: 18.45 scores 2 and 4.95 scores 0, making 2; 20 scores 1 and
  // 10.5 scores 2, making 3. Neither 18.45 nor 4.95 is rounded up into the next band.
  const Case cases[] = {
      {"18.45", "4.95", "Less than 18.5", "Less than 5%", "2"},
      {"20", "10.5", "18.5 to 20", "More than 10%", "3"},
      // Unknown values, and words for numbers, pre-fill nothing.
      {"0", "-2", "<<Please Select>>", "<<Please Select>>", "0"},
      {"twenty", "", "<<Please Select>>", "<<Please Select>>", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bmi + " " + c.loss);
    // SetUp runs once for the whole test, so the loop itself must drop the previous case's reply.
    Home().ClearScripts();
    // ç ends a field and Æ ends a row; the BMI is the third field and the weight loss the fourth.
    BmiRow("701çEdith's weightç" + c.bmi + "ç" + c.loss + "ç7çÆ");
    OpenFor("mustRecording", 9007);
    EXPECT_TRUE(SeesStep(1, c.step1));
    EXPECT_TRUE(SeesStep(2, c.step2));
    EXPECT_TRUE(Drive().Sees(c.total));
  }
  // Unanswered steps refuse the save, and nothing is sent.
  Drive().Tap("Save MUST");
  // The form is still the last case's, with no step answered.
  EXPECT_TRUE(Drive().Sees("Complete Must"));
  EXPECT_TRUE(Drive().Sees("You need to answer each question before you can complete the MUST Assessment."));
  Drive().Tap("OK");
  EXPECT_TRUE(Posts("SaveMust").empty());
}

TEST_F(MustRecording, TheInformationPanelShowsTheFirstRowDecoded) {
  // The first row's loss of 0 counts as unknown and adds nothing, so the total is 0 and the risk
  // low. The second row's 17 and 12 would score 2 + 2 and show the high band.
  BmiRow("701çWeight &amp; appetite&#x0D; steady%2eç22ç0ç7çÆ702çA second rowç17ç12ç9çÆ");
  Home().Script("GetWeightDetails", {.text = ""});
  OpenFor("mustRecording", 9007);
  EXPECT_TRUE(Drive().Sees("Weight & appetite steady."));
  EXPECT_FALSE(Drive().Sees("A second row"));
  EXPECT_TRUE(SeesStep(1, "Greater than 20"));
  EXPECT_TRUE(Drive().Sees("Low Risk - Routine Clinical Care"));
  // No weights: the list's header alone.
  EXPECT_TRUE(Drive().Sees("Recorded Date"));
  // Weight rows begin with their date, day first, so this looks for one dated the 22nd.
  EXPECT_FALSE(TextStarting("22/"));
}

TEST_F(MustRecording, OnePickListAtATime) {
  OpenFor("mustRecording", 9007);
  Drive().Tap("Greater than 20");
  EXPECT_TRUE(Drive().Sees("18.5 to 20"));
  // A touch on another box only closes the open list.
  Drive().Tap("5 to 10%");
  EXPECT_FALSE(Drive().Sees("18.5 to 20"));
  EXPECT_FALSE(Drive().Sees("More than 10%"));
  // The first tap was spent on closing the other list; this second one opens step 2's own.
  Drive().Tap("5 to 10%");
  EXPECT_TRUE(Drive().Sees("More than 10%"));
  Drive().Tap("More than 10%");
  EXPECT_TRUE(SeesStep(2, "More than 10%"));
}

TEST_F(MustRecording, ARefusedSaveKeepsTheFormAndTheSameRecordCanBeSentAgain) {
  // Each reply serves one request: the first save is refused and the second accepted.
  Home().Script("SaveMust", {.text = "FAILED", .times = 1});
  Home().Script("SaveMust", {.text = "Record 88: SUCCESS", .times = 1});
  OpenFor("mustRecording", 9007);
  Drive().Tap("<<Please Select>>");
  Drive().Tap("No Illness / Is Eating");
  // At total 1 the food chart choice starts off.
  ChooseIssue("Pressure area, left heel");
  // Taking the issue back is why both posts below carry HealthIssueID=0.
  ASSERT_TRUE(Drive().Tap("clearButton.png"));
  EXPECT_FALSE(TextStarting("Pressure area"));

  Drive().Tap("Save MUST");
  Answer("Yes");
  EXPECT_TRUE(Drive().Sees("unknown Error"));
  EXPECT_TRUE(Drive().Sees("There was an unknown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "mustRecording");
  EXPECT_TRUE(SeesStep(3, "No Illness / Is Eating"));

  Drive().Tap("Save MUST");
  Answer("Yes");
  auto posts = Posts("SaveMust");
  ASSERT_EQ(posts.size(), 2u);
  // The refusal must neither clear an answer nor change a field, so the two bodies match byte for
  // byte.
  EXPECT_EQ(posts[0], posts[1]);
  EXPECT_EQ(posts[1], Body("StaffIndex=101&MCID=9007&BMIValue=22.9&BMIScore=0&WeightLossPercent=5.1&"
                           "WeightLossScore=1&AcureDiseaseScore=0&OverallScore=1&Action=&HealthIssueID=0"));
  // "SUCCESS" after other words still counts as saved.
  EXPECT_EQ(Drive().Scene(), kOpener);
}

TEST_F(MustRecording, AnAccountRefusedWhileLoadingLeavesTheHeaderWorking) {
  BmiRow("User Not Active");
  OpenFor("mustRecording", 9007);
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  EXPECT_TRUE(
      Drive().Sees("Your account is not active.  Please check with your administrator with regards access "
                   "through the Tendwick Portal."));
  Drive().Tap("OK");
  // The refused first reply ends the loading, so the weights are not asked for.
  EXPECT_TRUE(Home().RequestsFor("GetWeightDetails").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
  // No form: the save does nothing, the steps stay closed.
  Drive().Tap("Save MUST");
  // Neither the save question nor the "Complete Must" refusal may come up, as there is no form to
  // judge.
  EXPECT_FALSE(ShownDialog());
  Drive().Tap("<<Please Select>>");
  EXPECT_FALSE(Drive().Sees("Dementia Dietary Decline"));
  Drive().Tap("backIcon.png");
  EXPECT_EQ(Drive().Scene(), kOpener);
}

}  // namespace
}  // namespace scores
