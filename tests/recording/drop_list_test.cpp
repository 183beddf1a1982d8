// The older screens' drop lists: rows a finger can take, and a list that
// stays on the canvas whichever way it has to open.
#include "recording/drop_list.h"

#include <gtest/gtest.h>

#include "tests/platform/fixture.h"

namespace recording {
namespace {

using platform::DisplayObject;

class DropListTest : public platform::StageTest {
 protected:
  // n rows named "Row 1" to "Row n".
  static core::ChoiceList Rows(int n) {
    core::ChoiceList rows;
    for (int i = 1; i <= n; ++i) rows.push_back({std::to_string(i), "Row " + std::to_string(i)});
    return rows;
  }
  // The open list's row rectangles, top to bottom of their order.
  static std::vector<DisplayObject> OpenRows(DisplayObject parent) {
    std::vector<DisplayObject> rows;
    DisplayObject list = parent.Child(parent.NumChildren() - 1);
    for (int i = 0; i < list.NumChildren(); i += 2) rows.push_back(list.Child(i));
    return rows;
  }
};

TEST_F(DropListTest, RowsAreFingerHighAndTheListTurnsOrShrinksToStayOnTheCanvas) {
  struct Case {
    double y;
    int rows;
    bool upwards;
    double rowHeight;
    bool opensUp;
  };
  const Case cases[] = {
      {.y = 200, .rows = 5, .upwards = false, .rowHeight = 44, .opensUp = false},
      // No room below for eight rows: the list opens over its box.
      {.y = 600, .rows = 8, .upwards = false, .rowHeight = 44, .opensUp = true},
      // Asked to open upwards with no room above: it opens below.
      {.y = 100, .rows = 4, .upwards = true, .rowHeight = 44, .opensUp = false},
      // Ten rows just fit below.
      {.y = 300, .rows = 10, .upwards = false, .rowHeight = 44, .opensUp = false},
      // Room neither way: the larger side, rows shrunk to fit it, but never
      // below the least height.
      {.y = 384, .rows = 10, .upwards = false, .rowHeight = 364.0 / 10, .opensUp = false},
      {.y = 384, .rows = 20, .upwards = false, .rowHeight = kLeastRowHeight, .opensUp = false},
  };
  for (const Case& c : cases) {
    Clean();
    DisplayObject parent = platform::NewGroup();
    platform::SceneLayer().Insert(parent);
    DropLists lists;
    int box = lists.Add(parent, {.left = 100, .y = c.y, .width = 300, .rows = Rows(c.rows), .upwards = c.upwards});
    Tap(150, c.y);
    ASSERT_TRUE(lists.IsOpen()) << c.y;
    std::vector<DisplayObject> rows = OpenRows(parent);
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.rows));
    EXPECT_DOUBLE_EQ(rows.front().Height(), c.rowHeight) << c.y;
    EXPECT_EQ(rows.back().Y() < c.y, c.opensUp) << c.y;
    // The last row is whole on the canvas, unless the rows had to stop
    // shrinking at the least height.
    if (c.rowHeight > kLeastRowHeight) {
      EXPECT_GE(rows.back().Y() - c.rowHeight / 2, 0) << c.y;
      EXPECT_LE(rows.back().Y() + c.rowHeight / 2, 768) << c.y;
    }
    // A row taken by the finger chooses it.
    Tap(150, rows[1].Y());
    EXPECT_FALSE(lists.IsOpen());
    EXPECT_EQ(lists.Text(box), "Row 2") << c.y;
    lists.Forget();
    parent.Remove();
  }
}

}  // namespace
}  // namespace recording
