#pragma once
// The observed pain score for residents who may not be able to say how much
// pain they are in: six signs rated on four levels, the total and its band,
// and the pain types. Rules only; nothing here draws.
#include <array>
#include <optional>
#include <string>

namespace scores {

struct PainItem {
  int number;           // shown as "Q1." and so on
  const char* caption;  // "Vocalisation"
  const char* hint;     // the examples under the caption
  const char* key;      // the drop-down's name and the item's key in the record
  const char* missing;  // what a save without a level says
};
extern const std::array<PainItem, 6> PainScale;

struct PainLevel {
  const char* value;  // "0" to "3"
  const char* text;
};
extern const std::array<PainLevel, 4> PainLevels;

struct PainType {
  int code;
  const char* caption;
};
extern const std::array<PainType, 3> PainTypes;

// The chosen level of each item, in table order; none while unrated.
using PainLevelsChosen = std::array<std::optional<int>, 6>;

// The sum of the rated items, 0 to 18; an unrated item adds nothing.
int PainTotal(const PainLevelsChosen& levels);
// "No Pain" up to 2, "Mild" 3 to 7, "Moderate" 8 to 13, "Severe" 14 and over.
std::string PainBand(int total);
// The first reason a save is refused, in order: an unrated item's own
// message, then "Please describe the pain type."; none when it may be saved.
std::optional<std::string> PainMissing(const PainLevelsChosen& levels, std::optional<int> painType);

}  // namespace scores
