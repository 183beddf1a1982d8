#pragma once
// One of each label member, boxed label, plain box, text field and
// drop-down of the toolkit, laid out in a group for the gallery of widgets.
#include "platform/display.h"

namespace driver {

// Fills `group` (at the canvas origin) with the whole set. The fields and
// drop-downs it registers are named "gallery..."; ClearTextsGallery takes
// them out of their registries again.
void LayOutTextsGallery(platform::DisplayObject group);
void ClearTextsGallery();

}  // namespace driver
