#pragma once
// The four colours that the kit and the redesigned screens share, by the
// names the kit has always used; their values are the theme's.
#include "platform/color.h"

namespace core {

struct KitStyle {
  platform::Color textColorDark;       // theme::kKitDarkText
  platform::Color textColorLightGray;  // theme::kKitLightText
  platform::Color twTeal;              // theme::kKitTeal
  platform::Color twBlue;              // theme::kKitBlue
};

const KitStyle& style();

}  // namespace core
