#pragma once
// What the two read-only body map overlays share, the patch body map and the
// cream information (both in the overlay frame's standard window): the body
// map picture drawn at its own size and framed, centred where the places kept
// by the home are measured from; two lines of details over it; and the
// framed list beside it, headed, of one row per place or application.
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace medication {

// The body map's centre on the canvas: half the width less 130, half the
// height plus 60. Places on it are kept in canvas units against this, so the
// picture stands exactly here at its own size (500 by 459).
inline constexpr double kBodyMapX = 382, kBodyMapY = 444;
inline constexpr double kBodyMapWidth = 500, kBodyMapHeight = 459;

// The stock picture of the sex: "F" the female map, any other the male.
std::string StockBodyMap(const std::string& sex);
// The stock picture, framed, at its own size.
void DrawBodyMap(platform::DisplayObject parent, const std::string& picture);
// The frame alone, for a picture that may come later.
void DrawBodyMapFrame(platform::DisplayObject parent);

// A caption, and its value in a box beside it; `line` counts from 0.
void DetailLine(platform::DisplayObject parent, int line, const std::string& caption, const std::string& value);

// One row of the side list: an optional numbered marker, a bold line and a
// plain one under it.
struct SideListRow {
  std::string marker;  // a picture, or none
  std::string number;
  platform::Color numberColour;
  std::string first, second;
  bool firstBold = false;
};
// The framed list to the right of the map; it scrolls when it is long.
void DrawSideList(platform::DisplayObject parent, const std::string& heading, const std::vector<SideListRow>& rows);

// A numbered marker on the map, centred on its place, the number in bold
// with its left edge 3 units left of the centre.
void DrawPlaceMarker(platform::DisplayObject parent, const std::string& marker, const std::string& number,
                     platform::Color numberColour, double x, double y);

}  // namespace medication
