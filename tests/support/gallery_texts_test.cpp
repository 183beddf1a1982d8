/*
 * Lays the texts gallery out on a test stage, checks that its visible texts are unclipped and
 * clear of one another, and saves a screenshot.
 */
#include "tests/support/gallery_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/inspect.h"
#include "tests/platform/fixture.h"

namespace driver {
namespace {

using Gallery = platform::StageTest;

// As the tour counts it: a few units of touching line boxes are no overlap.
bool Overlap(const platform::Bounds& a, const platform::Bounds& b) {
  // Both axes must share more than 3 units: boxes at y 0 to 20 and 17 to 40 share exactly 3 and
  // pass.
  return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 3 &&
         std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 3;
}

TEST_F(Gallery, TheTextsGalleryShowsEveryTextApartAndOnTheCanvas) {
  platform::DisplayObject group = platform::NewGroup();
  LayOutTextsGallery(group);
  auto items = platform::VisibleItems();
  std::vector<platform::VisibleItem> texts;
  for (const auto& item : items) {
    if (item.kind == platform::VisibleItem::Kind::Picture) continue;
    EXPECT_FALSE(item.clipped) << item.text;
    EXPECT_GE(item.bounds.xMin, 0) << item.text;
    EXPECT_LE(item.bounds.xMax, 1024) << item.text;
    EXPECT_LE(item.bounds.yMax, 768) << item.text;
    for (const auto& other : texts)
      EXPECT_FALSE(Overlap(item.bounds, other.bounds)) << item.text << " / " << other.text;
    texts.push_back(item);
  }
  EXPECT_GE(texts.size(), 30u);
  EXPECT_TRUE(platform::Screenshot((std::filesystem::temp_directory_path() / "gallery_texts.png").string()));
  // The checks above are EXPECTs, which do not end the test, so the registries are cleared even
  // after a failed one.
  ClearTextsGallery();
}

}  // namespace
}  // namespace driver
