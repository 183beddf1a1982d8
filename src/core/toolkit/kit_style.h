#pragma once
// The four colours that the kit and the redesigned screens share.
#include "platform/color.h"

namespace core {

struct KitStyle {
  platform::Color textColorDark;       // 12374F: labels, titles, list rows, days
  platform::Color textColorLightGray;  // 8F90A6: placeholders, neighbouring months
  platform::Color twTeal;              // 19BAB2: buttons, cancel outlines, the chosen day
  platform::Color twBlue;              // 0966A4
};

const KitStyle& style();

}  // namespace core
