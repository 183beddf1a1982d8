#pragma once
// What the visitor book's stages draw alike: captions over fields, the top
// row that leads back, the corner button, the "or" divider, the dark panel
// of the two-column forms and the tiles of visitors.
#include <functional>
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace visitors {

// The size of the typing in the forms' fields.
inline constexpr double kFieldFont = 20;
// The height of the top row picture, which every stage but the welcome has.
inline constexpr double kTopRowHeight = 90;

// A caption whose top left is at (x, y), in the ink given.
platform::DisplayObject FieldCaption(const std::string& text, double x, double y,
                                     platform::Color ink = core::theme::kInk);
// The top row across the canvas; a touch that ends on it calls `back`.
platform::DisplayObject TopRow(std::function<void()> back);
// The translucent grey box in the top-right corner with its bold caption.
platform::DisplayObject CornerButton(const std::string& caption, std::function<void()> act);
// The word "or" between two short grey lines, centred on (x, y).
platform::DisplayObject OrDivider(double x, double y);
// A tile: the visit type's picture with the visitor's name on it, centred
// on (x, y).
inline constexpr double kTileWidth = 200, kTileHeight = 150;
platform::DisplayObject Tile(const std::string& picture, const std::string& name, double x, double y);

// Staff leave the visitor book for their own sign-in pad: the four-digit
// pad when the site's PIN length is 4 or not set, the six-digit one else.
void OpenStaffSignIn();

}  // namespace visitors
