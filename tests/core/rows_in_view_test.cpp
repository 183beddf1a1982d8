#include "core/toolkit/rows_in_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/tick_list.h"
#include "platform/inspect.h"
#include "platform/widget_scroll.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;

class RowsInViewTest : public platform::StageTest {
 protected:
  static constexpr size_t kRows = 200000;

  // Drags a finger from y to toY in steps of 8, 16 ms apart, and lets the
  // list come to rest.
  static void Drag(double x, double y, double toY) {
    platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
    double step = toY < y ? -8 : 8;
    for (double at = y + step; step < 0 ? at >= toY : at <= toY; at += step) {
      platform::AdvanceClock(16);
      platform::DispatchTouch(platform::TouchPhase::Moved, 1, x, at);
    }
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, toY);
    platform::AdvanceClock(3000);
  }

  // The display objects in a subtree.
  static int Objects(const DisplayObject& object) {
    int n = 1;
    for (int i = 0; i < object.NumChildren(); ++i) n += Objects(object.Child(i));
    return n;
  }

  static std::vector<std::string> TextsShown() {
    std::vector<std::string> texts;
    for (const auto& item : platform::VisibleItems())
      if (item.kind == platform::VisibleItem::Kind::Text) texts.push_back(item.text);
    return texts;
  }
};

TEST_F(RowsInViewTest, AListOfThousandsMakesOnlyTheRowsOnShowAndFollowsTheFinger) {
  platform::ScrollView view({.left = 0, .top = 100, .width = 400, .height = 500});
  platform::StageRoot().Insert(view.View());
  size_t madeEver = 0;
  RowsInView rows(view, {.count = kRows, .rowHeight = 50, .viewHeight = 500, .make = [&](size_t i) {
                           ++madeEver;
                           DisplayObject row = platform::NewText({.text = "Row " + std::to_string(i + 1)});
                           row.SetAnchor(0, 0).SetPosition(10, 10);
                           DisplayObject group = platform::NewGroup();
                           group.Insert(row);
                           return group;
                         }});
  // Ten rows on show and half a view's height either side: twenty, and a
  // row cut at each edge.
  EXPECT_LE(rows.MadeCount(), 22u);
  EXPECT_LE(view.Content().NumChildren(), 22);
  auto shown = TextsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Row 1");

  // Jumped far down: the rows there are made, those left behind dropped.
  view.ScrollToPosition({.y = -50.0 * 150000, .time = 0});
  EXPECT_LE(rows.MadeCount(), 22u);
  EXPECT_TRUE(rows.Row(150000).Exists());
  EXPECT_FALSE(rows.Row(0).Exists());
  shown = TextsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Row 150001");

  // A finger drags on from there; the rows follow.
  Drag(200, 500, 300);
  shown = TextsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.front(), "Row 150001");
  EXPECT_LE(rows.MadeCount(), 22u);
  EXPECT_LT(madeEver, 200u);

  // At the very end the last row shows.
  view.ScrollTo(platform::ScrollEdge::Bottom, 0);
  shown = TextsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Row " + std::to_string(kRows));
}

TEST_F(RowsInViewTest, RowsOfTwoHeightsAreMadeOnlyInViewEachAtItsOwnPlace) {
  // A heading of 40 before every fourth row, the others 150 tall, as a
  // questionnaire's blocks are.
  std::vector<double> heights;
  for (size_t i = 0; i < kRows; ++i) heights.push_back(i % 4 == 0 ? 40 : 150);
  auto topOf = [](size_t i) {
    return 10 + 40.0 * static_cast<double>((i + 3) / 4) + 150.0 * static_cast<double>(i - (i + 3) / 4);
  };
  platform::ScrollView view({.left = 0, .top = 100, .width = 400, .height = 600});
  platform::StageRoot().Insert(view.View());
  RowsInView rows(
      view, {.count = kRows, .heights = heights, .viewHeight = 600, .top = 10, .bottom = 20, .make = [](size_t i) {
               DisplayObject group = platform::NewGroup();
               DisplayObject text = platform::NewText({.text = "Row " + std::to_string(i + 1)});
               text.SetAnchor(0, 0).SetPosition(10, 5);
               group.Insert(text);
               return group;
             }});
  // 600 on show and 300 either side: at most 1,200 units of rows, of which
  // no more than a fifth are headings' 40.
  EXPECT_LE(rows.MadeCount(), 16u);
  EXPECT_EQ(rows.Row(5).Y(), topOf(5));
  EXPECT_EQ(TextsShown().front(), "Row 1");

  view.ScrollToPosition({.y = -topOf(150001), .time = 0});
  EXPECT_LE(rows.MadeCount(), 16u);
  EXPECT_FALSE(rows.Row(0).Exists());
  ASSERT_TRUE(rows.Row(150001).Exists());
  EXPECT_EQ(rows.Row(150001).Y(), topOf(150001));
  EXPECT_EQ(TextsShown().front(), "Row 150002");

  Drag(200, 600, 200);
  EXPECT_LE(rows.MadeCount(), 16u);
  EXPECT_NE(TextsShown().front(), "Row 150002");

  view.ScrollTo(platform::ScrollEdge::Bottom, 0);
  ASSERT_TRUE(rows.Row(kRows - 1).Exists());
  EXPECT_EQ(TextsShown().back(), "Row " + std::to_string(kRows));
  EXPECT_EQ(view.ContentPosition().y, -(topOf(kRows) + 20 - 600));
}

TEST_F(RowsInViewTest, ATickListOfThousandsKeepsItsChoiceAsRowsComeAndGo) {
  State().NetworkCallOn = false;
  std::vector<std::string> captions;
  for (size_t i = 0; i < kRows; ++i) captions.push_back("Risk " + std::to_string(i + 1));
  SingleChoiceTickList list({.left = 0,
                             .top = 0,
                             .width = 600,
                             .maxHeight = 520,
                             .tickColumn = 520,
                             .heading = "Risks",
                             .captions = captions,
                             .idPrefix = "risk"});
  platform::StageRoot().Insert(list.View());
  // The heading and a view's rows and a half: a few hundred objects, not
  // a million.
  EXPECT_LT(Objects(list.View()), 500);
  Tap(100, 44 + 52 + 26);  // the second row's caption
  ASSERT_TRUE(list.Chosen());
  EXPECT_EQ(*list.Chosen(), 1u);
  // The second row scrolled far out of view, and dropped, then back.
  for (int i = 0; i < 4; ++i) Drag(100, 480, 80);
  EXPECT_LT(Objects(list.View()), 500);
  for (int i = 0; i < 8; ++i) Drag(100, 80, 480);
  EXPECT_EQ(*list.Chosen(), 1u);
  // Its mark came back on: pressed, it goes off and leaves none chosen.
  Tap(542, 44 + 52 + 26);
  EXPECT_FALSE(list.Chosen());
}

}  // namespace
}  // namespace core
