// The Waterlow screen: the total from the server's base score and the
// options, the record with its positions and flags, and its refusals.
#include "tests/scores/fixture.h"

namespace scores {
using namespace core;
namespace {

class WaterlowRecording : public ScoreScreenTest {
 protected:
  // An option's control stands right of its text, on its line.
  static void Choose(const std::string& option) { ASSERT_TRUE(driver::TapOnRow(Drive(), option)) << option; }
  // Scrolls the options panel up and lets it come to rest.
  static void ScrollUp(double by) {
    Drive().Drag(512, 560, 512, 560 - by);
    Drive().Wait(2000);
  }
  // The total in the bottom bar.
  static std::string Total() {
    for (const auto& t : Drive().Texts())
      if (t.y > 690 && t.x > 680 && t.x < 760) return t.text;
    return "";
  }
};

TEST_F(WaterlowRecording, AFilledFormIsSavedWithPositionsFlagsAndTheTotal) {
  OpenFor("waterlowRecording", 4007);
  // Edith's base score is 7 (a woman over 80); her BMI of 22.9 scores 0.
  EXPECT_EQ(Total(), "7");
  Choose("Dry");
  Choose("Chairbound");
  EXPECT_EQ(Total(), "13");
  ScrollUp(100);
  Choose("Unsure");
  Choose("Doubly Incont.");
  EXPECT_EQ(Total(), "18");
  ScrollUp(400);
  // At most one option of a special risk counts.
  Choose("Smoking");
  Choose("Terminal Cachexia");
  EXPECT_EQ(Total(), "26");
  Choose("On Table > 6Hr");
  EXPECT_EQ(Total(), "34");
  ASSERT_TRUE(driver::TapOnRow(Drive(), "Major Surgery or Trauma"));  // the special risk's clear button
  EXPECT_EQ(Total(), "26");
  Choose("Cytotoxics");
  EXPECT_EQ(Total(), "30");

  int before = Rows("SELECT 1 FROM WaterlowAssessment");
  Drive().Tap("Save Waterlow");
  EXPECT_TRUE(Drive().Sees("Save Waterlow?"));
  Answer("Yes");
  ASSERT_EQ(Posts("SaveWaterlow").size(), 1u);
  EXPECT_EQ(Posts("SaveWaterlow")[0],
            Body("MCID=4007&BMIValue=22.9&BMIScore=1&ContinenceScore=4&SkinScore=0&SexScore=0&AgeScore=7&"
                 "MobilityScore=6&NutritionScore=1&TissueRiskScore=1&NeuroRiskScore=0&SurgeryRiskScore=0&"
                 "MEDRiskScore=1&WaterlowScore=30&CompletedBy=101&AssociatedHealthIssuedID=0&SkinHealth=-1&"
                 "SkinTissuePaper=0&SkinDry=-1&SkinOedematous=0&SkinClammy=0&SkinGrade1=0&SkinGrade2=0&"
                 "HasLostWeight=Yes&NutritionEatingWell=1&NutritionWeightLoss=6&lngPrevScore=-1"));
  EXPECT_TRUE(Drive().Sees("Records Saved\nYour Waterlow assessment has been saved."));
  EXPECT_EQ(Drive().Scene(), kOpener);
  EXPECT_EQ(Rows("SELECT 1 FROM WaterlowAssessment"), before + 1);
  // The next assessment's information says what was found.
  OpenFor("mustRecording", 9007);
  EXPECT_TRUE(TextStarting("Latest weight")->text.find("Last Waterlow score 30 on") != std::string::npos);
}

TEST_F(WaterlowRecording, WithoutABmiChoiceOrABaseScoreNothingIsPosted) {
  // A BMI of exactly 30 presets no option: the save waits for one.
  Home().Script("GetBMIDetails", {.text = "702çEdith's weightç30ç0ç7çÆ", .times = 1});
  OpenFor("waterlowRecording", 4007);
  Drive().Tap("Save Waterlow");
  EXPECT_TRUE(Drive().Sees("BMI Score Missing"));
  EXPECT_TRUE(Drive().Sees("You must select a BMI Score."));
  Drive().Tap("OK");
  Choose("BMI > 30");
  EXPECT_EQ(Total(), "9");
  Drive().Tap("Save Waterlow");
  Answer("No");

  // Without the server's base score there is no total to file.
  Home().Script("GetBMIDetails", {.text = "702çEdith's weightç22ç0çç", .times = 1});
  OpenFor("waterlowRecording", 4007);
  const std::string missing =
      "The home's server sent no base Waterlow score for this resident, so this assessment cannot be saved.  Please "
      "contact support.";
  EXPECT_TRUE(Drive().Sees("Waterlow Score Missing"));
  EXPECT_TRUE(Drive().Sees(missing));
  Drive().Tap("OK");
  EXPECT_EQ(Total(), "-");
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Save Waterlow");
  EXPECT_TRUE(Drive().Sees(missing));
  Drive().Tap("OK");
  EXPECT_TRUE(Posts("SaveWaterlow").empty());
}

}  // namespace
}  // namespace scores
