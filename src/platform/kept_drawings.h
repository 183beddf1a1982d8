#pragma once
// Large drawn pictures kept once rendered.
#include <string>

namespace platform {

// Keeps the renderings of a large drawn picture (a body map) once made, a few
// sizes of it, so that a screen that shows it again does not render it again.
// Small pictures are always kept; large ones when they have no words in them,
// and those with words only when asked.
void KeepLargeDrawing(const std::string& picture);

}  // namespace platform
