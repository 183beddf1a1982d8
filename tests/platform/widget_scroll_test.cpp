#include <map>
#include <set>

#include "platform/app.h"
#include "platform/frames.h"
#include "platform/inspect.h"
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

TEST_F(ScrollWidgets, RowsInsertedAtOnceAreTheRowsInsertedOneByOne) {
  // Rows of mixed heights, a category among them, into two tables alike.
  std::vector<TableRowOptions> rows;
  for (int i = 0; i < 300; ++i) rows.push_back({.height = i % 7 == 0 ? 90.0 : 40.0, .isCategory = i == 3});
  auto make = [](std::vector<int>& rendered) {
    return TableView({.width = 300, .height = 400, .onRowRender = [&rendered](const TableRow& row) {
                        rendered.push_back(row.index);
                      }});
  };
  std::vector<int> oneByOne, atOnce;
  TableView first = make(oneByOne), second = make(atOnce);
  for (const auto& row : rows) first.InsertRow(row);
  second.InsertRows(rows);
  second.InsertRows({});
  EXPECT_EQ(second.RowCount(), 300);
  EXPECT_EQ(atOnce, oneByOne);
  EXPECT_TRUE(second.Scroller().MoreBelow());
  for (TableView* table : {&first, &second}) table->Scroller().ScrollTo(ScrollEdge::Bottom, 0);
  EXPECT_DOUBLE_EQ(second.Scroller().ContentPosition().y, first.Scroller().ContentPosition().y);
  EXPECT_EQ(second.BuiltRowCount(), first.BuiltRowCount());
  EXPECT_EQ(atOnce, oneByOne);
}

TEST_F(ScrollWidgets, ACategoryRowStaysAtTheTopOfItsSectionUntilTheNextPushesItOut) {
  // Three sections of a 40-high category row and twenty 30-high rows, in a
  // view 100 from the canvas top.
  std::map<int, DisplayObject> groups;
  std::vector<int> taps;
  TableView table({.top = 100,
                   .width = 300,
                   .height = 300,
                   .onRowRender = [&](const TableRow& row) { groups[row.index] = row.group; },
                   .onRowTouch =
                       [&](const RowTouchEvent& e) {
                         if (e.phase == RowTouchPhase::Tap) taps.push_back(e.row.index);
                       }});
  std::vector<int> categories;
  for (int section = 0; section < 3; ++section) {
    categories.push_back(table.RowCount() + 1);
    table.InsertRow({.height = 40, .isCategory = true});
    for (int i = 0; i < 20; ++i) table.InsertRow({.height = 30});
  }
  auto canvasTop = [&](int index) { return groups[index].ContentBounds().yMin; };
  // A section's rows span 640 units: the second begins at 640.
  EXPECT_DOUBLE_EQ(canvasTop(categories[0]), 100) << "at rest at the top, in its place";

  table.Scroller().ScrollToPosition({.y = -300, .time = 0});
  EXPECT_DOUBLE_EQ(canvasTop(categories[0]), 100) << "held at the top edge";
  Tap(150, 110);
  EXPECT_EQ(taps, std::vector<int>{categories[0]}) << "the held row takes the touch, not the row beneath";

  // The next category row, 20 units from the top edge, pushes the first up.
  table.Scroller().ScrollToPosition({.y = -620, .time = 0});
  EXPECT_DOUBLE_EQ(canvasTop(categories[1]), 120);
  EXPECT_DOUBLE_EQ(canvasTop(categories[0]), 80);

  // Further down the second is held; once the third is, the second is let
  // go with the rows around it. Back at the top the first is in its place.
  table.Scroller().ScrollToPosition({.y = -700, .time = 0});
  EXPECT_DOUBLE_EQ(canvasTop(categories[1]), 100);
  EXPECT_FALSE(groups[categories[0]].Exists()) << "let go with its rows";
  table.Scroller().ScrollToPosition({.y = -1500, .time = 0});
  EXPECT_DOUBLE_EQ(canvasTop(categories[2]), 100);
  EXPECT_FALSE(groups[categories[1]].Exists());
  table.Scroller().ScrollToPosition({.y = 0, .time = 0});
  EXPECT_DOUBLE_EQ(canvasTop(categories[0]), 100);
}

