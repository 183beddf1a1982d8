/*
 * Checks layout groups, which place each appended element after the last along one axis and keep a
 * running content position. An append puts the element's leading edge at that position, whatever
 * its anchor, then advances by the element's size plus the spacing. There is no fixture to clear
 * the stage, so each test removes what it built.
 */
#include "core/toolkit/layout.h"

#include <gtest/gtest.h>

#include "core/toolkit/field_box.h"

namespace core {
namespace {

// The centred 40-high element sits at 20 and moves the position to 40 + 5 = 45; the top-anchored
// one sits at 45 itself, and 45 + 10 + 5 = 60.
TEST(Layout, AppendsStackFromTheTopEdgeWithSpacingAfterEach) {
  auto column = NewVerticalLayoutGroup(5);
  platform::DisplayObject centred = platform::NewRect(0, 0, 30, 40);
  column->append(centred);
  EXPECT_EQ(centred.Y(), 20);
  EXPECT_EQ(column->getContentPosition(), 45);
  platform::DisplayObject top = platform::NewRect(0, 0, 30, 10);
  top.SetAnchor(0.5, 0);
  column->append(top);
  EXPECT_EQ(top.Y(), 45);
  EXPECT_EQ(column->getContentPosition(), 60);
  EXPECT_EQ(column->View().NumChildren(), 2);
  column->View().Remove();
}

TEST(Layout, AGivenSizeOverridesTheDrawnOne) {
  auto column = NewVerticalLayoutGroup(5);
  platform::DisplayObject first = platform::NewRect(0, 0, 30, 40), second = platform::NewRect(0, 0, 30, 40);
  // The given 30 replaces the drawn 40: the centre goes to 15 and the position to 35, so the
  // second centre is 35 + 20 = 55.
  column->append(first, 30);
  column->append(second);
  EXPECT_EQ(first.Y(), 15);
  EXPECT_EQ(second.Y(), 55) << "overlapping the first by 5";
  column->View().Remove();
}

TEST(Layout, GroupsAndScaledElementsAreMeasuredAsDrawn) {
  auto column = NewVerticalLayoutGroup(0);
  // A field box's origin is the middle of its box, which is drawn 38 high
  // with its outline.
  auto box = NewFieldBox({.height = 36});
  column->append(box->View());
  EXPECT_NEAR(box->View().Y(), 19, 0.01);
  platform::DisplayObject scaled = platform::NewRect(0, 0, 10, 10);
  // Scaled by 3, the element counts as 30 high.
  scaled.SetScale(1, 3);
  column->append(scaled);
  EXPECT_NEAR(scaled.Y(), 38 + 15, 0.01);
  EXPECT_NEAR(column->getContentPosition(), 68, 0.01);
  column->View().Remove();
}

TEST(Layout, GapsResetsAndTheHorizontalAxis) {
  auto row = NewHorizontalLayoutGroup(10);
  platform::DisplayObject a = platform::NewRect(0, 0, 20, 5), b = platform::NewRect(0, 0, 20, 5);
  row->append(a);
  // A gap adds no spacing: 30 + 20 = 50, so b's centre is at 60.
  row->addSize(20);
  row->append(b);
  EXPECT_EQ(a.X(), 10);
  EXPECT_EQ(b.X(), 60);
  EXPECT_EQ(a.Y(), 0) << "the other coordinate is the caller's";
  row->resetPosition();
  platform::DisplayObject c = platform::NewRect(0, 0, 20, 5);
  row->append(c);
  EXPECT_EQ(c.X(), 10) << "over the first again";
  // The position may go negative: 30 - 100 = -70.
  row->reduceSize(100);
  EXPECT_EQ(row->getContentPosition(), -70);
  row->View().Remove();
}

TEST(Layout, AnchorAndPositionInOneCall) {
  platform::DisplayObject r = platform::NewRect(0, 0, 10, 10);
  EXPECT_EQ(SetAnchorAndPos(r, 0, 5, 1, 7), r);
  EXPECT_EQ(r.AnchorX(), 0);
  EXPECT_EQ(r.AnchorY(), 1);
  EXPECT_EQ(r.X(), 5);
  SetAnchorAndPosX(r, 1, 9);
  EXPECT_EQ(r.AnchorX(), 1);
  EXPECT_EQ(r.AnchorY(), 1);
  EXPECT_EQ(r.X(), 9);
  // An empty object is tolerated and handed back empty.
  EXPECT_FALSE(SetAnchorAndPosX({}, 0, 1));
  r.Remove();
}

}  // namespace
}  // namespace core
