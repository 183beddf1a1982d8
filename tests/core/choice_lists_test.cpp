/*
 * Builds list views from small sets of rows and checks their filtering, selection, drawing and
 * copying. Some tests call the list's methods directly, while others tap rows on the stage and
 * read what the selection listener was told. Taps need the list to have been placed on the stage,
 * and Record keeps a copy of every selection it hears, so a later tap cannot change what an
 * earlier one reported.
 */
#include "core/toolkit/choice_lists.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

using platform::Value;

class ListViews : public KitTest {
 protected:
  // The values 1 to 5 equal the rows' places counted from 1, so a test on these rows does not tell
  // a value from a place.
  static ChoiceList Rows() {
    return {{1, "Tea"}, {2, "Coffee (decaf)"}, {3, "Water 100%"}, {4, "Orange.juice"}, {5, "Milk-shake"}};
  }
  static std::vector<std::string> Texts(const std::vector<ListRowParams>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.text.Text());
    return out;
  }
  // The texts of the rows on show, in order.
  static std::vector<std::string> ShownTexts(const ListViewObject& list) {
    std::vector<std::string> out;
    // Shown counts from 0, while the index kept in a row counts from 1.
    for (size_t i = 0; i < list.shown.size(); ++i) out.push_back(list.Shown(static_cast<int>(i))->text.Text());
    return out;
  }
  static std::string Long() {
    return "Thickened water, stage one, offered in a beaker with a lid at every round of the day";
  }
  std::vector<std::vector<ListRowParams>> heard_;
  std::function<void(const std::vector<ListRowParams>&)> Record() {
    return [this](const std::vector<ListRowParams>& s) { heard_.push_back(s); };
  }
  // The assertion ends this helper alone: a test goes on after a row that was not found, with the
  // failure recorded.
  void TapRow(const std::string& text) { ASSERT_TRUE(Drive().Tap(text)) << text; }
};

TEST_F(ListViews, AStartValueChoosesOnlyAtTheFirstFilling) {
  auto list = NewListView({.list = Rows(), .startValue = 3});
  EXPECT_EQ(Texts(list->selection), std::vector<std::string>{"Water 100%"});
  // All five texts contain an a, so no row is hidden here; the selection is lost because the list
  // is filled again, not because its row went away.
  list->UpdateSearchFilter("a");
  EXPECT_TRUE(list->selection.empty());
  list->UpdateSearchFilter();
  EXPECT_EQ(list->shown.size(), 5u);
  EXPECT_TRUE(list->selection.empty()) << "the start value does not come back";
  list->SetSelection(2);
  EXPECT_EQ(Texts(list->selection), std::vector<std::string>{"Coffee (decaf)"});
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ListViews, SearchesIgnoreCaseAndTakeEveryCharacterAsItself) {
  auto list = NewListView({.list = Rows()});
  struct Case {
    std::string search;
    std::vector<std::string> shown;
  };
  // Several of these characters are special in pattern languages. As a regular expression "."
  // would match every row and "(" would be malformed, so the cases hold only if the search is a
  // plain comparison of text.
  const Case cases[] = {
      {"COFFEE", {"Coffee (decaf)"}},
      {"(", {"Coffee (decaf)"}},
      {"%", {"Water 100%"}},
      {".", {"Orange.juice"}},
      {"-", {"Milk-shake"}},
      {"e.j", {"Orange.juice"}},
      {"[", {}},
      {"", {"Tea", "Coffee (decaf)", "Water 100%", "Orange.juice", "Milk-shake"}},
  };
  for (const Case& c : cases) {
    list->UpdateSearchFilter(c.search);
    EXPECT_EQ(ShownTexts(*list), c.shown) << c.search;
  }
  list->UpdateSearchFilter("m");
  // A row keeps its place in the whole list.
  EXPECT_EQ(list->Shown(0)->index, 5);
}

