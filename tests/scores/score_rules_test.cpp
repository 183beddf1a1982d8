// The score rules at every band's edges, and the records they make.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scores/bmi_data.h"
#include "scores/must_score.h"
#include "scores/news2_score.h"
#include "scores/pain_score.h"
#include "scores/purpose_t_screening.h"
#include "scores/waterlow_score.h"

namespace scores {
namespace {

// Feeds one value to both pre-fill rules, so a single table covers the edges of the BMI bands and
// the weight loss bands. An expected -1 means the step is left unanswered.
TEST(MustScore, PrefillsEachStepFromTheBandEdges) {
  struct Case {
    std::optional<double> value;
    int bmiAnswer, lossAnswer;
  };
  // The scales run opposite ways: a low BMI scores more, and so does a high loss. BMI gives 0
  // above 20, 1 from 18.5 to 20 and 2 below; loss gives 2 above 10, 1 from 5 to 10 and 0 below.
  // Zero, negative and absent values answer nothing.
  const Case cases[] = {
      {20.1, 0, 2}, {20, 1, 2},   {18.5, 1, 2}, {18.45, 2, 2}, {18.4, 2, 2}, {10.5, 2, 2}, {10, 2, 1},
      {5, 2, 1},    {4.95, 2, 0}, {4.9, 2, 0},  {0.1, 2, 0},   {0, -1, -1},  {-3, -1, -1}, {std::nullopt, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::to_string(*c.value) : "unknown");
    EXPECT_EQ(MustBmiAnswer(c.value), c.bmiAnswer);
    EXPECT_EQ(MustWeightLossAnswer(c.value), c.lossAnswer);
  }
  // Step 3 always starts open.
  EXPECT_EQ(MustPrefill(22, 3).Step3Val, kMustUnanswered);
}

TEST(MustScore, BandsAndTheFoodChartChoiceFollowTheTotal) {
  // An unanswered step adds nothing, so 1 + 1 gives 2 and the score alone can't tell that the form
  // is unfinished. MustComplete has to be asked as well.
  MustAnswers partial{.Step1Val = 1, .Step2Val = kMustUnanswered, .Step3Val = 1};
  EXPECT_EQ(MustScore(partial), 2);
  EXPECT_FALSE(MustComplete(partial));
  EXPECT_EQ(MustScore({.Step1Val = 2, .Step2Val = 2, .Step3Val = 2}), 6);

  // The second argument is the home's own word for a resident and is set into the advice text.
  MustBand low = MustBandFor(0, "resident");
  EXPECT_EQ(low.band, "Low Risk - Routine Clinical Care");
  EXPECT_EQ(low.action, "Continue to assess MUST Score every month.  No action to take.");
  EXPECT_FALSE(low.offerFoodChart);
  MustBand medium = MustBandFor(1, "service user");
  EXPECT_EQ(medium.band, "Medium Risk - Observe");
  EXPECT_EQ(medium.action, "Consider placing the service user on a food intake chart.");
  EXPECT_TRUE(medium.offerFoodChart);
  // At a total of 1 the food chart is offered but starts off; from 2 it starts on.
  EXPECT_FALSE(medium.foodChartPreset);
  // 2 is the lowest total of the high band and 6 the highest the three steps can reach.
  for (int total : {2, 6}) {
    MustBand high = MustBandFor(total, "resident");
    EXPECT_EQ(high.band, "High Risk - Treat");
    EXPECT_EQ(high.action,
              "Place resident on food intake chart.  Ensure all staff are aware of the high MUST score.  Consider "
              "changing resident to a higher calorific diet.");
    EXPECT_TRUE(high.foodChartPreset);
  }
}

TEST(MustScore, TheRecordCarriesTheServersTextsAndTheChosenScores) {
  // A BMI of 22 would pre-fill a score of 0, yet the chosen answer is 2. The record must carry
  // both as they are, because the carer's choice outranks the pre-fill.
  MustRecord r{.staffIndex = "101",
               .mcid = "701",
               .bmiValue = "22",
               .weightLossPercent = "0",
               .answers = {.Step1Val = 2, .Step2Val = 0, .Step3Val = 1},
               .foodChart = false};
  // Action follows the record's foodChart flag and not the total: it stays empty at 3, where the
  // screen would start the choice on. With no issue given, HealthIssueID is 0.
  EXPECT_EQ(SaveMustBody(r),
            "StaffIndex=101&MCID=701&BMIValue=22&BMIScore=2&WeightLossPercent=0&WeightLossScore=0&"
            "AcureDiseaseScore=1&OverallScore=3&Action=&HealthIssueID=0");
  // A server text that would add fields travels escaped.
  r.bmiValue = "22&MCID=9";
  r.foodChart = true;
  // The & and = inside the value become %26 and %3d, so the text stays one field and can't pass
  // for a second MCID.
  EXPECT_EQ(SaveMustBody(r),
            "StaffIndex=101&MCID=701&BMIValue=22%26MCID%3d9&BMIScore=2&WeightLossPercent=0&WeightLossScore=0&"
            "AcureDiseaseScore=1&OverallScore=3&Action=FoodChart&HealthIssueID=0");
}

TEST(WaterlowScore, PresetsTheBmiOptionFromTheBandEdges) {
  struct Case {
    std::optional<double> bmi;
    int position;
  };
  // Position 1 covers 20 up to but not including 25, position 2 from 25 up to 30, position 3 above
  // 30, and position 4 above 10 and under 20. Exactly 30, 10 or less, and an unknown value give 0,
  // which is no preset.
  const Case cases[] = {{20, 1},   {24.99, 1}, {25, 2}, {29.99, 2}, {30, 0},          {30.01, 3},
                        {19.9, 4}, {10.01, 4}, {10, 0}, {0, 0},     {std::nullopt, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bmi ? std::to_string(*c.bmi) : "unknown");
    EXPECT_EQ(WaterlowBmiPreset(c.bmi), c.position);
  }
}

TEST(WaterlowScore, AddsTheBaseAndEveryOptionThatIsOn) {
  // With a BMI of 22 the defaults add nothing, so the total is the base of 4 passed in.
  WaterlowChoices c = WaterlowDefaults(22);
  EXPECT_EQ(WaterlowScore(4, c), 4);
  // Skin options are separate flags and add up, unlike the groups that hold one position; these
  // two bring 3, taking 4 to 7.
  c.skin[2] = c.skin[5] = true;  // "Dry" and "Grade 1", "Healthy" still on
  EXPECT_EQ(WaterlowScore(4, c), 7);
  // "Unsure" adds 2 and also counts as having lost weight.
  c.position[kWaterlowWeightLoss] = 6;  // "Unsure"
  EXPECT_TRUE(WaterlowHasLostWeight(c));
  EXPECT_EQ(WaterlowScore(4, c), 9);
  c.position[kWaterlowTissue] = 1;   // "Terminal Cachexia" in place of anything else
  c.position[kWaterlowSurgery] = 3;  // "On Table > 6Hr"
  // The tissue and surgery options add 16 between them: 9 + 16 = 25.
  EXPECT_EQ(WaterlowScore(4, c), 25);
  // Clearing the skin flags takes their 3 points off again, 25 to 22.
  c.skin.fill(false);
  EXPECT_EQ(WaterlowScore(4, c), 22);
  c.position[kWaterlowWeightLoss] = 1;
  EXPECT_FALSE(WaterlowHasLostWeight(c));
  // Every id names its score.
  for (const auto& group : WaterlowItems)
    for (const auto& option : group.options)
      EXPECT_EQ(std::string(option.id).substr(4), std::to_string(option.score)) << option.text;
}

TEST(WaterlowScore, TheRecordCarriesPositionsFlagsAndTheTotal) {
  // An unknown BMI leaves that group without a preset, so the test sets its position by hand.
  WaterlowChoices c = WaterlowDefaults(std::nullopt);
  c.position[kWaterlowBmi] = 4;
  c.position[kWaterlowMobility] = 6;
  c.position[kWaterlowContinence] = 4;
  // BMIScore, ContinenceScore and MobilityScore carry the positions 4, 4 and 6, not points. Added
  // to the age score of 7, those positions would make 21, while the points behind them make 18.
  // The total is passed in separately, so the caller must work it out from the same age score and
  // choices. A skin flag that is on is sent as -1.
  EXPECT_EQ(SaveWaterlowBody({.mcid = "702",
                              .bmiValue = "18.2",
                              .ageScore = "7",
                              .choices = c,
                              .total = WaterlowScore(7, c),
                              .completedBy = "101"}),
            "MCID=702&BMIValue=18.2&BMIScore=4&ContinenceScore=4&SkinScore=0&SexScore=0&AgeScore=7&"
            "MobilityScore=6&NutritionScore=1&TissueRiskScore=0&NeuroRiskScore=0&SurgeryRiskScore=0&"
            "MEDRiskScore=0&WaterlowScore=18&CompletedBy=101&AssociatedHealthIssuedID=0&SkinHealth=-1&"
            "SkinTissuePaper=0&SkinDry=0&SkinOedematous=0&SkinClammy=0&SkinGrade1=0&SkinGrade2=0&"
            "HasLostWeight=No&NutritionEatingWell=1&NutritionWeightLoss=1&lngPrevScore=-1");
}

TEST(News2Score, BandsAtEveryEdge) {
  struct Case {
    int total, urgent;
    const char *band, *monitoring;
    bool intensive;
  };
  // Urgency, set by a single score of 3, matters below a total of 5: 4 is "Low" without it and
  // "Low- Medium" with it, while 5 is "Medium" either way. "High" starts at 7, and intensive care
  // is proposed from 5 upwards.
  const Case cases[] = {
      {0, 0, "Low", "Every 12 hours", false},        {1, 0, "Low", "Every 4-6 hours", false},
      {4, 0, "Low", "Every 4-6 hours", false},       {3, 1, "Low- Medium", "Every 1 hour", false},
      {4, 1, "Low- Medium", "Every 1 hour", false},  {5, 0, "Medium", "Every 1 hour", true},
      {5, 1, "Medium", "Every 1 hour", true},        {6, 0, "Medium", "Every 1 hour", true},
      {7, 0, "High", "Continuous monitoring", true}, {20, 1, "High", "Continuous monitoring", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.urgent));
    News2Band b = News2BandFor(c.total, c.urgent);
    EXPECT_EQ(b.band, c.band);
    EXPECT_EQ(b.monitoring, c.monitoring);
    EXPECT_EQ(b.startIntensive, c.intensive);
  }
}

TEST(News2Score, DefaultsPostTheServersCodesAndScoreNothing) {
  News2Choices c = News2Defaults();
  // The options are posted as the server's codes, not as places in the list, and a default that
  // scores nothing still sends its code.
  EXPECT_EQ(SaveNews2Body(c, 703, "101", false),
            "MCID=703&OverallScore=0&AnyUrgent=0&RespOption=7&RespScore=0&HypFail=0&SPOOption=10&SPOScore=0&"
            "RoomOption=5&RoomScore=0&TempOption=7&TempScore=0&PressureOption=9&PressureScore=0&PulseOption=7&"
            "PulseScore=0&ConciousOption=3&ConciousScore=0&CompletedBy=101&StartIntensive=0");
  // The worst of every range.
  c.hypercapnic = 1;
  // Six of the groups give 3 and the oxygen gives 2, so the highest total is 6 x 3 + 2 = 20.
  c.option = {0, 0, 0, 0, 0, 5, 1};
  EXPECT_EQ(News2Total(c), 20);
  // Codes can't be had by adding a fixed number to the place: saturation option 3 is posted as 10
  // but option 6 as 16.
  EXPECT_EQ(News2OptionCode(kNews2Spo, 6), 16);
  EXPECT_EQ(News2OptionCode(kNews2Pulse, 5), 13);
}

TEST(News2Score, OneThreeMakesItUrgentAndOxygenScoresOnEitherScale) {
  News2Choices c = News2Defaults();
  // This one option scores 3, enough by itself to make the record urgent.
  c.option[kNews2Conscious] = 1;
  EXPECT_EQ(News2Total(c), 3);
  EXPECT_EQ(News2Urgent(c), 1);
  // Scores of 1 and 2 only: no urgency.
  c = News2Defaults();
  c.option[kNews2Resp] = 1;
  c.option[kNews2Temp] = 1;
  c.option[kNews2Room] = 0;
  // Breathing and temperature give 1 each and the oxygen 2. The total of 4 is above the 3 of the
  // urgent case before it, so urgency can't be read from the total.
  EXPECT_EQ(News2Total(c), 4);
  EXPECT_EQ(News2Urgent(c), 0);
  // On the second scale, ">=97% on supplemental O₂" and the oxygen itself.
  c = News2Defaults();
  // The setting must change before the saturation is chosen, since a change resets that choice.
  SetNews2Hypercapnic(c, 1);
  c.option[kNews2Spo] = 6;
  c.option[kNews2Room] = 0;
  EXPECT_EQ(News2Total(c), 5);
  EXPECT_EQ(News2Urgent(c), 1);
}

TEST(News2Score, TheLowestRangesIncludeTheirEdge) {
  // The option texts are C strings, so STREQ compares their characters where EXPECT_EQ would
  // compare addresses.
  EXPECT_STREQ(News2Scale(kNews2Spo, 1).options[0].text, "83% or less");
  EXPECT_EQ(News2Scale(kNews2Spo, 1).options[0].score, 3);
  EXPECT_STREQ(News2Scale(kNews2Temp, 0).options[0].text, "35.0°C (95°F) or less");
  EXPECT_EQ(News2Scale(kNews2Temp, 0).options[0].score, 3);
}

TEST(News2Score, ChangingTheHypercapnicSettingResetsOnlyTheSaturation) {
  News2Choices c = News2Defaults();
  // Choices away from the defaults, so that an unwanted reset would show.
  c.option[kNews2Temp] = 4;
  c.option[kNews2Pulse] = 5;
  c.option[kNews2Spo] = 0;
  SetNews2Hypercapnic(c, 1);
  // The two scales have different ranges, so a place chosen on one means nothing on the other; the
  // saturation goes to the new scale's default.
  EXPECT_EQ(c.option[kNews2Spo], 3);  // "88-92%, ≥93% on room air"
  EXPECT_EQ(c.option[kNews2Temp], 4);
  EXPECT_EQ(c.option[kNews2Pulse], 5);
  c.option[kNews2Spo] = 6;
  // Choosing the same setting again is not a change and must leave the saturation at 6.
  SetNews2Hypercapnic(c, 1);  // the setting already chosen
  EXPECT_EQ(c.option[kNews2Spo], 6);
}

TEST(PainScore, BandsAtEveryEdge) {
  // Each pair of totals is the two ends of a band: 0 to 2, 3 to 7, 8 to 13 and 14 to 18.
  const std::pair<int, const char*> cases[] = {{0, "No Pain"},  {2, "No Pain"},   {3, "Mild"},    {7, "Mild"},
                                               {8, "Moderate"}, {13, "Moderate"}, {14, "Severe"}, {18, "Severe"}};
  for (const auto& [total, band] : cases) EXPECT_EQ(PainBand(total), band) << total;
  PainLevelsChosen severe;
  severe.fill(3);
  // Six items at the top level of 3 make 18.
  EXPECT_EQ(PainTotal(severe), 18);
}

TEST(PainScore, CountsRatedItemsButRefusesUntilEveryItemAndTheTypeAreGiven) {
  // Items 2 and 4 are unrated and add nothing: 2 + 1 + 0 + 3 = 6. The fifth item's 0 is a rating,
  // not a gap.
  PainLevelsChosen levels{2, std::nullopt, 1, std::nullopt, 0, 3};
  EXPECT_EQ(PainTotal(levels), 6);
  // Two items are open, but the first in order is the one named; the next is named once this is
  // filled.
  EXPECT_EQ(PainMissing(levels, 1), "Facial Expression missing.");
  levels[1] = 1;
  EXPECT_EQ(PainMissing(levels, 1), "Behavioural Change missing.");
  levels[3] = 0;
  // The pain type is asked for after every item has a rating, and a rating of 0 is enough.
  EXPECT_EQ(PainMissing(levels, std::nullopt), "Please describe the pain type.");
  EXPECT_EQ(PainMissing(levels, 3), std::nullopt);
}

TEST(BMIData, RepliesAreDecodedOnceAndOnlyTheFirstRowCounts) {
  // &amp; becomes &, the encoded carriage return disappears and %2e becomes a full stop. The
  // second row, after the first Æ, must leave no trace in the result.
  BMIData b = ReadBMIData("7çWeight &amp; BMI&#x0D; steady%2eç22.9ç5.1ç7çÆ8çotherç19ç0ç3çÆ");
  EXPECT_EQ(b.ValueID, "7");
  EXPECT_EQ(b.Desc, "Weight & BMI steady.");
  EXPECT_EQ(b.BMIValue, "22.9");
  // Both sides are the double nearest to 5.1, so an exact comparison holds.
  EXPECT_EQ(b.KnownWeightLoss(), 5.1);
  EXPECT_EQ(b.BaseWaterlow(), 7);
  // No row, or words for numbers: nothing is known.
  BMIData none = ReadBMIData("");
  EXPECT_FALSE(none.KnownBmi());
  EXPECT_FALSE(none.BaseWaterlow());
  // A word is not read as a number, and a loss of -1 counts as unknown; both come back empty and
  // not as 0, which keeps them out of the scores.
  EXPECT_FALSE(ReadBMIData("1çxçtwentyç-1çsevenç").KnownBmi());
  EXPECT_FALSE(ReadBMIData("1çxçtwentyç-1çsevenç").KnownWeightLoss());

  EXPECT_TRUE(ReadWeights("").empty());
  auto weights = ReadWeights("01/12/2026ç57.1ç9st 0lbçÆ");
  ASSERT_EQ(weights.size(), 1u);
  EXPECT_EQ(weights[0].Weight, "57.1");
  // Health issues use other separators than the BMI and weight replies: | between issues and ¬
  // between an issue's id and its comment.
  auto issues = ReadHealthIssues("4101¬Heel &amp; ankle|4102¬Appetite%2c poor");
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(issues[0].Comment, "Heel & ankle");
  EXPECT_EQ(issues[1].CommentID, "4102");
  EXPECT_EQ(issues[1].Comment, "Appetite, poor");
  EXPECT_TRUE(ReadHealthIssues("").empty());
}

TEST(PurposeTScreening, TicksCallForTheirPanels) {
  // Ticks are numbered from 1 but stored from 0, so item 7 is on[6] and item 1 is on[0].
  ScreeningTicks t;
  SetScreeningTick(t, 1, true);
  EXPECT_TRUE(SkinPanelWanted(t));
  SetScreeningTick(t, 7, true);
  SetScreeningTick(t, 5, true);  // normal skin turns the skin risks off
  EXPECT_FALSE(t.on[6]);
  // The outcome needs item 1 and normal skin, with no current ulcer.
  EXPECT_TRUE(OutcomeWanted(t));
  SetScreeningTick(t, 6, true);  // a current ulcer: not "not at risk"
  EXPECT_FALSE(OutcomeWanted(t));
  SetScreeningTick(t, 6, false);
  // Item 5 was not ticked again, so ticking a current ulcer had hidden the outcome without
  // clearing normal skin.
  EXPECT_TRUE(OutcomeWanted(t));
  SetScreeningTick(t, 3, true);  // help to move: item 1 and the skin panel go
  EXPECT_FALSE(t.on[0]);
  EXPECT_FALSE(SkinPanelWanted(t));
  EXPECT_FALSE(OutcomeWanted(t));
  // Hiding the skin panel also clears its ticks, so an old "normal skin" can't bring the outcome
  // back when item 1 is ticked later.
  EXPECT_FALSE(t.on[4]);
  SetScreeningTick(t, 1, true);  // and item 1 turns the others off again
  EXPECT_FALSE(t.on[2]);
  SetScreeningTick(t, 1, false);
  // With item 1 unticked and no other mobility item on, nothing calls for the skin panel.
  EXPECT_FALSE(SkinPanelWanted(t));
}

}  // namespace
}  // namespace scores
