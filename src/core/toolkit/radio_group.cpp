#include "core/toolkit/radio_group.h"

#include "core/toolkit/field_box.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/tap_rule.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {
namespace {}  // namespace

void RadioGroupObject::SelectItem(int index) {
  if (index < 1 || index > static_cast<int>(items.size()) || index == chosen) return;
  if (chosen > 0) items[chosen - 1].chosenLook.SetVisible(false);
  chosen = index;
  Item& it = items[index - 1];
  it.chosenLook.SetVisible(true);
  value = RowValue(it.row);
  text = RowText(it.row);
  item = it.row;
  if (selectionListener) selectionListener(RowParams(it.row, index));
}

std::shared_ptr<RadioGroupObject> NewRadioGroup(const RadioGroupOptions& o) {
  auto rg = std::make_shared<RadioGroupObject>();
  rg->selectionListener = o.selectionListener;
  rg->view = platform::NewGroup();
  KeepAliveWith(rg->view, rg);
  double w = o.itemWidth > 0 ? o.itemWidth : o.width / o.itemsPerLine - o.spacing, h = o.itemHeight;
  double x = w / 2, y = h / 2;
  std::weak_ptr<RadioGroupObject> weak = rg;
  for (size_t i = 0; i < o.list.size(); ++i) {
    if (i > 0) {
      x += w + o.spacing;
      if (x + w / 2 > o.width) {
        x = w / 2;
        y += h + o.spacing;
      }
    }
    platform::DisplayObject item = platform::NewGroup();
    item.SetPosition(x, y);
    platform::DisplayObject box = fieldBox::CreateStandardBox(item, w, h);
    platform::DisplayObject mark = platform::NewImage("Images/newImages/radioButtonUnchecked.png");
    mark.SetPosition(w / 2 - 28, 0);
    item.Insert(mark);
    platform::DisplayObject look = platform::NewGroup();
    fieldBox::CreateBox({.width = w - 4,
                         .height = h - 4,
                         .parent = look,
                         .color = theme::kChosen,
                         .outlineColor = theme::kChosenLine,
                         .strokeWidth = 4});
    platform::DisplayObject checked = platform::NewImage("Images/newImages/radioButtonChecked.png");
    checked.SetPosition(w / 2 - 28, 0);
    look.Insert(checked);
    look.SetVisible(false);
    item.Insert(look);
    platform::DisplayObject label = StandardLabelBoldWNew(
        {.text = RowText(o.list[i]), .size = 15, .color = style().textColorDark, .weight = "regular"});
    label.SetAnchor(0, 0.5);
    label.SetPosition(-w / 2 + 10, 0);
    // The caption stops short of the mark: a gap of 10 beside its circle.
    ResizeLabelForMaxWidth(label, w - 60);
    item.Insert(label);
    rg->view.Insert(item);
    int index = static_cast<int>(i) + 1;
    AddTouchTapHandler(box, [weak, index](const platform::TouchEvent&) {
      if (auto self = weak.lock()) self->SelectItem(index);
    });
    rg->items.push_back({o.list[i], look});
  }
  return rg;
}

}  // namespace core