TEST_F(ListViews, SeveralChoicesComeAndGoInTheOrderChosen) {
  auto list = NewListView({.width = 500,
                           .height = 400,
                           .list = Rows(),
                           .startValue = platform::List{2, 5},
                           .isMultiselect = true,
                           .selectionListener = Record()});
  list->View().SetPosition(100, 100);
  EXPECT_EQ(Texts(list->selection), (std::vector<std::string>{"Coffee (decaf)", "Milk-shake"}));
  TapRow("Milk-shake");
  // One report after the first tap shows that the start values were chosen without telling the
  // listener.
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(Texts(heard_[0]), std::vector<std::string>{"Coffee (decaf)"});
  TapRow("Tea");
  TapRow("Coffee (decaf)");
  // Coffee was chosen before Tea, so taking it away leaves Tea alone and the order of the rest
  // stands.
  EXPECT_EQ(Texts(heard_.back()), std::vector<std::string>{"Tea"});
  TapRow("Tea");
  EXPECT_TRUE(heard_.back().empty()) << "told also when the last choice goes";
}

TEST_F(ListViews, OneChoiceStaysChosenWhenTappedAgain) {
  auto list = NewListView({.width = 500, .height = 400, .list = Rows(), .selectionListener = Record()});
  list->View().SetPosition(100, 100);
  TapRow("Tea");
  TapRow("Tea");
  // The second tap on the same row is reported again, although the selection is unchanged.
  ASSERT_EQ(heard_.size(), 2u);
  EXPECT_EQ(Texts(heard_[1]), std::vector<std::string>{"Tea"});
  EXPECT_EQ(heard_[1][0].value, Value(1));
  EXPECT_EQ(heard_[1][0].index, 1);
  // New rows drop the old selection along with the old rows.
  list->SetList({{"a", "Apple"}});
  EXPECT_EQ(ShownTexts(*list), std::vector<std::string>{"Apple"});
  EXPECT_TRUE(list->selection.empty());
}

TEST_F(ListViews, RowsAreDrawnWithMarksTextAndSeparators) {
  auto list = NewListView({.width = 500,
                           .height = 400,
                           .list = {{1, "Tea"}, {2, Long()}},
                           .contentWidth = 400,
                           .startValue = 1,
                           .rowHeight = 70});
  list->View().SetPosition(100, 100);
  Drive().Settle();
  bool checked = false, unchecked = false;
  for (const auto& p : Drive().Pictures()) {
    if (p.text == "Images/newImages/radioButtonChecked.png") {
      checked = true;
      // The content, 400 wide, is centred in the list's 500, which leaves 50 on either side; the
      // mark's right edge is then at 100 + 50 + 400 - 20 = 530.
      EXPECT_NEAR(p.x + p.w, 100 + 50 + 400 - 20, 0.5) << "20 inside the content's right end";
      EXPECT_NEAR(p.y + p.h / 2, 100 + 35, 0.5);
    }
    unchecked |= p.text == "Images/newImages/radioButtonUnchecked.png";
  }
  EXPECT_TRUE(checked && unchecked);
  for (const auto& t : Drive().Texts()) {
    if (t.text == "Tea") {
      EXPECT_NEAR(t.x, 100 + 50, 0.5);
    }
    // A long text wraps in its column, centred on the row's middle.
    if (t.text == Long()) {
      // The text column is the content less 56, so 344 wide; the second row's middle is 100 + 70 +
      // 35 = 205 down.
      EXPECT_LE(t.w, 400 - 56 + 0.5);
      EXPECT_NEAR(t.y + t.h / 2, 100 + 70 + 35, 0.5);
    }
  }
  // The checks in the loop run only for texts that are found, so this one makes sure that the long
  // text was there.
  EXPECT_TRUE(Sees(Long()));
}

TEST_F(ListViews, AListInABoxWorksOnACopyOfTheRows) {
  platform::List nested{1, 2};
  ChoiceList rows = {{1, "Tea", Value(nested)}};
  ListInContainer boxed = NewListViewInContainerGroup({.list = rows});
  EXPECT_NEAR(boxed.group.ContentBounds().Width(), 402, 0.5) << "400 and its outline";
  // The list is 4 narrower than its box, and its content is 40 narrower again: 400, 396, 356.
  EXPECT_EQ(boxed.list->width, 396);
  EXPECT_EQ(boxed.list->height, 192);
  EXPECT_EQ(boxed.list->contentWidth, 356);
  // The change is made inside a nested list, because a copy that shared its inner lists would let
  // the 3 through to the caller's row.
  boxed.list->Shown(0)->item[2].MutableList().push_back(3);
  EXPECT_EQ(rows[0][2].AsList().size(), 2u) << "the caller's row is untouched";
}

}  // namespace
}  // namespace core
