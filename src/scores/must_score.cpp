/*
 * Turns BMI and weight loss into step answers, adds the answers up and maps the total to a risk
 * band, its advice and the posted record. An answer is the score itself, with -1 for an open step,
 * and that marker runs through the prefill, the sum and the completeness test. The functions hold
 * no state, so the total is worked out afresh from the answers.
 */
#include "scores/must_score.h"

#include "scores/bmi_data.h"

namespace scores {

// Values rise 0, 1, 2 in list order and match what MustBmiAnswer and MustWeightLossAnswer return;
// a changed edge has to change in both places.
const std::array<MustStep, 3> MustSteps = {{
    {"Step 1: BMI Score:", {{{"Greater than 20", 0}, {"18.5 to 20", 1}, {"Less than 18.5", 2}}}},
    {"Step 2: Weight Loss Score:", {{{"Less than 5%", 0}, {"5 to 10%", 1}, {"More than 10%", 2}}}},
    {"Step 3: Acute Disease Effect:",
     {{{"No Illness / Is Eating", 0}, {"Dementia Dietary Decline", 1}, {"Acutely Ill - No Food", 2}}}},
}};

int MustBmiAnswer(std::optional<double> bmi) {
  if (!bmi || *bmi <= 0) return kMustUnanswered;
  if (*bmi > 20) return 0;
  // The band's own edge, 18.5, decides: 18.45 is under it.
  if (*bmi >= 18.5) return 1;
  return 2;
}

// Both edges belong to the middle answer: 5 and 10 score 1, 10.1 scores 2 and 4.9 scores 0.
int MustWeightLossAnswer(std::optional<double> lossPercent) {
  if (!lossPercent || *lossPercent <= 0) return kMustUnanswered;
  if (*lossPercent > 10) return 2;
  if (*lossPercent >= 5) return 1;
  return 0;
}

MustAnswers MustPrefill(std::optional<double> bmi, std::optional<double> lossPercent) {
  return {.Step1Val = MustBmiAnswer(bmi), .Step2Val = MustWeightLossAnswer(lossPercent)};
}

int MustScore(const MustAnswers& a) {
  int total = 0;
  // Adding the -1 of an open step would lower the total: 2, 1 and open give 3, not 2.
  for (int v : {a.Step1Val, a.Step2Val, a.Step3Val})
    if (v != kMustUnanswered) total += v;
  return total;
}

bool MustComplete(const MustAnswers& a) {
  return a.Step1Val != kMustUnanswered && a.Step2Val != kMustUnanswered && a.Step3Val != kMustUnanswered;
}

MustBand MustBandFor(int total, const std::string& residentNounL) {
  if (total <= 0)
    return {.band = "Low Risk - Routine Clinical Care",
            .action = "Continue to assess MUST Score every month.  No action to take."};
  if (total == 1)
    return {.band = "Medium Risk - Observe",
            .action = "Consider placing the " + residentNounL + " on a food intake chart.",
            .offerFoodChart = true};
  return {.band = "High Risk - Treat",
          .action = "Place " + residentNounL +
                    " on food intake chart.  Ensure all staff are aware of the high MUST score.  Consider changing " +
                    residentNounL + " to a higher calorific diet.",
          .offerFoodChart = true,
          .foodChartPreset = true};
}

// The total is summed here from the same answers as the three scores, so the record can't
// contradict itself.
std::string SaveMustBody(const MustRecord& r) {
  const MustAnswers& a = r.answers;
  return "StaffIndex=" + r.staffIndex + "&MCID=" + AsPosted(r.mcid) + "&BMIValue=" + AsPosted(r.bmiValue) +
         "&BMIScore=" + std::to_string(a.Step1Val) + "&WeightLossPercent=" + AsPosted(r.weightLossPercent) +
         "&WeightLossScore=" + std::to_string(a.Step2Val) + "&AcureDiseaseScore=" + std::to_string(a.Step3Val) +
         "&OverallScore=" + std::to_string(MustScore(a)) + "&Action=" + (r.foodChart ? "FoodChart" : "") +
         "&HealthIssueID=" + AsPosted(r.healthIssueID);
}

}  // namespace scores
