#pragma once
// The malnutrition screening score: three steps of three answers each, the
// first two pre-filled from the resident's BMI and weight loss, the total
// with its risk band and advice, and the record the server keeps. Rules
// only; nothing here draws.
#include <array>
#include <optional>
#include <string>

namespace scores {

struct MustEntry {
  const char* Description;
  int Value;
};

struct MustStep {
  const char* Heading;
  std::array<MustEntry, 3> Entries;
};

// Step1 (BMI), Step2 (weight loss) and Step3 (acute disease effect), in the
// order the screen shows them.
extern const std::array<MustStep, 3> MustSteps;

// The answer of a step that has none yet.
inline constexpr int kMustUnanswered = -1;
inline constexpr const char* kMustPleaseSelect = "<<Please Select>>";

// Each answer is the chosen entry's score, or kMustUnanswered.
struct MustAnswers {
  int Step1Val = kMustUnanswered;
  int Step2Val = kMustUnanswered;
  int Step3Val = kMustUnanswered;
};

// The step 1 answer for a BMI in kg/m²: over 20 scores 0, 18.5 to 20
// scores 1, under 18.5 scores 2. An unknown BMI, or one of 0 or less,
// leaves the step unanswered.
int MustBmiAnswer(std::optional<double> bmi);
// The step 2 answer for a weight loss in per cent: over 10 scores 2, 5 to
// 10 scores 1, under 5 scores 0; unknown, 0 or less leaves it unanswered.
int MustWeightLossAnswer(std::optional<double> lossPercent);
// The answers a new assessment starts with; step 3 always starts open.
MustAnswers MustPrefill(std::optional<double> bmi, std::optional<double> lossPercent);

// The sum of the answered steps, 0 to 6.
int MustScore(const MustAnswers& answers);
bool MustComplete(const MustAnswers& answers);

struct MustBand {
  std::string band, action;
  bool offerFoodChart = false;  // the "start food intake monitoring" choice is shown
  bool foodChartPreset = false;
};
// The band of a total; `residentNounL` is the home's word for a resident,
// in lower case.
MustBand MustBandFor(int total, const std::string& residentNounL);

// What a saved assessment carries. The BMI and weight loss texts are the
// server's own, sent back as they came.
struct MustRecord {
  std::string staffIndex, mcid;
  std::string bmiValue, weightLossPercent;
  MustAnswers answers;
  bool foodChart = false;  // the food intake choice is shown and on
  std::string healthIssueID = "0";
};
// The screen's fields of the save, in the server's order.
std::string SaveMustBody(const MustRecord& record);

}  // namespace scores
