// The gallery page of the toolkit's widgets: everything on it is readable.
#include "tests/support/gallery_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/toolkit/cover.h"
#include "platform/inspect.h"
#include "tests/platform/fixture.h"

namespace driver {
namespace {

class GalleryTools : public platform::StageTest {};

// Text boxes are gathered from the live stage, so the check covers what the page really draws,
// wherever its widgets nest their labels.
TEST_F(GalleryTools, EveryWidgetIsOnThePageAndNoTextCoversAnother) {
  // The leading qualification reaches the function in driver; the bare name would find the fixture
  // class instead.
  platform::DisplayObject page = ::driver::GalleryTools();
  std::vector<platform::VisibleItem> texts;
  for (auto& item : platform::VisibleItems())
    if (item.kind == platform::VisibleItem::Kind::Text) texts.push_back(item);
  std::vector<std::string> seen;
  for (const auto& t : texts) seen.push_back(t.text);
  for (const char* expected : {"Title bands", "09", ":", "Residents", "Walter Fenn", "Do Not Resuscitate", "On/Off",
                               "Saved Successfully", "Select Resident", "Getting Monitoring Data..."})
    EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected;
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto& a = texts[i].bounds;
    // Half a unit of slack on a stage of 1024 by 768 absorbs rounding at the edges.
    EXPECT_TRUE(a.xMin >= -0.5 && a.yMin >= -0.5 && a.xMax <= 1024.5 && a.yMax <= 768.5) << texts[i].text;
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const auto& b = texts[j].bounds;
      double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      // Width and height come out negative for boxes that lie apart. Boxes spanning 0 to 100 and
      // 98 to 200 share 2 units, which passes; a clash needs more than 3 both ways.
      EXPECT_FALSE(w > 3 && h > 3) << texts[i].text << " / " << texts[j].text;
    }
  }
  if (const char* shots = std::getenv("TW_GALLERY_SHOTS"))
    platform::Screenshot(std::string(shots) + "/gallery_tools.png");
  page.Remove();
  core::ClearLoading();
}

}  // namespace
}  // namespace driver
