#include "health/body_map.h"

#include <cmath>
#include <cstdio>

namespace health {

MapPlace ReviewMap(const std::string& sexCode) { return {.centreX = 200, .width = sexCode == "M" ? 242.0 : 264.0}; }

Point MarkPosition(const MapPlace& map, Point mark) {
  return {mark.x - map.Left() - kMarkOffset, mark.y - map.Top() - kMarkOffset};
}

Point MarkFromStored(const MapPlace& map, Point stored) {
  return {stored.x / kStoredPerScreenUnit + kMarkOffset + map.Left(),
          stored.y / kStoredPerScreenUnit + kMarkOffset + map.Top()};
}

std::string PositionText(double value) {
  // Six places are finer than a touch; trailing zeros and the point go.
  // Room for every digit of the largest double, so that none is cut off.
  char text[400];
  std::snprintf(text, sizeof text, "%.6f", std::round(value * 1e6) / 1e6);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  if (out == "-0") out = "0";
  return out;
}

}  // namespace health
