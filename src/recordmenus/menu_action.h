#pragma once
// Where a button of a server-laid record menu leads. Each button carries an
// action string of fields separated by ";"; the configurable menu, its
// layout editor and the full record menu all read it here.
#include <string>

#include "platform/value.h"

namespace recordmenus {

// What a button knows of itself, as the server sent it.
struct MenuButton {
  std::string image;  // "Custom" for a custom monitoring form
  std::string caption;
  std::string action;
};

struct MenuOutcome {
  enum class Kind {
    CannotDeal,  // nothing on this device deals with it: the user is told
    Nothing,     // a custom action of a kind that has no screen
    Open,
  };
  Kind kind = Kind::Nothing;
  std::string screen;
  platform::Params params;  // null: opened without parameters
};

// The parameters of both resident pickers: the kind of record and its
// caption. The type id and the survey are left to the picker's defaults.
platform::Params MonitoringPickerParams(const std::string& monType, const std::string& description);

// Reads a button's action. The list picker serves sites that do not use
// pictures (UsePicturesMobile 0), the picture picker all others. Food
// intake and meal choice never pass through a picker.
MenuOutcome ResolveMenuAction(const MenuButton& button);

// Follows a button's action with a slide to the left. An empty action, or
// one that names a screen this device does not have, is answered with
// "Cannot Deal with this Issue" and opens nothing.
void FollowMenuAction(const MenuButton& button);

// The alert of an action that cannot be followed here.
void ShowCannotDeal();

}  // namespace recordmenus
