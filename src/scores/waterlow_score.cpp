/*
 * Holds the table of Waterlow options and turns a set of choices into presets, a total and the
 * text of the save. Choices are positions counted from 1 within a group's options, so the table's
 * order links the screen, the sum and the posted record. A new assessment starts from
 * WaterlowDefaults, the caller changes the choices, and WaterlowScore adds them to the base.
 * SaveWaterlowBody posts the total it is handed and does not work it out again.
 */
#include "scores/waterlow_score.h"

#include "platform/value.h"
#include "scores/bmi_data.h"

namespace scores {

using C = WaterlowControl;

// The groups must stand in the order of WaterlowGroupId, which indexes this array, and skin must
// keep seven options to match WaterlowChoices::skin. Reordering options changes the meaning of the
// positions sent to the server. Ids may repeat, as SKI_1 does for four skin types, so they cannot
// tell options apart.
const std::array<WaterlowGroup, kWaterlowGroupCount> WaterlowItems = {{
    {"BMIGroup",
     "BMI Score",
     C::OneOf,
     {{"BMI = 20 - 24.9", "BMI_0", 0},
      {"BMI = 25 - 29.9", "BMI_1", 1},
      {"BMI > 30", "BMI_2", 2},
      {"BMI < 20", "BMI_3", 3}}},
    {"SkinGroup",
     "Skin Type / Visual Risk",
     C::Toggles,
     {{"Healthy", "SKI_0", 0},
      {"Tissue Paper", "SKI_1", 1},
      {"Dry", "SKI_1", 1},
      {"Oedematous", "SKI_1", 1},
      {"Clammy / Pyrexia", "SKI_1", 1},
      {"Grade 1", "SKI_2", 2},
      {"Grade 2 - 4", "SKI_3", 3}}},
    {"MobilityGroup",
     "Mobility",
     C::OneOf,
     {{"Fully", "MOB_0", 0},
      {"Restless", "MOB_1", 1},
      {"Apathetic", "MOB_2", 2},
      {"Restricted", "MOB_3", 3},
      {"Bedbound", "MOB_4", 4},
      {"Chairbound", "MOB_5", 5}}},
    {"WLGroup",
     "Weight Loss Score",
     C::OneOf,
     {{"No Loss", "WLO_0", 0},
      {"0.5 - 5kg", "WLO_1", 1},
      {"5 - 10kg", "WLO_2", 2},
      {"10 - 15kg", "WLO_3", 3},
      {"> 15kg", "WLO_4", 4},
      {"Unsure", "WLO_2", 2}}},
    {"REGroup", "", C::OneOf, {{"Eating Well", "RET_0", 0}, {"Poorly", "RET_1", 1}}},
    {"ContinenceGroup",
     "Continence",
     C::OneOf,
     {{"Complete", "CON_0", 0},
      {"Urine Incont.", "CON_1", 1},
      {"Faecal Incont.", "CON_2", 2},
      {"Doubly Incont.", "CON_3", 3}}},
    {"MALGroup",
     "Tissue Malnutrition",
     C::Optional,
     {{"Terminal Cachexia", "MAL_8", 8},
      {"Multiple Org. Fail.", "MAL_8", 8},
      {"Single Org. Fail.", "MAL_5", 5},
      {"Vascular Disease", "MAL_5", 5},
      {"Anaemia", "MAL_2", 2},
      {"Smoking", "MAL_1", 1}}},
    {"NEUGroup",
     "Neurological Deficit",
     C::Optional,
     {{"Diabetes, MS, CVA", "NEU_5", 5}, {"Motor/Sensory", "NEU_5", 5}, {"Paraplegia", "NEU_5", 5}}},
    {"MEDGroup",
     "Medication",
     C::Optional,
     {{"Cytotoxics", "MED_4", 4}, {"Anti - Inflammatory", "MED_4", 4}, {"Long Term / High Dose Steroids", "MED_4", 4}}},
    {"SurGroup",
     "Major Surgery or Trauma",
     C::Optional,
     {{"Orthopaedic/Spinal", "SUR_5", 5}, {"On Table > 2Hr", "SUR_5", 5}, {"On Table > 6Hr", "SUR_8", 8}}},
}};

std::string WaterlowHeading(WaterlowGroupId group, const std::string& residentNoun) {
  if (group == kWaterlowEating) return residentNoun + " Eating?";
  return WaterlowItems[group].heading;
}

// The result is a position in the BMI group, not a score: a BMI of 18 gives 4, the last option,
// which scores 3. Between 20 and 30 the bounds meet without a gap, so 24.95 gives 1 although the
// option's text stops at 24.9.
int WaterlowBmiPreset(std::optional<double> bmi) {
  if (!bmi) return 0;
  double b = *bmi;
  if (b >= 20 && b < 25) return 1;
  if (b >= 25 && b < 30) return 2;
  if (b > 30) return 3;
  if (b > 10 && b < 20) return 4;
  return 0;
}

WaterlowChoices WaterlowDefaults(std::optional<double> bmi) {
  WaterlowChoices c;
  c.position[kWaterlowBmi] = WaterlowBmiPreset(bmi);
  // The first option of each of these groups scores 0, as does "Healthy" skin, so a new total is
  // the base plus the BMI preset's score. The special risks keep the 0 they were initialised with.
  for (auto g : {kWaterlowMobility, kWaterlowWeightLoss, kWaterlowEating, kWaterlowContinence}) c.position[g] = 1;
  c.skin[0] = true;
  return c;
}

double WaterlowScore(double base, const WaterlowChoices& c) {
  double total = base;
  for (int g = 0; g < kWaterlowGroupCount; ++g) {
    const auto& options = WaterlowItems[g].options;
    // Skin is summed over its toggles, and its entry in position is not read. "Dry" and "Clammy /
    // Pyrexia" together add 2.
    if (g == kWaterlowSkin) {
      for (size_t i = 0; i < c.skin.size(); ++i)
        if (c.skin[i]) total += options[i].score;
      continue;
    }
    int p = c.position[g];
    // Position 0 adds nothing, and one beyond the table is passed over rather than read out of
    // bounds. Weight loss at position 6 reads options[5], "Unsure", and adds 2.
    if (p >= 1 && p <= static_cast<int>(options.size())) total += options[p - 1].score;
  }
  return total;
}

bool WaterlowHasLostWeight(const WaterlowChoices& c) {
  int p = c.position[kWaterlowWeightLoss];
  const auto& options = WaterlowItems[kWaterlowWeightLoss].options;
  // Position 1, "No Loss", scores 0 and gives false, as does no choice at all.
  return p >= 1 && p <= static_cast<int>(options.size()) && options[p - 1].score > 0;
}

std::string SaveWaterlowBody(const WaterlowRecord& r) {
  const auto& c = r.choices;
  // Sends the position as it stands: "Fully" mobile posts MobilityScore=1 though it adds 0 to the
  // total.
  auto pos = [&](WaterlowGroupId g) { return std::to_string(c.position[g]); };
  // A toggle that is on is posted as -1, one that is off as 0. The skin answers travel only in
  // these seven flags, as SkinScore is a fixed 0.
  auto flag = [&](int i) { return c.skin[i] ? std::string("-1") : std::string("0"); };
  return "MCID=" + AsPosted(r.mcid) + "&BMIValue=" + AsPosted(r.bmiValue) + "&BMIScore=" + pos(kWaterlowBmi) +
         "&ContinenceScore=" + pos(kWaterlowContinence) + "&SkinScore=0&SexScore=0&AgeScore=" + AsPosted(r.ageScore) +
         "&MobilityScore=" + pos(kWaterlowMobility) + "&NutritionScore=" + pos(kWaterlowEating) +
         "&TissueRiskScore=" + pos(kWaterlowTissue) + "&NeuroRiskScore=" + pos(kWaterlowNeuro) +
         "&SurgeryRiskScore=" + pos(kWaterlowSurgery) + "&MEDRiskScore=" + pos(kWaterlowMedication) +
         "&WaterlowScore=" + platform::FormatNumber(r.total) + "&CompletedBy=" + r.completedBy +
         "&AssociatedHealthIssuedID=" + AsPosted(r.healthIssueID) + "&SkinHealth=" + flag(0) +
         "&SkinTissuePaper=" + flag(1) + "&SkinDry=" + flag(2) + "&SkinOedematous=" + flag(3) +
         "&SkinClammy=" + flag(4) + "&SkinGrade1=" + flag(5) + "&SkinGrade2=" + flag(6) +
         "&HasLostWeight=" + (WaterlowHasLostWeight(c) ? "Yes" : "No") +
         "&NutritionEatingWell=" + pos(kWaterlowEating) + "&NutritionWeightLoss=" + pos(kWaterlowWeightLoss) +
         "&lngPrevScore=-1";
}

}  // namespace scores
