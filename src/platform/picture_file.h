#pragma once
// Reading back picture files: sizes and pixels, for checks of captures and
// screenshots.
#include <optional>
#include <string>

#include "platform/color.h"

namespace platform {

struct PictureSize {
  int width = 0, height = 0;
};
std::optional<PictureSize> PictureFileSize(const std::string& path);
// The same for a picture's bytes, as they arrived.
std::optional<PictureSize> PictureBytesSize(const std::string& bytes);
std::optional<Color> PixelAt(const std::string& path, int x, int y);
// Share of the picture's pixels that differ from its most common colour.
double PictureBusyness(const std::string& path);

}  // namespace platform
