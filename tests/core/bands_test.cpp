#include "core/toolkit/bands.h"

#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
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

TEST_F(Bands, OverlayWindowsClearTheRequestFlagAndCloseThemselves) {
  State().NetworkCallOn = true;
  DisplayObject untitled = StandardOverlay({});
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  ASSERT_EQ(untitled.NumChildren(), 3);
  EXPECT_EQ(untitled.Child(0).Child(0).Picture(), "Images/screenOverlay2.png");
  EXPECT_EQ(untitled.Child(1).Child(0).Picture(), "Images/closeWindow2.png");
  EXPECT_EQ(untitled.Child(2).Text(), "");  // an empty title is still added
  untitled.Remove();

  DisplayObject titled = StandardOverlay({.title = "Select Resident"});
  EXPECT_EQ(titled.Child(0).Child(0).Picture(), "Images/screenOverlay.png");
  DisplayObject close = titled.Child(1).Child(0);
  EXPECT_EQ(close.X(), 887);
  EXPECT_EQ(titled.Child(2).Text(), "Select Resident");
  EXPECT_NEAR(titled.Child(2).ContentBounds().xMin, 130, 0.5);
  // The close picture hides the overlay, but not while a request runs.
  State().OverlayShow = true;
  State().NetworkCallOn = true;
  Tap(887, 100);
  EXPECT_TRUE(State().OverlayShow.Truthy());
  State().NetworkCallOn = false;
  Tap(887, 100);
  EXPECT_FALSE(State().OverlayShow.Truthy());
  titled.Remove();

  int closed = 0;
  DisplayObject small = StandardOverlay2({.title = "Notes", .onClose = [&](const platform::TouchEvent& e) {
                                            if (e.phase == platform::TouchPhase::Ended) ++closed;
                                            return true;
                                          }});
  EXPECT_EQ(small.Child(1).Text(), "Notes");  // the title before the close picture
  Tap(785, 100);
  EXPECT_EQ(closed, 1);
  small.Remove();
  DisplayObject big = StandardOverlayBig({.title = "Body Map", .hideClose = true});
  EXPECT_EQ(big.NumChildren(), 2);
  EXPECT_EQ(big.Child(0).Child(0).Picture(), "Images/screenOverlayBig.png");
}

}  // namespace
}  // namespace core
