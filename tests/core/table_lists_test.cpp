/*
 * Checks the list helpers by collecting the rows a view renders and examining their parameters,
 * heights and contents. Rows reach the test through onRowRender, so ReloadData is called before
 * they are counted.
 */
#include "core/toolkit/table_lists.h"

#include <gtest/gtest.h>

#include "tests/platform/fixture.h"

namespace core {
namespace {

class Lists : public platform::StageTest {};

TEST_F(Lists, TheStandardFillerPutsACategoryRowFirst) {
  std::vector<platform::TableRow> built;
  platform::TableView view = CreateListView(
      {.width = 400, .height = 600, .onRowRender = [&](const platform::TableRow& row) { built.push_back(row); }});
  LoadStandardListView(view, 5);
  LoadStandardListView(view, 3, {.category = true});
  // The second load replaces the first: one category row and three plain ones make 4, not 9.
  ASSERT_EQ(view.RowCount(), 4);
  // Forgets rows rendered while loading, so only those from the reload are counted.
  built.clear();
  view.ReloadData();
  ASSERT_EQ(built.size(), 4u);
  EXPECT_TRUE(built[0].isCategory);
  EXPECT_EQ(built[0].height, 45);
  EXPECT_EQ(platform::Field(built[0].params, "Cat").Text(), "0");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(built[i].isCategory);
    EXPECT_EQ(built[i].height, 35);
    // The category row takes index 0, so index and rowid agree from 1 on.
    EXPECT_EQ(platform::Field(built[i].params, "rowid").Text(), std::to_string(i));
  }
}

TEST_F(Lists, AnOptionGivenAtAllSwitchesItOn) {
  auto lines = [](std::optional<bool> noLines) {
    std::vector<platform::TableRow> built;
    platform::TableView view = CreateListView({.width = 400,
                                               .height = 100,
                                               .onRowRender = [&](const platform::TableRow& r) { built.push_back(r); },
                                               .noLines = noLines});
    LoadStandardListView(view, 1);
    view.ReloadData();
    // Returns -1 when nothing was rendered, which cannot pass for a real child count.
    int children = built.empty() ? -1 : built.back().group.NumChildren();
    view.View().Remove();
    return children;
  };
  int withLines = lines(std::nullopt);
  // False and true both remove one child from the row: giving the option matters, not its value.
  EXPECT_EQ(lines(false), withLines - 1);
  EXPECT_EQ(lines(true), withLines - 1);
}

}  // namespace
}  // namespace core
