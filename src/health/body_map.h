#pragma once
// Where a health issue lies on a resident's body map. The new-issue screen
// shows the map 260 by 324 centred at (820, 300) and marks the touch; the
// review shows it centred at (200, 300), 242 wide for a man and 264 for
// anyone else, always 324 high. A mark goes to the home as its offset from
// the map's top left corner less 10 on each axis, in screen units; the home
// keeps it in its own unit, 15 / 0.67 of a screen unit, and sends that back.
#include <string>

namespace health {

struct Point {
  double x = 0, y = 0;
};

struct MapPlace {
  double centreX = 0, centreY = 300, width = 260, height = 324;
  double Left() const { return centreX - width / 2; }
  double Top() const { return centreY - height / 2; }
};

inline constexpr MapPlace kNewIssueMap{.centreX = 820, .width = 260};
// The review's map for a sex code: "M" is a man's, anything else a woman's.
MapPlace ReviewMap(const std::string& sexCode);

inline constexpr double kMarkOffset = 10;
inline constexpr double kStoredPerScreenUnit = 15 / 0.67;

// The position sent for a mark centred at `mark` on the map.
Point MarkPosition(const MapPlace& map, Point mark);
// Where a stored position puts the mark's centre on the map.
Point MarkFromStored(const MapPlace& map, Point stored);
// A position as the home reads it: a plain decimal, a whole number without
// its point.
std::string PositionText(double value);

}  // namespace health
