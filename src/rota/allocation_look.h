#pragma once
// What the allocation builder's stages draw alike: the header and the title
// band, the foot bar with its one button, and the staff tiles with their
// placeholder names.
#include <functional>
#include <string>

#include "platform/display.h"

namespace rota {

// The header (buttons of set 1, the signed-in name) and the title band.
platform::DisplayObject AllocationHeading(const std::string& title);
// The bar along the foot with one button at its right.
platform::DisplayObject AllocationFoot(const std::string& caption, std::function<void()> act);
// The placeholder name a staff tile shows, followed by its number.
std::string PlaceholderStaffName(int number);
// A staff tile, 90 units square and its name under it, centred on (0, 0):
// a white square outlined in red, the placeholder picture and the name.
platform::DisplayObject StaffTile(int number);
// The picture a resident or staff member without a picture shows.
inline constexpr const char* kNoPicture = "Images/allocationNoPicture.png";

}  // namespace rota
