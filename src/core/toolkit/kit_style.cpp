/*
 * Fills the kit's shared colours from the theme at compile time; each call returns the same
 * constant instance.
 */
#include "core/toolkit/kit_style.h"

#include "core/toolkit/theme.h"

namespace core {

const KitStyle& style() {
  static constexpr KitStyle s{
      .textColorDark = theme::kKitDarkText,
      .textColorLightGray = theme::kKitLightText,
      .twTeal = theme::kKitTeal,
      .twBlue = theme::kKitBlue,
  };
  return s;
}

}  // namespace core
