#include "core/toolkit/field_dropdowns.h"

#include "core/toolkit/modal_list.h"
#include "core/toolkit/radio_group.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

using platform::Value;

class Choices : public KitTest {
 protected:
  static ChoiceList Vocal() { return {{"0", "Absent"}, {"1", "Mild"}, {"2", "Moderate"}, {"3", "Severe"}}; }
  // The text of the row whose radio mark is filled.
  static std::string MarkedRow() {
    for (const auto& p : Drive().Pictures()) {
      if (p.text != "Images/newImages/radioButtonChecked.png") continue;
      for (const auto& t : Drive().Texts())
        if (std::abs((t.y + t.h / 2) - (p.y + p.h / 2)) < 4) return t.text;
    }
    return "";
  }
  std::vector<ListRowParams> chosen_;
  std::function<void(const ListRowParams&)> Record() {
    return [this](const ListRowParams& p) { chosen_.push_back(p); };
  }
};

TEST_F(Choices, ADropDownStartsOnItsFirstRowItsStartValueOrItsPlaceholder) {
  EXPECT_EQ(NewDropDown({.list = Vocal(), .useFirstItem = true, .startValue = "2"})->text, "Absent");
  EXPECT_EQ(NewDropDown({.list = Vocal(), .startValue = "2"})->text, "Moderate");
  auto empty = NewDropDown({.useFirstItem = true, .placeholderText = "Choose"});
  EXPECT_EQ(empty->text, "Choose");
  EXPECT_TRUE(empty->value.IsEmpty());
  // Values are compared as they are: the number 2 is not the text "2".
  auto number = NewDropDown({.list = Vocal(), .startValue = 2, .placeholderText = "Choose"});
  EXPECT_EQ(number->text, "Choose");
  EXPECT_FALSE(number->item);
  EXPECT_EQ(NewDropDown({.list = Vocal(), .startValue = "9"})->text, "");
}

TEST_F(Choices, ATapOpensTheListPickerOnTheCurrentChoice) {
  auto dd = NewDropDown({.field = {.width = 300},
                         .list = Vocal(),
                         .selectListener = Record(),
                         .listTitle = "Vocal sounds",
                         .modal = {.subtitle = "How loud?"}});
  dd->View().SetPosition(300, 100);
  TapOn(dd->box);
  EXPECT_TRUE(Sees("Vocal sounds"));
  EXPECT_TRUE(Sees("How loud?"));
  ASSERT_TRUE(Drive().Tap("Severe"));
  EXPECT_FALSE(Sees("Vocal sounds")) << "the picker closes on a choice";
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0].value, Value("3"));
  EXPECT_EQ(chosen_[0].text, "Severe");
  EXPECT_EQ(chosen_[0].index, 4);
  EXPECT_EQ(chosen_[0].target, dd->View());
  EXPECT_EQ(dd->value, Value("3"));
  EXPECT_EQ(dd->label.Text(), "Severe");
  // Opened again, the picker marks the choice.
  TapOn(dd->box);
  EXPECT_EQ(MarkedRow(), "Severe");
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  EXPECT_EQ(chosen_.size(), 1u) << "closing chooses nothing";
}

TEST_F(Choices, ACallersTapReplacesThePicker) {
  int taps = 0;
  auto dd = NewDropDown({.field = {.tapListener = [&](const platform::TouchEvent&) { ++taps; }}, .list = Vocal()});
  dd->View().SetPosition(300, 100);
  TapOn(dd->box);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Sees("Severe"));
}

TEST_F(Choices, ClearingSelectingAndOverriding) {
  auto dd = NewDropDown({.list = Vocal(), .selectListener = Record(), .startValue = "1", .placeholderText = "Choose"});
  EXPECT_EQ(dd->rightPadding, 20);
  dd->ClearSelection();
  EXPECT_TRUE(dd->value.IsEmpty());
  EXPECT_FALSE(dd->item);
  EXPECT_EQ(dd->text, "") << "not the placeholder";
  dd->SelectItem(RowParams(Vocal()[2], 3));
  EXPECT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(dd->text, "Moderate");
  dd->SetOverrideValueAndText("99", "Whistling");
  EXPECT_EQ(dd->value, Value("99"));
  EXPECT_EQ(dd->text, "Whistling");
  EXPECT_FALSE(dd->item);
  EXPECT_EQ(chosen_.size(), 1u);
}

