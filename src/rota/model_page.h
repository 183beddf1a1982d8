#pragma once
// The page that the rota models' screens stand on: the ground, the large
// band with the screen's title, the administration header and the tab of
// the administration menu.
#include <string>

#include "platform/display.h"

namespace rota {

void DrawModelPage(platform::DisplayObject view, const std::string& title);

// A caption on the heading row of the models' tables: white, bold, its left
// edge at x and its middle at y.
platform::DisplayObject HeadingCaption(const std::string& text, double x, double y, double size);

}  // namespace rota
