#pragma once
// One of each of the toolkit's bands, overlay windows, switches, pickers,
// list view, loading cover, resuscitation badge and the success card
// (frozen part-way through its run), laid out on one page of the gallery.
#include "platform/display.h"

namespace driver {

// A group the size of the canvas; the caller inserts and removes it. The
// loading cover shown is the toolkit's one loading group.
platform::DisplayObject GalleryTools();

}  // namespace driver
