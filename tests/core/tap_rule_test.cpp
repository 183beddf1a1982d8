#include "core/toolkit/tap_rule.h"

#include <vector>

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class TapRule : public KitTest {
 protected:
  // The targets' listeners hold this fixture: none may outlive it.
  void TearDown() override {
    for (auto& o : placed_) o.Remove();
    KitTest::TearDown();
  }
  // A 100 by 100 target whose top left is at (100, 100), alone or inside a
  // vertical scroll view of the same place.
  platform::DisplayObject Target(bool inScroll) {
    platform::DisplayObject target = platform::NewRect(150, 150, 100, 100);
    placed_.push_back(target);
    if (inScroll) {
      scroll_ = platform::ScrollView({.left = 100,
                                      .top = 100,
                                      .width = 100,
                                      .height = 100,
                                      .scrollHeight = 400,
                                      .horizontalScrollDisabled = true});
      placed_.push_back(scroll_.View());
      target.SetPosition(50, 50);
      scroll_.Content().Insert(target);
    }
    TapOptions options{.scrollTarget = inScroll ? scroll_ : platform::ScrollView(), .verticalScroll = true};
    // A screen's own listener hands each touch to the rule.
    target.OnTouch([this, target, options](const platform::TouchEvent& e) {
      bool consumed = TouchTapHandler(
          target, e, [this](const platform::TouchEvent&) { ++taps_; }, options);
      if (!consumed) ++handedOver_;
      return consumed;
    });
    return target;
  }
  platform::ScrollView scroll_;
  std::vector<platform::DisplayObject> placed_;
  int taps_ = 0, handedOver_ = 0;
};

TEST_F(TapRule, ATapCountsOnlyWhenLiftedInsideTheTarget) {
  Target(false);
  TapAt(150, 150);
  EXPECT_EQ(taps_, 1);
  Touch({{150, 150}, {300, 300}});
  EXPECT_EQ(taps_, 1) << "lifted outside";
  Touch({{150, 150}, {300, 300}, {160, 160}});
  EXPECT_EQ(taps_, 2) << "moved off and back";
  // The bounds are inclusive.
  Touch({{150, 150}, {200, 200}});
  EXPECT_EQ(taps_, 3);
}

TEST_F(TapRule, AFingerThatBeganElsewhereGivesNoTap) {
  Target(false);
  Touch({{400, 400}, {150, 150}});
  EXPECT_EQ(taps_, 0);
}

TEST_F(TapRule, TenUnitsOfDragGoToTheScrollView) {
  Target(true);
  Touch({{150, 120}, {150, 129}});
  EXPECT_EQ(taps_, 1) << "9 units keep the tap";
  EXPECT_EQ(scroll_.ContentPosition().y, 0);
  Touch({{150, 180}, {150, 170}, {150, 140}});
  EXPECT_EQ(taps_, 1) << "the scroll view took the finger";
  EXPECT_EQ(handedOver_, 1);
  EXPECT_LT(scroll_.ContentPosition().y, 0) << "and scrolled with it";
}

TEST_F(TapRule, WithoutAScrollTargetAnyMovementKeepsTheTouch) {
  Target(false);
  Touch({{150, 120}, {150, 190}, {110, 110}});
  EXPECT_EQ(taps_, 1);
}

TEST_F(TapRule, GiveFocusHandsAFingerToTheScrollView) {
  Target(true);
  // A tile of a screen's own that follows its touches and gives the drag up.
  platform::DisplayObject tile = platform::NewRect(150, 400, 100, 100);
  placed_.push_back(tile);
  tile.OnTouch([this, tile](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) platform::SetFocus(tile, e.id);
    if (e.phase == platform::TouchPhase::Moved) GiveFocus(e, scroll_);
    return true;
  });
  Touch({{150, 400}, {150, 380}, {150, 340}});
  EXPECT_LT(scroll_.ContentPosition().y, 0) << "the scroll view scrolls with the same finger";
}

}  // namespace
}  // namespace core