// A view filled after it was made shows its kept bar once it measures its
// content, tells its listeners of every move, and knows whether anything
// lies below its foot; the inspector sees the same.
TEST_F(ScrollWidgets, AKeptBarShowsOnceTheContentIsMeasured) {
  ScrollView view({.left = 0, .top = 0, .width = 200, .height = 100, .keepScrollBar = true});
  view.Content().Insert(NewRect(100, 150, 200, 300));
  auto area = [&] {
    for (const auto& a : ScrollAreas())
      if (a.view == view.View()) return a;
    return ScrollArea{};
  };
  EXPECT_FALSE(area().barShown) << "not measured yet";
  view.Remeasure();
  EXPECT_TRUE(area().barShown);
  EXPECT_DOUBLE_EQ(area().hiddenBelow, 200);
  EXPECT_TRUE(view.MoreBelow());

  std::vector<double> moves;
  DisplayObject owner = NewGroup();
  view.AddMovedListener(owner.guard(), [&](const Point& at) { moves.push_back(at.y); });
  view.ScrollTo(ScrollEdge::Bottom, 0);
  ASSERT_FALSE(moves.empty());
  EXPECT_DOUBLE_EQ(moves.back(), -200);
  EXPECT_FALSE(view.MoreBelow());
  owner.Remove();
  size_t heard = moves.size();
  view.ScrollTo(ScrollEdge::Top, 0);
  EXPECT_EQ(moves.size(), heard) << "the listener ended with its owner";
}

// A view that scrolls sideways keeps a bar along its foot while content lies
// out of sight to its right, as a view that scrolls down keeps one at its
// side; one whose content fits has neither.
TEST_F(ScrollWidgets, ASidewaysViewKeepsABarAlongItsFootWhileMoreLiesRight) {
  ScrollView wide(
      {.left = 0, .top = 0, .width = 200, .height = 100, .scrollWidth = 500, .verticalScrollDisabled = true});
  wide.Content().Insert(NewRect(250, 50, 500, 100));
  ScrollView fits({.left = 0, .top = 200, .width = 200, .height = 100});
  fits.Content().Insert(NewRect(100, 50, 200, 100));
  auto area = [](const ScrollView& v) {
    for (const auto& a : ScrollAreas())
      if (a.view == v.View()) return a;
    return ScrollArea{};
  };
  wide.Remeasure();
  fits.Remeasure();
  EXPECT_TRUE(area(wide).moreRight);
  EXPECT_TRUE(area(wide).sideBarShown);
  EXPECT_FALSE(area(wide).barShown);
  EXPECT_FALSE(area(fits).sideBarShown);
  wide.ScrollTo(ScrollEdge::Right, 0);
  EXPECT_FALSE(area(wide).moreRight);
  EXPECT_TRUE(area(wide).sideBarShown) << "the bar stays, at its right end";
}

// A view measures what it holds again before each frame is painted, with no
// word from its owner: filled after it was made, it shows its bar in the
// first frame; emptied again, the bar goes and content left above the top
// comes back into sight; a view the finger holds waits for it to lift.
TEST_F(ScrollWidgets, AViewFilledOrEmptiedAfterItWasMadeIsMeasuredBeforeTheNextFrame) {
  ScrollView view({.left = 0, .top = 0, .width = 200, .height = 100, .horizontalScrollDisabled = true});
  auto area = [&] {
    for (const auto& a : ScrollAreas())
      if (a.view == view.View()) return a;
    return ScrollArea{};
  };
  ProcessEvents();
  DisplayObject page = NewRect(100, 150, 200, 300);
  view.Content().Insert(page);
  EXPECT_FALSE(area().barShown) << "nothing painted yet";
  PaintNow();
  EXPECT_TRUE(area().barShown);

  view.ScrollTo(ScrollEdge::Bottom, 0);
  EXPECT_DOUBLE_EQ(view.ContentPosition().y, -200);
  // Held by a finger, the view keeps its range until the finger lifts.
  DispatchTouch(TouchPhase::Began, 1, 100, 50);
  page.SetSize(200, 80).SetPosition(100, 40);
  PaintNow();
  EXPECT_DOUBLE_EQ(view.ContentPosition().y, -200);
  DispatchTouch(TouchPhase::Ended, 1, 100, 50);
  AdvanceClock(1000);
  PaintNow();
  EXPECT_DOUBLE_EQ(view.ContentPosition().y, 0);
  EXPECT_FALSE(area().barShown);
  EXPECT_FALSE(view.MoreBelow());
}

}  // namespace
}  // namespace platform
