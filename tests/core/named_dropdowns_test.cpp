#include "core/toolkit/named_dropdowns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;

// Stands in for the kit's list picker: keeps the last request, and a test
// picks a row of it (or closes it) as a person would.
class DropDowns : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    SetModalListOpener([this](const ModalListRequest& r) {
      ++opened;
      request = r;
    });
  }
  void TearDown() override {
    SetModalListOpener(nullptr);
    for (const char* name : {"ddVocal", "txtDate", "txtRedFlag"}) ClearListValue(name);
    StageTest::TearDown();
  }
  void Pick(int index) {
    const ChoiceRow& row = request.list.at(index - 1);
    request.selectionListener({.value = row.at(0), .text = row.at(1), .item = row, .index = index});
  }
  static ChoiceList Severity() { return {{"0", "Absent"}, {"1", "Mild"}, {"2", "Moderate"}, {"3", "Severe"}}; }
  DisplayObject Field(const std::string& name, double y, SuperDropDownOptions o = {}) {
    o.width = 200, o.left = 100, o.y = y, o.list = Severity(), o.name = name;
    DisplayObject group = SuperDropDown(o);
    return group;
  }
  int opened = 0;
  ModalListRequest request;
};

TEST_F(DropDowns, AChoiceShowsItsTextAndIsKeptByName) {
  EXPECT_EQ(GetListValue("txtDate", "0").Text(), "0");
  EXPECT_TRUE(GetListText("txtDate").IsEmpty());

  std::vector<std::string> selected;
  int closed = 0;
  DisplayObject field =
      Field("ddVocal", 100,
            {.selectFunction =
                 [&](const std::string& name, double x, double y) {
                   selected.push_back(name + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
                 },
             .customClose =
                 [&](const platform::TouchEvent& e) {
                   EXPECT_EQ(e.phase, platform::TouchPhase::Ended);
                   ++closed;
                 },
             .modalTitle = "Vocalisation"});
  EXPECT_EQ(GetListValue("ddVocal", "none").Text(), "none");
  Tap(200, 100);
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(request.title, "Vocalisation");
  EXPECT_EQ(request.list.size(), 4u);
  EXPECT_TRUE(request.startValue.IsEmpty());
  Pick(4);
  EXPECT_EQ(GetListValue("ddVocal").Text(), "3");
  EXPECT_EQ(GetListText("ddVocal").Text(), "Severe");
  EXPECT_EQ(GetListIndex("ddVocal", -1).Text(), "4");
  EXPECT_EQ(selected, std::vector<std::string>{"ddVocal 100 100"});
  EXPECT_EQ(closed, 1);
  // The label sits in the field, 10 units in from its left edge.
  DisplayObject label = field.Child(field.NumChildren() - 1);
  EXPECT_EQ(label.Text(), "Severe");
  EXPECT_NEAR(label.ContentBounds().xMin, 110, 0.01);

  // Opening again marks the stored value; closing without a choice keeps it.
  Tap(200, 100);
  EXPECT_EQ(request.startValue.Text(), "3");
  EXPECT_EQ(GetListText("ddVocal").Text(), "Severe");

  // A value set by the screen has no row position.
  DisplayObject shown = SetListValue({.name = "ddVocal", .value = "2", .text = "Moderate", .x = 100, .y = 100});
  EXPECT_EQ(shown.Text(), "Moderate");
  EXPECT_FALSE(label.Exists());  // the old label is gone
  EXPECT_EQ(GetListIndex("ddVocal", -1).Text(), "-1");
  EXPECT_EQ(GetListValue("ddVocal").Text(), "2");
  EXPECT_EQ(GetListText("ddVocal").Text(), "Moderate");

  // An empty value reads as the default, an empty text as itself.
  SetListValue({.name = "ddVocal", .value = "", .text = ""});
  EXPECT_EQ(GetListValue("ddVocal", "def").Text(), "def");
  EXPECT_TRUE(GetListText("ddVocal", "def").IsText());
  EXPECT_EQ(GetListText("ddVocal", "def").Text(), "");
}

// A chosen text longer than its box is squeezed to end short of the icon,
// whether the person chose it or the screen set it; a short one is as it was.
TEST_F(DropDowns, ALongChoiceStaysInsideItsBoxClearOfTheIcon) {
  DisplayObject field = Field("ddVocal", 100);
  const std::string longText = "Poor appetite since chest infection (since 30/11/2026)";
  Tap(200, 100);
  request.selectionListener({.value = "9", .text = longText, .item = {"9", longText}, .index = 1});
  DisplayObject chosen = field.Child(field.NumChildren() - 1);
  ASSERT_EQ(chosen.Text(), longText);
  EXPECT_NEAR(chosen.ContentBounds().xMin, 110, 0.5);
  EXPECT_LE(chosen.ContentBounds().xMax, 100 + 200 - 34 + 0.5) << "clear of the icon at the box's right end";
  DisplayObject set = SetListValue({.name = "ddVocal", .value = "9", .text = longText, .x = 100, .y = 100});
  field.Insert(set);
  EXPECT_LE(set.ContentBounds().xMax, 100 + 200 - 34 + 0.5);
  DisplayObject shortOne = SetListValue({.name = "ddVocal", .value = "1", .text = "Mild", .x = 100, .y = 100});
  EXPECT_EQ(shortOne.XScale(), 1);
}

TEST_F(DropDowns, TheOldestEntryOfANameAnswers) {
  Field("txtRedFlag", 100);
  Field("txtRedFlag", 200);
  Tap(200, 200);  // the second field
  Pick(2);
  EXPECT_EQ(GetListValue("txtRedFlag").Text(), "1");
  Tap(200, 100);
  EXPECT_EQ(request.startValue.Text(), "1");  // both fields read the first entry
  ClearListValue("txtRedFlag");
  EXPECT_TRUE(GetListValue("txtRedFlag").IsEmpty());

  // With its entry cleared a field still shows a choice but keeps nothing.
  DisplayObject field = Field("txtDate", 300);
  ClearListValue("txtDate");
  int before = field.NumChildren();
  Tap(200, 300);
  Pick(1);
  EXPECT_EQ(field.NumChildren(), before + 1);
  EXPECT_TRUE(GetListValue("txtDate").IsEmpty());

  // No entry: SetListValue still gives a label, and nothing is kept.
  DisplayObject label = SetListValue({.name = "txtDate", .value = "5", .text = "Friday"});
  EXPECT_EQ(label.Text(), "Friday");
  EXPECT_EQ(GetListValue("txtDate", "0").Text(), "0");
}

TEST_F(DropDowns, FieldsThatShareOneListEachOfferItAndKeepTheirOwnChoice) {
  auto shared = std::make_shared<const ChoiceList>(Severity());
  for (const char* name : {"ddVocal", "txtDate"}) {
    SuperDropDownOptions o{.width = 200, .left = 100, .y = std::string(name) == "ddVocal" ? 100.0 : 200.0};
    o.sharedList = shared, o.name = name;
    SuperDropDown(o);
  }
  Tap(200, 200);
  ASSERT_EQ(request.list, *shared);
  Pick(4);
  Tap(200, 100);
  EXPECT_EQ(request.list, *shared);
  Pick(2);
  EXPECT_EQ(GetListText("txtDate").Text(), "Severe");
  EXPECT_EQ(GetListText("ddVocal").Text(), "Mild");
  EXPECT_EQ(shared.use_count(), 3) << "the fields share the list, not copies of it";
}

TEST_F(DropDowns, ACustomTapAndTheComboBoxesHandTouchesToTheScreen) {
  int taps = 0;
  auto count = [&](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) ++taps;
    return true;
  };
  Field("txtDate", 100, {.customSelect = count});
  Tap(200, 100);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(opened, 0);

  DisplayObject combo =
      CreateComboBoxDropDown({.label = "Date", .width = 150, .left = 300, .y = 300, .listener = count});
  Tap(350, 300);
  EXPECT_EQ(taps, 2);
  DisplayObject caption = combo.Child(combo.NumChildren() - 1);
  EXPECT_EQ(caption.Text(), "Date");
  EXPECT_NEAR(caption.ContentBounds().xMax, 295, 0.01);
  EXPECT_EQ(CreateComboBoxDropDown({.label = "Date", .showLab = false}).NumChildren(), 2);
  EXPECT_EQ(CreateComboBoxDropDownLarge({}).NumChildren(), 2);
  EXPECT_EQ(CreateComboBoxDropDownLarge({.label = "Time", .bold = true}).NumChildren(), 3);

  // With no picker set a tap opens nothing and harms nothing.
  SetModalListOpener(nullptr);
  Field("ddVocal", 400);
  Tap(200, 400);
  EXPECT_TRUE(GetListValue("ddVocal").IsEmpty());
}

}  // namespace
}  // namespace core
