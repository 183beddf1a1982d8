// The ways off a screen, which the random walk tries before it calls a
// screen frozen: an overlay whose rows are only read is left by its close,
// and a page that takes every touch and offers no way off is not left.
#include "tests/support/ways_off.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

// A page that every touch reaches and nothing leaves.
struct NoWayOff : platform::Scene {
  void Create(const platform::Params&) override {
    platform::DisplayObject all = platform::NewRect(512, 384, 1024, 768);
    all.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(all);
    View().Insert(platform::NewText({.text = "Nothing to do here", .x = 512, .y = 384, .size = 20}));
  }
};

class WaysOff : public DemoHomeTest {};

TEST_F(WaysOff, AReadOnlyOverlayIsLeftByItsCloseAndAPageWithNoWayOffIsNot) {
  for (const char* scene : {"MemoryReactions", "OfflineOverlay"}) {
    SCOPED_TRACE(scene);
    const TourRow* row = FindTourRow(scene);
    ASSERT_NE(row, nullptr);
    OpenTourRow(*drive_, *row);
    ASSERT_EQ(drive_->OverlayName(), scene);
    EXPECT_TRUE(LeftByAnyWayOff(*drive_));
    EXPECT_EQ(drive_->OverlayName(), "");
  }

  platform::RegisterScene("test.noWayOff", [] { return std::make_unique<NoWayOff>(); });
  drive_->Reset();
  drive_->Open("test.noWayOff");
  ASSERT_EQ(drive_->Scene(), "test.noWayOff");
  EXPECT_FALSE(LeftByAnyWayOff(*drive_));
  EXPECT_EQ(drive_->Scene(), "test.noWayOff");
  platform::UnregisterScene("test.noWayOff");
}

}  // namespace
}  // namespace driver
