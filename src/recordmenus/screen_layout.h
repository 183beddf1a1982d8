#pragma once
// The layout of the configurable record menu as the server keeps it: one
// row a slot, in slot order, and the fixed place of each of the eighteen
// slots on the landscape canvas.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/display.h"

namespace recordmenus {

// The name under which the server keeps this menu's layout.
inline constexpr const char* kRecordMenuScreen = "Record Care Plan Information";
inline constexpr int kRecordMenuSlots = 18;

struct ScreenLayoutRow {
  std::string ButtonType;  // "Button": an icon tile; anything else: a picture tile
  std::string SlotID;      // the server's key of the slot, never changed here
  std::string Caption;
  std::string Image;  // "" an empty slot, "Custom" a custom monitoring button, else a picture
  std::string Action;
  std::string HasCustomImage;  // "Yes": a custom button with its own picture
  std::string ButtonID;        // "" for an empty slot

  static ScreenLayoutRow From(const core::Row& row);
  bool Empty() const { return Image.empty(); }
  bool Custom() const { return Image == "Custom"; }
};

// The centre of slot n (from 1). The grid holds slots 4 to 17 in three
// columns of five, five and four; a number outside 1 to 18 has no place.
std::optional<platform::Point> SlotCentre(int slot);
inline constexpr platform::Point kMultiRecordCentre{815, 164};
inline constexpr platform::Point kHeadingCentre{212, 274};

// What the layout editor posts: every slot's SlotID and ButtonID in slot
// order, each followed by ";" (an empty slot gives its SlotID and ";;").
std::string LayoutSaveString(const std::vector<ScreenLayoutRow>& slots);

// The slot's blank picture in the editor: its ButtonType and "Blank.png",
// or "" when the server's type would not name a picture of the folder.
std::string BlankPicture(const std::string& buttonType);

}  // namespace recordmenus
