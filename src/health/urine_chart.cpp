/*
 * Pure lookups and arithmetic over constants: a touch becomes a level, a level and a bag size
 * become text, and a chart number becomes a packed colour.
 */
#include "health/urine_chart.h"

#include <cmath>

#include "core/toolkit/text_helpers.h"

namespace health {

std::optional<int> LevelAt(double x, double y) {
  if (std::abs(x - kBandX) > kBandWidth / 2) return std::nullopt;
  // The bands leave gaps of 5: y 692 falls between level 2 (670 to 690) and level 1 (695 to 715)
  // and picks nothing.
  for (int level = 1; level <= kFullLevel; ++level)
    if (std::abs(y - (kLevelOneY - kLevelStep * (level - 1))) <= kLevelBand / 2) return level;
  if (std::abs(y - kEmptyY) <= kEmptyBand / 2) return 0;
  if (std::abs(y - kFullY) <= kFullBand / 2) return kFullLevel;
  return std::nullopt;
}

std::string OutputFor(double bagSize, int level) {
  // 500 ml at level 7 is 269.23; adding 0.5 and flooring gives 269.
  double ml = std::floor(bagSize / kFullLevel * level + 0.5);
  return core::format_num(ml, {.decimal = 0});
}

const std::array<UrineColour, 9> UrineColours = {{{255, 255, 255},
                                                  {240, 234, 148},
                                                  {240, 228, 58},
                                                  {249, 202, 26},
                                                  {219, 178, 38},
                                                  {189, 151, 70},
                                                  {149, 91, 45},
                                                  {103, 52, 23},
                                                  {64, 31, 16}}};

long UrineColourCode(int number) {
  // Number 2 gives 240 + 234 * 256 + 148 * 65536 = 9759472; a number off the chart gives 0, as
  // colour 1 does.
  if (number <= 1 || number > static_cast<int>(UrineColours.size())) return 0;
  const UrineColour& c = UrineColours[static_cast<size_t>(number) - 1];
  return c.red + c.green * 256L + c.blue * 65536L;
}

}  // namespace health
