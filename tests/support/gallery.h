#pragma once
#include <vector>

#include "platform/inspect.h"
// The gallery: pages of widgets laid out on the stage, one of each kit
// component and each toolkit control, so that their looks can be checked
// by eye and their texts for overlaps. Each part of the code base adds its
// own pages in a file tests/support/gallery_<part>.cpp:
//
//   GalleryRegistrar pages({{.name = "kit-buttons", .build = [](Driver&, platform::DisplayObject page) {...}}});
//
// The gallery test builds every page, checks that no text overlaps another
// or leaves the canvas, and writes a screenshot of each to the folder named
// by TW_GALLERY_SHOTS when that is set. The toolkit's parts offer their
// pages as functions (gallery_texts.h, gallery_tools.h); gallery.cpp lists
// them.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace driver {

class Driver;

struct GalleryPage {
  std::string name;
  // Draws the page into `page`, a full-canvas group on the stage with a
  // plain background; may open the kit's or the toolkit's dialogs, which
  // lie above it.
  std::function<void(Driver& driver, platform::DisplayObject page)> build;
  // The page shows a dialog: only the topmost layer of the stage is read.
  bool dialog = false;
  // Takes away what the page left outside its group (registry entries).
  std::function<void()> cleanup;
};

void AddGalleryPages(std::vector<GalleryPage> pages);
const std::vector<GalleryPage>& GalleryPages();

struct GalleryRegistrar {
  explicit GalleryRegistrar(std::vector<GalleryPage> pages) { AddGalleryPages(std::move(pages)); }
};

// Clears the stage (everything but the scene layer) and draws the page. The
// toolkit's own pages (tests/support/gallery_texts.h and gallery_tools.h)
// are among the pages.
void BuildGalleryPage(Driver& driver, const GalleryPage& page);
// What is wrong with the layout on show: a text off the canvas, cut off by
// its clip, or over another text; "" when nothing is. With `topLayerOnly`
// only the topmost group on the stage (an open dialog) is read.
// The first text that lies off the canvas, is cut off or overlaps another
// text by more than a few units; "" when there is none.
std::string LayoutProblem(const std::vector<platform::VisibleItem>& items);
std::string GalleryLayoutProblem(bool topLayerOnly);

// A small caption for a gallery exhibit, its top left at (x, y).
platform::DisplayObject GalleryCaption(const std::string& text, double x, double y);

}  // namespace driver
