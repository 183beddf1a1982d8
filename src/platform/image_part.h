#pragma once
// A part of a picture, for frames cut from one picture.
#include <string>

#include "platform/display.h"

namespace platform {

// A part of a picture, stretched to w by h: the picture is taken as
// fullW by fullH units, and the region (x, y, regionW, regionH) of it is
// what is drawn. Only what shows is rasterised, however far it stretches.
DisplayObject NewImagePart(const std::string& picture, double fullW, double fullH, double x, double y, double regionW,
                           double regionH, double w, double h);

}  // namespace platform
