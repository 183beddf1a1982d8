// Builds every gallery page: nothing on a page may overlap another text or
// leave the canvas. With TW_GALLERY_SHOTS set, each page is also written
// there as a screenshot, for looking at by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/pictures.h"
#include "tests/support/driver.h"
#include "tests/support/gallery.h"

// The pages are listed in tests/support: the kit's in gallery_kit.cpp, the
// toolkit's (from gallery_texts.h and gallery_tools.h) in gallery.cpp.

namespace driver {
namespace {

TEST(WidgetGallery, EveryPageIsLaidOutCleanly) {
  Driver drive;
  const char* shots = std::getenv("TW_GALLERY_SHOTS");
  if (shots) std::filesystem::create_directories(shots);
  std::set<std::string> names;
  ASSERT_FALSE(GalleryPages().empty());
  for (const GalleryPage& page : GalleryPages()) {
    SCOPED_TRACE(page.name);
    EXPECT_TRUE(names.insert(page.name).second) << "two pages share the name";
    platform::TakeMissingPictureNames();
    BuildGalleryPage(drive, page);
    EXPECT_EQ(platform::TakeMissingPictureNames(), std::vector<std::string>{}) << "pictures that are not drawn";
    EXPECT_EQ(GalleryLayoutProblem(page.dialog), "");
    if (shots) {
      EXPECT_TRUE(drive.Shot(std::string(shots) + "/" + page.name + ".png"));
    }
    if (page.cleanup) page.cleanup();
  }
}

}  // namespace
}  // namespace driver
