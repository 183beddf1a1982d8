#include <set>

#include "platform/widgets.h"
#include "tests/platform/fixture.h"

namespace platform {
namespace {

using ScrollWidgets = StageTest;

// Moves a finger from one point to another in even steps, `ms` apart.
void Drag(int id, double x0, double y0, double x1, double y1, int steps, double ms) {
  DispatchTouch(TouchPhase::Began, id, x0, y0);
  for (int i = 1; i <= steps; ++i) {
    AdvanceClock(ms);
    DispatchTouch(TouchPhase::Moved, id, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
  }
}

TEST_F(ScrollWidgets, AButtonInsideTakesATapAndHandsADragToTheView) {
  ScrollView scroll(
      {.left = 100, .top = 100, .width = 300, .height = 300, .scrollHeight = 1000, .horizontalScrollDisabled = true});
  std::vector<TouchPhase> phases;
  int releases = 0;
  Button button({.left = 50,
                 .top = 50,
                 .width = 200,
                 .height = 60,
                 .label = "Press",
                 .fill = colors::kWhite,
                 .onRelease = [&](const TouchEvent&) { ++releases; },
                 .onEvent = [&](const TouchEvent& e) { phases.push_back(e.phase); }});
  scroll.Content().Insert(button.View());

  Tap(250, 180);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));

  // A sideways wobble does not take the finger from the button; a vertical
  // drag does, and the content follows the finger from where it went down.
  phases.clear();
  Drag(1, 250, 180, 262, 180, 2, 16);
  Drag(1, 262, 180, 262, 80, 5, 16);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -100);
  DispatchTouch(TouchPhase::Ended, 1, 262, 80);
  EXPECT_EQ(releases, 1);
  ASSERT_GE(phases.size(), 2u);
  EXPECT_EQ(phases.front(), TouchPhase::Began);
  EXPECT_EQ(phases.back(), TouchPhase::Cancelled);
}

TEST_F(ScrollWidgets, MomentumCarriesOnAfterReleaseAndSettlesWithinTheRange) {
  std::vector<ScrollPhase> seen;
  ScrollView scroll({.width = 400,
                     .height = 400,
                     .scrollHeight = 3000,
                     .horizontalScrollDisabled = true,
                     .onScroll = [&](const ScrollEvent& e) { seen.push_back(e.phase); }});
  scroll.Content().Insert(NewRect(200, 1500, 400, 3000));
  Drag(1, 200, 350, 200, 200, 5, 16);
  DispatchTouch(TouchPhase::Ended, 1, 200, 200);
  double released = scroll.ContentPosition().y;
  EXPECT_DOUBLE_EQ(released, -150);
  AdvanceClock(200);
  double coasting = scroll.ContentPosition().y;
  EXPECT_LT(coasting, released - 100);
  AdvanceClock(4000);
  double settled = scroll.ContentPosition().y;
  AdvanceClock(1000);
  EXPECT_EQ(scroll.ContentPosition().y, settled);
  EXPECT_LT(settled, coasting);
  EXPECT_GE(settled, -2600);

  // A hard fling runs into the bottom, which it reports, and comes to rest on it.
  Drag(1, 200, 390, 200, 10, 4, 10);
  DispatchTouch(TouchPhase::Ended, 1, 200, 10);
  AdvanceClock(5000);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -2600);
  EXPECT_NE(std::find(seen.begin(), seen.end(), ScrollPhase::LimitReached), seen.end());

  // Pulled past the top, the content follows at half pace and springs back.
  scroll.ScrollTo(ScrollEdge::Top, 0);
  Drag(1, 200, 100, 200, 300, 4, 50);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, 100);
  AdvanceClock(200);
  DispatchTouch(TouchPhase::Ended, 1, 200, 300);
  AdvanceClock(1000);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, 0);
}

