#include "core/toolkit/placed_text.h"

#include <gtest/gtest.h>

#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;
using PlacedTexts = platform::StageTest;

// The anchor point stands at (x, y), whatever the text's size.
TEST_F(PlacedTexts, TheAnchorPointStandsWhereItIsPlaced) {
  struct Case {
    double anchorX, anchorY;
  } cases[] = {{0, 0}, {0, 0.5}, {1, 0.5}, {0.5, 1}};
  for (const auto& c : cases) {
    DisplayObject t =
        PlacedText("Night checks", {.x = 200, .y = 300, .size = 18, .anchorX = c.anchorX, .anchorY = c.anchorY});
    platform::Bounds b = t.ContentBounds();
    EXPECT_NEAR(b.xMin + c.anchorX * (b.xMax - b.xMin), 200, 0.01) << c.anchorX << "," << c.anchorY;
    EXPECT_NEAR(b.yMin + c.anchorY * (b.yMax - b.yMin), 300, 0.01) << c.anchorX << "," << c.anchorY;
  }
}

// A line wider than its room is squeezed across, never down; no room named
// leaves it as it is rather than squeezing it to nothing.
TEST_F(PlacedTexts, OnlyALineWiderThanItsRoomIsSqueezed) {
  DisplayObject plain = PlacedText("Entered by a carer on the night shift", {});
  double natural = plain.Width();
  ASSERT_GT(natural, 100);
  DisplayObject squeezed = PlacedText("Entered by a carer on the night shift", {.maxWidth = natural / 2});
  EXPECT_NEAR(squeezed.XScale(), 0.5, 1e-6);
  EXPECT_EQ(squeezed.YScale(), 1);
  EXPECT_EQ(PlacedText("Entered by a carer on the night shift", {.maxWidth = natural * 2}).XScale(), 1);
  EXPECT_EQ(plain.XScale(), 1);
  // A width wraps the text instead.
  DisplayObject wrapped = PlacedText("Entered by a carer on the night shift", {.width = natural / 2});
  EXPECT_GT(wrapped.Height(), plain.Height());
  EXPECT_EQ(wrapped.XScale(), 1);
}

}  // namespace
}  // namespace core
