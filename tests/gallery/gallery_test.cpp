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

// Pages of the toolkit's controls come from tests/support/gallery_texts.cpp
// and gallery_tools.cpp; every file tests/support/gallery*.cpp registers its
// pages by itself, so nothing needs adding here.

namespace driver {
namespace {

TEST(Gallery, EveryPageIsLaidOutCleanly) {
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
  }
}

}  // namespace
}  // namespace driver
