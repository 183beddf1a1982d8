#include "core/toolkit/bands.h"

#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/toolkit/overlay_window.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;

class Bands : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
  }
  // Left and right edges of a rectangle, without its outline.
  static std::pair<double, double> Edges(DisplayObject o) { return {o.X() - o.Width() / 2, o.X() + o.Width() / 2}; }
};

TEST_F(Bands, ShorteningMovesTheBandLeftOfAButton) {
  using Edge = std::pair<double, double>;
  DisplayObject two = StandardDisplayBox({.shortMode = 2});
  EXPECT_EQ(Edges(two.Child(1)), Edge(35, 589));
  EXPECT_EQ(Edges(two.Child(0)), Edge(34, 590));
  DisplayObject one = StandardDisplayBox({.shortMode = 1});
  EXPECT_EQ(Edges(one.Child(1)), Edge(55, 719));
  EXPECT_EQ(Edges(one.Child(0)), Edge(54, 720));
  EXPECT_EQ(Edges(StandardDisplayBox_New({.shortMode = 2}).Child(0)), Edge(-15, 639));
  // The narrow bands shorten the band alone: the framed box stays whole.
  for (DisplayObject band : {NarrowDisplayBox({.shortMode = 1}), StandardDisplayBox2({.shortMode = 2})}) {
    EXPECT_EQ(Edges(band.Child(0)), Edge(49, 975));
    EXPECT_EQ(Edges(band.Child(1)), Edge(50, 724));
  }
  EXPECT_EQ(Edges(StandardDisplayBox3({.shortMode = 1}).Child(0)), Edge(0, 774));
  EXPECT_EQ(StandardDisplayBox3().Child(0).Height(), 90);
}

// The windows that a screen opens over its own cover look like the
// overlay frame's: the same panel, title place and close button.
TEST_F(Bands, OverlayWindowsClearTheRequestFlagAndCloseThemselves) {
  // The title's text object among a window's parts.
  auto title = [](DisplayObject window) {
    for (int i = 0; i < window.NumChildren(); ++i)
      if (!window.Child(i).Text().empty()) return window.Child(i);
    return DisplayObject();
  };
  State().NetworkCallOn = true;
  DisplayObject titled = StandardOverlay({.title = "Select Resident"});
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  ASSERT_TRUE(title(titled).Exists());
  OverlayWindowLook standard{.window = kStandardOverlayWindow};
  EXPECT_NEAR(title(titled).ContentBounds().xMin, kStandardOverlayWindow.left + 30, 0.5);
  EXPECT_NEAR(title(titled).Y(), OverlayTitleMiddle(standard), 0.5);
  const double closeX = kStandardOverlayWindow.Right() - kOverlayCloseInset, closeY = OverlayTitleMiddle(standard);
  // The close button hides the overlay, but not while a request runs.
  State().OverlayShow = true;
  State().NetworkCallOn = true;
  Tap(closeX, closeY);
  EXPECT_TRUE(State().OverlayShow.Truthy());
  State().NetworkCallOn = false;
  Tap(closeX, closeY);
  EXPECT_FALSE(State().OverlayShow.Truthy());
  titled.Remove();

  int closed = 0;
  DisplayObject small = StandardOverlay2({.title = "Notes", .onClose = [&](const platform::TouchEvent& e) {
                                            if (e.phase == platform::TouchPhase::Ended) ++closed;
                                            return true;
                                          }});
  EXPECT_EQ(title(small).Text(), "Notes");
  Tap(kSmallOverlayWindow.Right() - kOverlayCloseInset, closeY);
  EXPECT_EQ(closed, 1);
  small.Remove();

  // Without its close button a window closes by its own controls only.
  DisplayObject big = StandardOverlayBig({.title = "Body Map", .hideClose = true});
  DisplayObject withClose = StandardOverlayBig({.title = "Body Map"});
  EXPECT_EQ(withClose.NumChildren(), big.NumChildren() + 1);
}

}  // namespace
}  // namespace core
