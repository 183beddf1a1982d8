/*
 * Builds drop-downs on top of the field box, with the choice held as a value, a row and a text. A
 * tap normally runs OpenList, whose picker hands the chosen row to SelectItem, and that stores it
 * before telling the listener. The start choice is set without the listener. The label drop-down
 * wraps a finished drop-down and lays a caption over its left end.
 */
#include "core/toolkit/field_dropdowns.h"

#include <algorithm>

#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {

void DropDownObject::ClearSelection() {
  value = platform::Value();
  item.reset();
  SetText("");
}

void DropDownObject::SelectItem(const ListRowParams& row) {
  // Copied because the listener gets the row with its target changed. The fields are set before
  // the call, so a listener that reads the drop-down finds the new choice.
  ListRowParams chosen = row;
  value = chosen.value;
  item = chosen.item;
  SetText(chosen.text.Text());
  chosen.target = view;
  if (selectListener) selectListener(chosen);
}

void DropDownObject::SetOverrideValueAndText(const platform::Value& v, const std::string& t) {
  value = v;
  item.reset();
  SetText(t);
}

void DropDownObject::OpenList() {
  ModalListOptions o = modal;
  if (o.title.empty()) o.title = listTitle;
  if (o.subtitle.empty()) o.subtitle = listSubtitle;
  if (o.icon.empty()) o.icon = listIcon;
  if (o.list.empty()) o.list = list;
  // The start value, owner and listener are set whatever the modal options hold, so the picker
  // starts from the current choice and reports to this drop-down.
  o.startValue = value;
  o.owner = view.guard();
  std::weak_ptr<FieldBoxObject> weak = weak_from_this();
  o.selectionListener = [weak](const ListRowParams& row) {
    auto self = std::static_pointer_cast<DropDownObject>(weak.lock());
    // A drop-down that has gone with its screen takes no choice.
    if (self && self->view.Exists()) self->SelectItem(row);
  };
  ShowModalListView(o);
}

std::shared_ptr<DropDownObject> NewDropDown(const DropDownOptions& o) {
  auto dd = std::make_shared<DropDownObject>();
  dd->list = o.list;
  dd->selectListener = o.selectListener;
  dd->modal = o.modal;
  dd->listTitle = o.listTitle;
  dd->listSubtitle = o.listSubtitle;
  dd->listIcon = o.listIcon;
  FieldBoxOptions field = o.field;
  // The chevron's 12 units and a margin of 8 stay clear of the label.
  field.rightPadding = 20;
  if (!field.tapListener) {
    std::weak_ptr<DropDownObject> weak = dd;
    field.tapListener = [weak](const platform::TouchEvent&) {
      if (auto self = weak.lock()) self->OpenList();
    };
  }
  dd->Build(field);
  KeepAliveWith(dd->view, dd);
  // For a width of 200 the chevron runs from 80 to 92, 8 units short of the edge at 100.
  double right = dd->width / 2 - 8;
  dd->chevron = platform::NewLine({{right - 12, -2}, {right - 6, 2}, {right, -2}}, theme::kKitOutline, 3);
  dd->view.Insert(dd->chevron);

  const ChoiceRow* start = nullptr;
  // The first item goes before the start value, which is looked up only when no first item is
  // taken. A start value that is not in the list leaves nothing chosen.
  if (o.useFirstItem && !o.list.empty()) {
    start = &o.list.front();
  } else if (!o.startValue.IsEmpty()) {
    auto it =
        std::find_if(o.list.begin(), o.list.end(), [&](const ChoiceRow& row) { return RowValue(row) == o.startValue; });
    if (it != o.list.end()) start = &*it;
  }
  if (start) {
    dd->value = RowValue(*start);
    dd->item = *start;
    dd->SetText(RowText(*start));
  } else if (o.placeholderText) {
    dd->SetText(*o.placeholderText);
  }
  return dd;
}

std::shared_ptr<LabelDropDownObject> NewLabelDropDown(const LabelDropDownOptions& o) {
  auto pair = std::make_shared<LabelDropDownObject>();
  DropDownOptions options = o.dropdown;
  // Content then starts 10 + 10 = 20 units in, past the 16 that the caption covers and the 2 more
  // of its filler.
  options.field.leftPadding = 10;
  pair->dropdown = NewDropDown(options);
  auto& dd = *pair->dropdown;
  double W = dd.width, H = dd.height;

  platform::DisplayObject caption = platform::NewGroup();
  platform::DisplayObject text = StandardLabelBoldWNew({.text = o.label, .size = 16, .color = style().textColorDark});
  double L = std::max(text.Width() + 20, 30.0);
  platform::DisplayObject box = platform::NewRoundedRect(L / 2, 0, L, H - 2, 8);
  box.SetFill(theme::kKitBoxFill).SetStroke(theme::kKitOutline, 2);
  caption.Insert(box);
  // The filler squares off the caption box where it meets the drop-down.
  platform::DisplayObject filler = platform::NewRect(L + 2 - 4, 0, 8, H - 4);
  filler.SetFill(theme::kKitBoxFill);
  caption.Insert(filler);
  text.SetAnchor(0, 0.5);
  text.SetPosition(10, 2);
  caption.Insert(text);

  // The caption box covers the first 16 units of the drop-down, and the
  // pair is centred on the group's origin.
  caption.SetX(-W / 2 - L + 16 + L / 2 - 16);
  // With W 200 and L 80 the drop-down starts at -76 and the caption box ends at -60, which gives
  // the 16 units of overlap.
  dd.view.SetX(L / 2 - 16);
  pair->view = platform::NewGroup();
  pair->view.Insert(dd.view);
  pair->view.Insert(caption);
  return pair;
}

}  // namespace core
