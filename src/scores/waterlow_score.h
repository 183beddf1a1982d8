#pragma once
// The Waterlow pressure ulcer risk score: ten groups of options added to
// the server's base score (which already holds the resident's sex and age),
// the BMI preset, and the record the server keeps. Rules only; nothing here
// draws.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace scores {

struct WaterlowOption {
  const char* text;
  const char* id;  // the group's code, "_" and the score
  int score;
};

// How a group is answered.
enum class WaterlowControl {
  OneOf,     // exactly one option, chosen by radio buttons
  Toggles,   // any number of yes/no toggles
  Optional,  // at most one option, and a clear button
};

struct WaterlowGroup {
  const char* name;     // BMIGroup, MobilityGroup...
  const char* heading;  // "" for eating: its heading carries the home's word
  WaterlowControl control;
  std::vector<WaterlowOption> options;
};

// The groups in the order the record and the total take them.
enum WaterlowGroupId {
  kWaterlowBmi,
  kWaterlowSkin,
  kWaterlowMobility,
  kWaterlowWeightLoss,
  kWaterlowEating,
  kWaterlowContinence,
  kWaterlowTissue,
  kWaterlowNeuro,
  kWaterlowMedication,
  kWaterlowSurgery,
  kWaterlowGroupCount
};

extern const std::array<WaterlowGroup, kWaterlowGroupCount> WaterlowItems;

// A group's heading; `residentNoun` is the home's word for a resident.
std::string WaterlowHeading(WaterlowGroupId group, const std::string& residentNoun);

// What is chosen: for every group but skin, the position (from 1) of the
// option that is on, 0 for none; for skin, the seven toggles.
struct WaterlowChoices {
  std::array<int, kWaterlowGroupCount> position{};
  std::array<bool, 7> skin{};
};

// The BMI option (position, 0 for none) preset for a BMI in kg/m²: 20 to
// under 25 is 1, 25 to under 30 is 2, over 30 is 3, over 10 and under 20
// is 4. Exactly 30, 10 or less, or an unknown BMI presets none.
int WaterlowBmiPreset(std::optional<double> bmi);
// A new assessment: the BMI preset, "Healthy" skin, fully mobile, no weight
// loss, eating well, continent, no special risks.
WaterlowChoices WaterlowDefaults(std::optional<double> bmi);
// The base score plus the score of every option that is on.
double WaterlowScore(double base, const WaterlowChoices& choices);
// "Yes" when the chosen weight-loss option scores above 0 ("Unsure" too).
bool WaterlowHasLostWeight(const WaterlowChoices& choices);

struct WaterlowRecord {
  std::string mcid;
  std::string bmiValue;  // the server's texts, sent back as they came
  std::string ageScore;
  WaterlowChoices choices;
  double total = 0;
  std::string completedBy;
  std::string healthIssueID = "0";
};
// The screen's fields of the save, in the server's order. The keys that
// end in "Score" carry positions, not scores, but for the base and total.
std::string SaveWaterlowBody(const WaterlowRecord& record);

}  // namespace scores