TEST_F(ScrollWidgets, ADragAcrossAnInnerViewMovesTheOuterOne) {
  ScrollView outer({.width = 400, .height = 400, .scrollHeight = 2000, .horizontalScrollDisabled = true});
  ScrollView inner({.top = 100, .width = 400, .height = 100, .scrollWidth = 2000, .verticalScrollDisabled = true});
  outer.Content().Insert(inner.View());
  Drag(1, 200, 150, 100, 150, 4, 16);
  EXPECT_DOUBLE_EQ(inner.ContentPosition().x, -100);
  DispatchTouch(TouchPhase::Ended, 1, 100, 150);
  AdvanceClock(3000);
  Drag(1, 200, 150, 200, 50, 4, 16);
  EXPECT_DOUBLE_EQ(outer.ContentPosition().y, -100);
}

TEST_F(ScrollWidgets, TheWheelScrollsTheViewUnderThePointerUnlessSomethingCoversIt) {
  ScrollView scroll({.width = 400, .height = 400, .scrollHeight = 1000, .horizontalScrollDisabled = true});
  DispatchWheel(200, 200, 0, 120);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -120);
  DispatchWheel(600, 200, 0, 120);  // beside the view
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -120);
  DisplayObject cover = NewRect(512, 384, 1024, 768);
  cover.OnTouch([](const TouchEvent&) { return true; });
  DispatchWheel(200, 200, 0, 120);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -120);
  cover.Remove();
  DispatchWheel(200, 200, 0, 5000);
  EXPECT_DOUBLE_EQ(scroll.ContentPosition().y, -600);
}

TEST_F(ScrollWidgets, ATableViewBuildsOnlyTheRowsOnShow) {
  std::set<int> rendered;
  std::vector<std::pair<RowTouchPhase, int>> touches;
  TableView table({.width = 300,
                   .height = 400,
                   .onRowRender =
                       [&](const TableRow& row) {
                         rendered.insert(row.index);
                         DisplayObject group = row.group;
                         group.Insert(NewText({.text = "Row " + std::to_string(row.index), .x = 60, .y = 20}));
                       },
                   .onRowTouch = [&](const RowTouchEvent& e) { touches.emplace_back(e.phase, e.row.index); }});
  for (int i = 0; i < 1000; ++i) table.InsertRow({.height = 40, .params = MakeParams({{"rowid", i + 1}})});
  EXPECT_EQ(table.RowCount(), 1000);
  EXPECT_LE(table.BuiltRowCount(), 22);  // ten on show, five either side, two cut
  EXPECT_TRUE(rendered.count(1));
  EXPECT_FALSE(rendered.count(30));

  table.ScrollToIndex(500, 0);
  EXPECT_TRUE(rendered.count(500));
  EXPECT_LE(table.BuiltRowCount(), 22);  // ten on show, five either side, two cut
  Tap(150, 20);
  EXPECT_EQ(touches, (std::vector<std::pair<RowTouchPhase, int>>{
                         {RowTouchPhase::Press, 500}, {RowTouchPhase::Release, 500}, {RowTouchPhase::Tap, 500}}));

  // Scrolling by finger builds the rows that come in and cancels the press.
  touches.clear();
  size_t before = rendered.size();
  Drag(1, 150, 390, 150, 10, 10, 30);
  AdvanceClock(200);
  DispatchTouch(TouchPhase::Ended, 1, 150, 10);
  AdvanceClock(2000);
  EXPECT_GT(rendered.size(), before);
  EXPECT_TRUE(rendered.count(509));
  EXPECT_LE(table.BuiltRowCount(), 22);  // ten on show, five either side, two cut
  EXPECT_EQ(touches,
            (std::vector<std::pair<RowTouchPhase, int>>{{RowTouchPhase::Press, 509}, {RowTouchPhase::Cancelled, 509}}));

  // A sideways swipe on a row is the row's, and does not scroll.
  touches.clear();
  double y = table.Scroller().ContentPosition().y;
  Drag(1, 250, 20, 150, 24, 4, 16);
  DispatchTouch(TouchPhase::Ended, 1, 150, 24);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1].first, RowTouchPhase::Swipe);
  EXPECT_DOUBLE_EQ(table.Scroller().ContentPosition().y, y);

  table.DeleteAllRows();
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_EQ(table.BuiltRowCount(), 0);
}

}  // namespace
}  // namespace platform
