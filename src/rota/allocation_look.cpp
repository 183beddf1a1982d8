/*
 * Builds display groups for the allocation screens and returns them unattached, so the caller
 * decides where each is inserted. StaffTile takes its caption from PlaceholderStaffName, which the
 * resident overlay also uses to name its rows, so a change of wording there shows in both.
 */
#include "rota/allocation_look.h"

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace rota {
using namespace core;

platform::DisplayObject AllocationHeading(const std::string& title) {
  platform::DisplayObject group = platform::NewGroup();
  group.Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  group.Insert(StandardDisplayBox({.color = theme::kNavy}));
  group.Insert(PlacedText(title, {.x = 62,
                                  .y = 110,
                                  .size = 18,
                                  .font = "Arial-Bold",
                                  .color = platform::colors::kWhite,
                                  .maxWidth = 900,
                                  .anchorY = 0.5}));
  return group;
}

platform::DisplayObject AllocationFoot(const std::string& caption, std::function<void()> act) {
  // The callback is moved into the button, so whatever it captures by pointer must live as long as
  // the bar.
  return FootBar({.buttons = {{.caption = caption, .act = std::move(act)}}});
}

std::string PlaceholderStaffName(int number) { return "Carer" + std::to_string(number); }

platform::DisplayObject StaffTile(int number) {
  platform::DisplayObject tile = platform::NewGroup();
  // The square is centred at y -10 and spans -42 to 22, which leaves the name, centred at 32,
  // clear below it.
  platform::DisplayObject square = platform::NewRect(0, -10, 64, 64);
  square.SetFill(platform::colors::kWhite).SetStroke(theme::kWarning, 4);
  square.SetName("frame");
  tile.Insert(square);
  platform::DisplayObject picture = platform::NewImage("Images/critical.jpg", 52, 52);
  picture.SetPosition(0, -10);
  tile.Insert(picture);
  tile.Insert(PlacedText(PlaceholderStaffName(number),
                         {.x = 0, .y = 32, .size = 12, .maxWidth = 92, .anchorX = 0.5, .anchorY = 0.5}));
  return tile;
}

}  // namespace rota
