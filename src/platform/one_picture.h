#pragma once
// A group painted as one picture.
#include "platform/display.h"

namespace platform {

// What the group holds now is painted once into a picture of its own, which
// is drawn in the group's place at every frame however the group moves: for
// many overlapping pictures that have stopped changing. A change inside the
// group shows at the next call, or once the display's scale changes; a group
// faded below full opacity is painted child by child, as before.
void PaintAsOnePicture(const DisplayObject& group);

}  // namespace platform
