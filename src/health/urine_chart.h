#pragma once
// The rules of a catheter bag's output: how full the bag was, picked by a
// touch on its picture, turned into millilitres for the bag's size, and the
// colour chart of urine from clear to dark. Nothing here draws.
#include <array>
#include <optional>
#include <string>

#include "platform/color.h"

namespace health {

// The bag's picture and its touch bands, in canvas units: the picture is
// centred at (312, 460); the bands are 230 wide, centred on x 315. Levels 1
// to 13 are bands 20 high whose centres run from y 705 up to 405, 25 apart;
// below level 1 a band 60 high centred at y 730 is the empty bag, and above
// level 13 a band 160 high centred at y 300 is the full one.
inline constexpr double kBagX = 312, kBagY = 460, kBandX = 315, kBandWidth = 230;
inline constexpr double kLevelOneY = 705, kLevelStep = 25, kLevelBand = 20;
inline constexpr double kEmptyY = 730, kEmptyBand = 60, kFullY = 300, kFullBand = 160;
inline constexpr int kFullLevel = 13;

// The level a touch at (x, y) picks, or none between the bands. Where the
// empty band and level 1 meet, level 1 wins, so that a touch on level 1's
// band never records an empty bag.
std::optional<int> LevelAt(double x, double y);

// The millilitres of a bag of `bagSize` ml at `level` of 13, rounded half
// up, with "," between thousands ("1,000").
std::string OutputFor(double bagSize, int level);

struct UrineColour {
  int red, green, blue;
  platform::Color Color() const { return platform::Color::Rgb(red, green, blue); }
};
// The nine colours from clear (1) to dark (9).
extern const std::array<UrineColour, 9> UrineColours;
// The code a colour travels as: red + green * 256 + blue * 65536, and 0 for
// the clear colour 1.
long UrineColourCode(int number);

}  // namespace health