TEST_F(Choices, ALabelDropDownsCaptionCoversItsLeftEnd) {
  auto pair = NewLabelDropDown({.dropdown = {.field = {.width = 200}, .list = Vocal()}, .label = "Vocal"});
  pair->View().SetPosition(500, 300);
  platform::Bounds all = pair->View().ContentBounds(), dd = pair->dropdown->box.ContentBounds();
  double captionWidth = all.Width() - dd.Width() + 16;
  EXPECT_NEAR(all.xMin, 500 - (200 + 2 + captionWidth) / 2, 1.5);
  EXPECT_NEAR(dd.xMax, 500 + (200 + captionWidth) / 2 - 16 + 1, 1.5);
  EXPECT_EQ(pair->dropdown->leftPadding, 10);
  EXPECT_TRUE(Sees("Vocal"));
}

TEST_F(Choices, ARadioGroupWrapsItsItemsIntoLines) {
  auto group = NewRadioGroup({.list = {{1, "One"}, {2, "Two"}, {3, "Three"}}, .selectionListener = Record()});
  ASSERT_EQ(group->View().NumChildren(), 4);  // the items and the group's keeper
  auto centre = [&](int i) { return group->View().Child(i + 1); };
  EXPECT_EQ(centre(0).X(), 170);
  EXPECT_EQ(centre(0).Y(), 20);
  EXPECT_EQ(centre(1).X(), 520);
  EXPECT_EQ(centre(2).X(), 170);
  EXPECT_EQ(centre(2).Y(), 70);
  auto three = NewRadioGroup({.list = {{1, "One"}, {2, "Two"}, {3, "Three"}}, .itemWidth = 700.0 / 3 - 10});
  EXPECT_EQ(three->View().Child(3).Y(), 20) << "three on a line";
}

TEST_F(Choices, ARadioGroupKeepsOneChoice) {
  auto group = NewRadioGroup({.list = {{1, "One"}, {2, "Two"}, {3, "Three"}}, .selectionListener = Record()});
  group->View().SetPosition(100, 100);
  EXPECT_TRUE(group->value.IsEmpty());
  TapAt(100 + 170, 100 + 20);
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(group->text, "One");
  TapAt(100 + 170, 100 + 20);
  EXPECT_EQ(chosen_.size(), 1u) << "the chosen item again";
  group->SelectItem(3);
  EXPECT_EQ(group->value, Value(3));
  EXPECT_FALSE(group->items[0].chosenLook.IsVisible());
  EXPECT_TRUE(group->items[2].chosenLook.IsVisible());
  group->SelectItem(0);
  group->SelectItem(4);
  EXPECT_EQ(chosen_.size(), 2u);
  EXPECT_EQ(group->text, "Three");
}

TEST_F(Choices, TheToolkitsDropDownsOpenTheKitsPicker) {
  // Tests of the toolkit put a picker of their own in its place.
  InstallModalListOpener();
  platform::DisplayObject field =
      SuperDropDown({.width = 200, .left = 300, .y = 200, .list = Vocal(), .name = "kitVocal", .modalTitle = "Vocal"});
  TapAt(400, 200);
  EXPECT_TRUE(Sees("Vocal"));
  ASSERT_TRUE(Drive().Tap("Moderate"));
  EXPECT_EQ(GetListValue("kitVocal"), Value("2"));
  EXPECT_EQ(GetListIndex("kitVocal"), Value(3));
  TapAt(400, 200);
  EXPECT_EQ(MarkedRow(), "Moderate");
  ASSERT_TRUE(Drive().Tap("modalClose.png"));
  ClearListValue("kitVocal");
  field.Remove();
}

}  // namespace
}  // namespace core
