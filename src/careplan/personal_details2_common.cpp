// The labelled rows of the tabbed personal details editor: a bold caption
// and, beside it, a grey box while reading or a text box or drop-down while
// editing.
#include "careplan/personal_details2_common.h"
#include "core/toolkit/field_box.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/modal_input.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using platform::DisplayObject;

// Builds the labelled rows that the tabs place, reads them back and sends a tab's single save.
// Both row makers start from a captioned group and put exactly one control in it, which Text and
// Value later look for. In a row's own coordinates the caption starts at 0 and everything is
// centred vertically on 0, so a tab only has to position the group.
DisplayObject Caption(const std::string& text, const ViewOptions& v) {
  DisplayObject label = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
  core::ResizeLabelForMaxWidth(label, v.labelWidth);
  label.SetAnchor(0, 0.5).SetPosition(0, 0);
  return label;
}

// The grey box of a row that is only read.
std::shared_ptr<core::FieldBoxObject> ReadOnlyBox(const std::string& text, const ViewOptions& v) {
  DisplayObject box =
      core::fieldBox::CreateBox({.width = v.valueWidth, .height = v.height, .color = core::theme::kKitBoxFill});
  return core::NewFieldBox({.box = box, .text = text, .readOnly = true});
}

FieldRow Row(const std::string& labelText, const ViewOptions& v) {
  FieldRow row;
  row.view = platform::NewGroup();
  row.view.Insert(Caption(labelText, v));
  return row;
}

// Controls are positioned by their centre. With widths of 190, 10 and 240 that is 190 + 10 + 120 =
// 320, so the control covers 200 to 440.
void Place(FieldRow& row, DisplayObject control, const ViewOptions& v) {
  control.SetPosition(v.labelWidth + v.spacing + v.valueWidth / 2, 0);
  row.view.Insert(control);
}

// Each choice has its value first and its text second.
core::ChoiceList Choices(const ValueTextList& list) {
  core::ChoiceList choices;
  for (const ValueTextPair& p : list) choices.push_back({p.value, p.text});
  return choices;
}

}  // namespace

std::string FieldRow::Text() const {
  if (textBox) return textBox->GetText();
  if (dropDown) return dropDown->text;
  return readOnlyBox ? readOnlyBox->text : "";
}

// Only a drop-down has a value apart from its text. A read-only drop-down row has no drop-down, so
// it gives the shown text here and not the value of the pair.
platform::Value FieldRow::Value() const {
  if (dropDown) return dropDown->value;
  return Text();
}

FieldRow CreateTextBoxOrReadOnlyField(const std::string& labelText, const std::string& startValue, const ViewOptions& v,
                                      const ControlOptions& c) {
  FieldRow row = Row(labelText, v);
  if (v.readOnly) {
    row.readOnlyBox = ReadOnlyBox(startValue, v);
    Place(row, row.readOnlyBox->View(), v);
    return row;
  }
  // An empty restrictChars still counts as given and is passed on; "letters" stands in only when
  // the option is absent.
  row.textBox = core::NewTextBox({.field = {.width = v.valueWidth, .height = v.height},
                                  .restrictChars = c.restrictChars.value_or("letters"),
                                  .modal = {.confirmCaption = c.confirmCaption}});
  row.textBox->SetText(startValue);
  Place(row, row.textBox->View(), v);
  return row;
}

FieldRow CreateDropdownOrReadOnlyField(const std::string& labelText, const ValueTextList& list,
                                       const std::string& startValue, const ViewOptions& v, const ControlOptions& c) {
  FieldRow row = Row(labelText, v);
  // The pair that the stored value names, by its text or else by its value.
  const ValueTextPair* start = nullptr;
  // With pairs 1/"Blue" and 2/"Brown", a stored "Brown" is found by text and a stored "2" by
  // value, while "Hazel" finds nothing. Text is tried over the whole list first, so it wins when
  // one pair's text equals another's value. The custom-entry pair is passed over, and among
  // duplicates the first pair counts.
  if (!startValue.empty()) {
    if (!c.byValueOnly)
      for (const ValueTextPair& p : list)
        if (!p.IsCustomEntry() && p.text == startValue) {
          start = &p;
          break;
        }
    if (!start)
      for (const ValueTextPair& p : list)
        if (!p.IsCustomEntry() && p.value.Text() == startValue) {
          start = &p;
          break;
        }
  }
  // An empty stored value shows nothing, even when storedText is given.
  std::string shown = start ? start->text : (startValue.empty() ? "" : c.storedText.value_or(startValue));
  if (v.readOnly) {
    row.readOnlyBox = ReadOnlyBox(shown, v);
    Place(row, row.readOnlyBox->View(), v);
    return row;
  }
  auto dropDown = core::NewDropDown({.field = {.width = v.valueWidth, .height = v.height},
                                     .list = Choices(list),
                                     .startValue = start ? start->value : platform::Value()});
  // A stored value that no pair has stays as it is: shown, and sent back.
  if (!start && !startValue.empty()) dropDown->SetOverrideValueAndText(startValue, shown);
  // The listener is stored in the drop-down itself, so a strong pointer in it would keep the
  // drop-down alive for ever.
  std::weak_ptr<core::DropDownObject> weak = dropDown;
  auto custom = c.customEntryListener;
  dropDown->selectListener = [weak, custom, confirm = c.confirmCaption](const core::ListRowParams& chosen) {
    auto self = weak.lock();
    // The number -1 marks the custom entry; other choices need nothing more here.
    if (!self || !(chosen.value.IsNumber() && chosen.value.NumberOr(0) == -1)) return;
    // Cleared before asking, so that the marker -1 does not stay behind as the row's value when
    // the prompt is dismissed.
    self->ClearSelection();
    if (custom) return custom();
    core::ShowModalInputBox({.owner = self->view.guard(),
                             .restrictChars = "",
                             .confirmListener =
                                 [weak](const core::ModalInputConfirmation& typed) {
                                   auto box = weak.lock();
                                   // The row may have been removed while the prompt was open. The
                                   // typed words serve as both value and text, since no pair
                                   // stands behind them.
                                   if (box && box->view.Exists()) box->SetOverrideValueAndText(typed.text, typed.text);
                                 },
                             .confirmCaption = confirm,
                             .title = "Enter a custom value for this option"});
  };
  row.dropDown = dropDown;
  Place(row, dropDown->View(), v);
  return row;
}

// The callbacks hold the parent and nothing of the tab, so the reply does not depend on the tab
// still being there, but the parent has to outlive the request.
void SaveInOneStep(TabParent* parent, const std::optional<PersonalSave>& save, FailureTitle title) {
  if (!save) return parent->SaveComplete(false);
  core::SaveOptions options = SaveOptionsFor(*save, title);
  options.onSaved = [parent](const std::string&) { parent->SaveComplete(true); };
  options.onFailed = [parent] { parent->SaveComplete(false); };
  parent->SendSave(std::move(options));
}

}  // namespace careplan
