#include "core/toolkit/gestures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/session.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DispatchTouch;
using platform::TouchPhase;

// A map of 400 by 400 units centred at (512, 384), its group at the origin.
class Gestures : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
    map = platform::NewGroup();
    DisplayObject paper = platform::NewRect(512, 384, 400, 400);
    paper.SetFill(platform::Color::Rgb(230, 230, 230));
    map.Insert(paper);
    gesture = PinchAndPan::Install(map);
  }
  using DisplayObject = platform::DisplayObject;
  DisplayObject map;
  std::shared_ptr<PinchAndPan> gesture;
};

TEST_F(Gestures, OneFingerPansAndTwoFingersPinch) {
  DispatchTouch(TouchPhase::Began, 1, 500, 400);
  ASSERT_EQ(gesture->dots().size(), 1u);
  DispatchTouch(TouchPhase::Moved, 1, 530, 420);
  DispatchTouch(TouchPhase::Moved, 1, 560, 440);
  EXPECT_DOUBLE_EQ(map.X(), 60);
  EXPECT_DOUBLE_EQ(map.Y(), 40);
  EXPECT_DOUBLE_EQ(map.XScale(), 1);
  DispatchTouch(TouchPhase::Ended, 1, 560, 440);

  // PinchMode "No": the dot stays, and a second finger pinches against it.
  ASSERT_EQ(gesture->dots().size(), 1u);
  map.SetPosition(0, 0);
  DispatchTouch(TouchPhase::Began, 2, 660, 440);  // 100 right of the standing dot
  ASSERT_EQ(gesture->dots().size(), 2u);
  EXPECT_DOUBLE_EQ(gesture->prevCentre().x, 610);
  DispatchTouch(TouchPhase::Moved, 2, 710, 440);
  // About the old centre the distances went from 50 and 50 to 50 and 100.
  EXPECT_NEAR(map.XScale(), 1.5, 1e-9);
  EXPECT_NEAR(map.YScale(), 1.5, 1e-9);
  // The centre moved 25 right; the map's origin scales about the new centre.
  EXPECT_NEAR(map.X(), 635 + (25 - 635) * 1.5, 1e-9);
}

TEST_F(Gestures, FingersMovingApartDoubleTheScaleAboutTheirMidpoint) {
  DispatchTouch(TouchPhase::Began, 1, 462, 384);
  DispatchTouch(TouchPhase::Began, 2, 562, 384);
  // Fingers report their moves in turn, a little at a time.
  for (int step = 1; step <= 50; ++step) {
    DispatchTouch(TouchPhase::Moved, 1, 462 - step, 384);
    DispatchTouch(TouchPhase::Moved, 2, 562 + step, 384);
  }
  EXPECT_NEAR(map.XScale(), 2, 0.05);
  EXPECT_NEAR(gesture->prevCentre().x, 512, 1e-9);
  // What lay under the midpoint still does.
  platform::Point under = map.ContentToLocal(512, 384);
  EXPECT_NEAR(under.x, 512, 1);
  EXPECT_NEAR(under.y, 384, 1e-6);
}

TEST_F(Gestures, DotsOnOnePointLeaveTheScale) {
  DispatchTouch(TouchPhase::Began, 1, 500, 400);
  DispatchTouch(TouchPhase::Began, 2, 500, 400);
  DispatchTouch(TouchPhase::Moved, 2, 520, 400);
  EXPECT_EQ(map.XScale(), 1);
  EXPECT_TRUE(std::isfinite(map.X()));
  // Moving onto one point does not shrink the map to nothing either.
  DispatchTouch(TouchPhase::Moved, 2, 500, 400);
  EXPECT_GT(map.XScale(), 0);
  EXPECT_TRUE(std::isfinite(map.X()));
}

TEST_F(Gestures, LiftedDotsGoAsTheSettingSays) {
  // "No": a double tap on a standing dot removes it.
  DispatchTouch(TouchPhase::Began, 1, 500, 400);
  platform::AdvanceClock(50);
  DispatchTouch(TouchPhase::Ended, 1, 500, 400);
  ASSERT_EQ(gesture->dots().size(), 1u);
  platform::AdvanceClock(100);
  DispatchTouch(TouchPhase::Began, 1, 505, 402);
  platform::AdvanceClock(50);
  DispatchTouch(TouchPhase::Ended, 1, 505, 402);
  EXPECT_TRUE(gesture->dots().empty());

  // "Yes": a dot goes with its finger.
  State().PinchMode = "Yes";
  DispatchTouch(TouchPhase::Began, 1, 500, 400);
  DispatchTouch(TouchPhase::Began, 2, 600, 400);
  DispatchTouch(TouchPhase::Ended, 1, 500, 400);
  ASSERT_EQ(gesture->dots().size(), 1u);
  EXPECT_DOUBLE_EQ(gesture->prevCentre().x, 600);
  DispatchTouch(TouchPhase::Ended, 2, 600, 400);
  EXPECT_TRUE(gesture->dots().empty());
}

TEST_F(Gestures, Geometry) {
  EXPECT_DOUBLE_EQ(smallestAngleDiff(10, 350), 20);
  EXPECT_DOUBLE_EQ(smallestAngleDiff(350, 10), -20);
  EXPECT_DOUBLE_EQ(lengthOf({0, 0}, {3, 4}), 5);
  EXPECT_DOUBLE_EQ(angleOfPoint({0, 1}), 90);
  EXPECT_DOUBLE_EQ(angleOfPoint({0, -1}), 270);
  EXPECT_DOUBLE_EQ(angleBetweenPoints({1, 1}, {0, 1}), 180);
  platform::Point p = rotateAboutPoint({2, 1}, {1, 1}, 90, true);
  EXPECT_DOUBLE_EQ(p.x, 1);
  EXPECT_DOUBLE_EQ(p.y, 2);
}

}  // namespace
}  // namespace core
