/*
 * Adds up the six rated signs, names the band for the sum and reports the first thing still
 * missing by walking the levels and PainScale side by side, so the table's order is also the order
 * of the messages.
 */
#include "scores/pain_score.h"

namespace scores {

const std::array<PainItem, 6> PainScale = {{
    {1, "Vocalisation", "eg whimpering, groaning, crying", "ddVocal", "Vocalisation missing."},
    {2, "Facial Expression", "eg looking tense, frowning, grimacing, looking frightened", "ddFacial",
     "Facial Expression missing."},
    {3, "Change in body language", "eg fidgeting, rocking, guarding part of body, withdrawn", "ddChange",
     "Change in Body missing."},
    {4, "Behavioural Change", "eg increased confusion, refusing to eat, alteration in usual patterns", "ddBehavioual",
     "Behavioural Change missing."},
    {5, "Physiological change", "eg temperature, pulse, or blood pressure outdide normal limits", "ddPhysilogical",
     "Physiological change missing."},
    {6, "Physical changes", "eg skin tears, pressure areas, arthritise, contractures.", "ddPhysical",
     "Physical changes missing."},
}};

const std::array<PainLevel, 4> PainLevels = {{{"0", "Absent"}, {"1", "Mild"}, {"2", "Moderate"}, {"3", "Severe"}}};

const std::array<PainType, 3> PainTypes = {{{1, "Chronic:"}, {2, "Acute:"}, {3, "Acute on Chronic:"}}};

// Levels 1, 2, unrated, 3, 0, 1 give 7, which PainBand calls Mild. A rated 0 and an unrated item
// both add nothing, so PainMissing has to tell them apart.
int PainTotal(const PainLevelsChosen& levels) {
  int total = 0;
  for (const auto& level : levels)
    if (level) total += *level;
  return total;
}

// The tests run upwards, so each needs just its upper limit: 8 fails the first two and stops at
// 13.
std::string PainBand(int total) {
  if (total <= 2) return "No Pain";
  if (total <= 7) return "Mild";
  if (total <= 13) return "Moderate";
  return "Severe";
}

std::optional<std::string> PainMissing(const PainLevelsChosen& levels, std::optional<int> painType) {
  for (size_t i = 0; i < levels.size(); ++i)
    if (!levels[i]) return PainScale[i].missing;
  if (!painType) return "Please describe the pain type.";
  return std::nullopt;
}

}  // namespace scores
