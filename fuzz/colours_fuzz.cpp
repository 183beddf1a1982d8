// Colours written as hexadecimal text by the server (group colours,
// priority badges, the style's settings).
#include <cmath>

#include "core/toolkit/hex_colors.h"
#include "fuzz.h"
#include "platform/color.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  core::ColorArray array = core::hexToColorArray(text);
  for (double part : array) fuzz::Check(part >= 0 && part <= 1, "a colour's part is a fraction");
  if (!array.empty()) (void)core::ColorFromArray(array);
  (void)core::hexToColor(text);
  (void)platform::Color::FromHex(text);
  return 0;
}
