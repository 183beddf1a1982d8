/*
 * Drives the modal list picker by tapping what is visible on the stage, then checks which listener
 * calls arrive and what stays on screen. The tests take their options from one helper, whose
 * listeners append to a shared event log, so the order of closing and choosing can be compared as
 * a list. With a Continue button a tap on a row only marks it, and the report waits for the
 * button.
 */
#include "core/toolkit/modal_list.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

using platform::Value;

class ListPicker : public KitTest {
 protected:
  // Overwrites the owner, the rows and both listeners of whatever is passed in. A test that wants
  // its own listener must therefore assign it after this call.
  ModalListOptions Options(ModalListOptions o = {}) {
    o.owner = Owner();
    o.list = {{"T", "Tea"}, {"C", "Coffee"}, {"W", "Water"}, {"M", "Milk"}};
    o.selectionListener = [this](const ListRowParams& p) { events_.push_back("chose " + p.text.Text()); };
    o.closeListener = [this] { events_.push_back("closed"); };
    return o;
  }
  // Looks at the label and all its ancestors, because dimming may be applied to a parent group. A
  // missing button also gives false.
  static bool ContinueEnabled() {
    for (const auto& t : Drive().Texts())
      if (t.text == "Continue") {
        for (auto p = t.object; p; p = p.Parent())
          if (p.Alpha() < 1) return false;
        return true;
      }
    return false;
  }
  std::vector<std::string> events_;
};

TEST_F(ListPicker, OneTapChoosesWithoutAContinueButton) {
  ShowModalListView(Options({.title = "Drink"}));
  EXPECT_TRUE(Sees("Drink"));
  EXPECT_FALSE(Sees("Continue"));
  EXPECT_FALSE(Sees("Search"));
  ASSERT_TRUE(Drive().Tap("Water"));
  // The picker closes before it reports the row, and the log fixes that order.
  EXPECT_EQ(events_, (std::vector<std::string>{"closed", "chose Water"}));
  EXPECT_FALSE(Sees("Drink"));
}

TEST_F(ListPicker, ContinueReportsTheLastRowTapped) {
  ListRowParams chosen;
  ModalListOptions o = Options({.showContinue = true});
  o.selectionListener = [&](const ListRowParams& p) { chosen = p; };
  ShowModalListView(o);
  EXPECT_FALSE(ContinueEnabled());
  // The tap lands on the dimmed button, so only the rows still being visible shows that it had no
  // effect.
  ASSERT_TRUE(Drive().Tap("Continue"));
  EXPECT_TRUE(Sees("Tea")) << "disabled until a row is chosen";
  ASSERT_TRUE(Drive().Tap("Tea"));
  ASSERT_TRUE(Drive().Tap("Milk"));
  EXPECT_TRUE(ContinueEnabled());
  ASSERT_TRUE(Drive().Tap("Continue"));
  EXPECT_EQ(chosen.text, "Milk");
  EXPECT_EQ(chosen.value, Value("M"));
  // Positions count from 1: Milk comes after Tea, Coffee and Water, so it is 4. The item is the
  // whole row, code and text, hence two entries.
  EXPECT_EQ(chosen.index, 4);
  EXPECT_EQ(chosen.item.size(), 2u);
}

TEST_F(ListPicker, SearchingOrClearingTakesTheChoiceAway) {
  ShowModalListView(Options({.showSearch = true, .showContinue = true}));
  ASSERT_TRUE(Drive().Tap("Coffee"));
  EXPECT_TRUE(ContinueEnabled());
  ASSERT_TRUE(Drive().Tap("Search"));
  Drive().Type("W");
  // The input box opens over the picker, at the top of the screen.
  ASSERT_TRUE(Drive().Tap("Continue", 1));
  EXPECT_TRUE(Sees("Water"));
  EXPECT_FALSE(Sees("Coffee"));
  // Coffee was chosen but the filter has hidden it, so Continue must not be able to report it.
  EXPECT_FALSE(ContinueEnabled());
  ASSERT_TRUE(Drive().Tap("Water"));
  EXPECT_TRUE(ContinueEnabled());
  ASSERT_TRUE(Drive().Tap("Clear"));
  EXPECT_TRUE(Sees("Coffee"));
  EXPECT_TRUE(Sees("Search")) << "the search box is empty again";
  EXPECT_FALSE(ContinueEnabled());
  // The Continue tapped above belonged to the input box; the picker's own would have logged a
  // choice and a close.
  EXPECT_TRUE(events_.empty());
}

TEST_F(ListPicker, TheCloseButtonOnlyCloses) {
  ShowModalListView(Options({.title = "Drink", .subtitle = "Mid-morning"}));
  EXPECT_TRUE(Sees("Mid-morning"));
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  EXPECT_EQ(events_, std::vector<std::string>{"closed"});
  EXPECT_FALSE(Sees("Tea"));
}

TEST_F(ListPicker, TooLittleHeightShowsNoList) {
  // At 200 units there is no room for rows. The picker says so on the console and still shows a
  // header whose close button works.
  std::string console = ConsoleOf([&] { ShowModalListView(Options({.height = 200, .title = "Drink"})); });
  EXPECT_NE(console.find("Not enough height to render list view. The modal list picker will not display correctly."),
            std::string::npos);
  EXPECT_TRUE(Sees("Drink"));
  EXPECT_FALSE(Sees("Tea"));
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  EXPECT_EQ(events_, std::vector<std::string>{"closed"});
}

TEST_F(ListPicker, TheStartValuesRowStartsChosenAndTheDialogIsCentred) {
  ShowModalListView(Options({.startValue = "C", .title = "Drink", .icon = "Images/newImages/search.png"}));
  Drive().Settle();
  platform::DisplayObject root = platform::StageRoot();
  // The dialog is the last child of the stage, so it is topmost. A left edge of 162 plus half of
  // 700 puts its centre at 512.
  platform::Bounds dialog = root.Child(root.NumChildren() - 1).Child(1).ContentBounds();
  EXPECT_NEAR(dialog.Width(), 700, 1);
  EXPECT_NEAR(dialog.Height(), 600, 1);
  EXPECT_NEAR(dialog.xMin, 162, 1);
  bool marked = false;
  for (const auto& p : Drive().Pictures()) {
    if (p.text != "Images/newImages/radioButtonChecked.png") continue;
    // Picture and text differ in height, so their vertical centres are compared, with less than 4
    // units between them counting as the same row.
    for (const auto& t : Drive().Texts())
      if (t.text == "Coffee" && std::abs(t.y + t.h / 2 - (p.y + p.h / 2)) < 4) marked = true;
  }
  EXPECT_TRUE(marked);
  // The icon stands at the header's left, the title 15 right of it.
  double iconRight = 0, titleLeft = 0;
  for (const auto& p : Drive().Pictures())
    if (p.text == "Images/newImages/search.png") iconRight = p.x + p.w;
  for (const auto& t : Drive().Texts())
    if (t.text == "Drink") titleLeft = t.x;
  EXPECT_NEAR(titleLeft - iconRight, 15, 1);
}

}  // namespace
}  // namespace core
