#pragma once
// A round portrait of a cached picture for the kit's rows of people: the
// picture, covering a square of `size`, as a disc on a teal ring 2 units
// wide. Without a picture, or with one that does not load, only the ring
// (a teal disc) shows.
#include <string>

#include "platform/display.h"

namespace core {

// `path` is the picture file's full path ("" for none); the group is
// centred on its origin.
platform::DisplayObject NewKitPortrait(const std::string& path, double size);

}  // namespace core
