#include <gtest/gtest.h>

#include "core/toolkit/alerts.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;

class SuccessPopup : public platform::StageTest {
 protected:
  // Runs the clock on in frames, as the display does.
  static void Run(double ms) {
    for (double t = 0; t < ms; t += 10) platform::AdvanceClock(10);
  }
  static int OnStage() { return platform::StageRoot().NumChildren(); }
};

TEST_F(SuccessPopup, PlaysOverEverythingAndGoesInAboutASecondAndAHalf) {
  int before = OnStage();
  int beneath = 0;
  DisplayObject button = platform::NewRect(512, 600, 200, 60);
  button.OnTouch([&](const platform::TouchEvent&) { return ++beneath, true; });
  ShowAnimatedSuccessPopup({.title = "Saved Successfully", .description = "Complete!"});
  EXPECT_EQ(OnStage(), before + 3);  // the button, the cover and the card
  Run(700);
  Tap(512, 600);
  EXPECT_EQ(beneath, 0);
  // Up until its fade begins, some 1300 ms in, and gone by 1650 ms: look
  // well inside each, not on the frame where one turns into the other.
  Run(500);
  EXPECT_EQ(OnStage(), before + 3);
  Run(800);
  EXPECT_EQ(OnStage(), before + 1);
  Tap(512, 600);
  EXPECT_EQ(beneath, 2);
}

TEST_F(SuccessPopup, WithoutTheDefaultEndTheCallerGetsTheCard) {
  DisplayObject parent = platform::NewGroup();
  DisplayObject handed;
  bool called = false;
  platform::Lifetime caller;
  ShowAnimatedSuccessPopup({.owner = caller.guard(),
                            .parentGroup = parent,
                            .title = "Saved Successfully",
                            .description = "Your changes for Fluids have been saved successfully.",
                            .onComplete =
                                [&](DisplayObject card) {
                                  called = true;
                                  handed = card;
                                },
                            .useDefaultEndAnimation = false});
  ASSERT_EQ(parent.NumChildren(), 2);
  DisplayObject card = parent.Child(1);
  Run(1200);
  EXPECT_FALSE(called);
  Run(200);
  ASSERT_TRUE(called);
  EXPECT_TRUE(handed == card);
  Run(1000);
  EXPECT_TRUE(card.Exists());  // the caller's to remove
  EXPECT_EQ(card.Alpha(), 1);
  EXPECT_EQ(parent.NumChildren(), 1);  // the cover went
}

TEST_F(SuccessPopup, TheCardIsPosedByItsMoment) {
  DisplayObject start = SuccessCard("Saved Successfully", "Complete!", 0);
  EXPECT_EQ(start.Y(), 924);
  EXPECT_DOUBLE_EQ(start.Child(5).XScale(), 0.01);
  DisplayObject growing = SuccessCard("Saved Successfully", "Complete!", 500);
  EXPECT_EQ(growing.Y(), 384);
  EXPECT_GT(growing.Child(5).XScale(), 0.5);
  EXPECT_EQ(growing.Child(3).Alpha() + growing.Child(4).Alpha(), 0);
  DisplayObject ringed = SuccessCard("Saved Successfully", "Complete!", 760);
  EXPECT_EQ(ringed.Child(4).Alpha(), 1);  // the first ring
  EXPECT_EQ(ringed.Child(3).Alpha(), 0);
  EXPECT_DOUBLE_EQ(ringed.Child(5).XScale(), 1);
  // The description hangs from y 24 of the card.
  EXPECT_NEAR(ringed.Child(2).ContentBounds().yMin, 384 + 24, 0.5);
}

}  // namespace
}  // namespace core
