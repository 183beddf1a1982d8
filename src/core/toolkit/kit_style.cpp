#include "core/toolkit/kit_style.h"

#include "core/toolkit/hex_colors.h"

namespace core {

const KitStyle& style() {
  static const KitStyle s{
      .textColorDark = ColorFromArray({18 / 255.0, 55 / 255.0, 79 / 255.0}),
      .textColorLightGray = ColorFromArray(hexToColorArray("8F90A6")),
      .twTeal = ColorFromArray(hexToColorArray("19BAB2")),
      .twBlue = ColorFromArray(hexToColorArray("0966A4")),
  };
  return s;
}

}  // namespace core
