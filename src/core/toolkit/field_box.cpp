/*
 * Draws a rounded box and, over it, a row holding an optional icon and a one-line label. Build
 * sets the size and paddings first, because the later steps measure against them. SetText and
 * SetIcon each change one part and then run UpdateLayout, which places the row again and fits the
 * label to the room left. The factory ties the finished object to its view.
 */
#include "core/toolkit/field_box.h"

#include <algorithm>

#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/pictures.h"

namespace theme = core::theme;

namespace core {

namespace fieldBox {

platform::DisplayObject CreateBox(const BoxOptions& o) {
  platform::DisplayObject box = platform::NewRoundedRect(0, 0, o.width, o.height, theme::kRadius);
  box.SetFill(o.color).SetStroke(o.outlineColor, o.strokeWidth);
  if (platform::DisplayObject parent = o.parent) parent.Insert(box);
  return box;
}

platform::DisplayObject CreateStandardBox(platform::DisplayObject parent, double width, double height) {
  return CreateBox({.width = width, .height = height, .parent = std::move(parent)});
}

}  // namespace fieldBox

void FieldBoxObject::Build(const FieldBoxOptions& o) {
  view = platform::NewGroup();
  leftPadding = o.leftPadding;
  rightPadding = o.rightPadding;
  double optionHeight = o.height.value_or(36);
  // Counted from the height option even when the caller gives a box, so with neither option set
  // the limit is 36 - 22 = 14.
  maxIconSize = o.maxIconSize.value_or(optionHeight - 22);
  if (o.box) {
    box = o.box;
    // The scaled size is what shows: a box 100 wide at scale 2 counts as 200.
    width = box.Width() * box.XScale();
    height = box.Height() * box.YScale();
  } else {
    width = o.width.value_or(200);
    height = optionHeight;
    box = fieldBox::CreateStandardBox({}, width, height);
  }
  view.Insert(box);
  content = NewHorizontalLayoutGroup(10);
  view.Insert(content->View());
  label = StandardLabelBoldWNew({.text = o.text, .size = 16, .color = o.textColor.value_or(style().textColorDark)});
  label.SetAnchor(0, 0.5);
  content->View().Insert(label);
  text = o.text;
  // Comes after the label is in place: SetIcon ends in UpdateLayout, which needs both the label
  // and the row.
  SetIcon(o.icon);
  if (!o.readOnly) {
    // A copy, since the handler outlives the options.
    TapListener tap = o.tapListener;
    AddTouchTapHandler(box, [tap](const platform::TouchEvent& e) {
      if (tap) tap(e);
    });
  }
}

void FieldBoxObject::SetText(const std::string& t) {
  text = t;
  label.SetText(t);
  UpdateLayout();
}

void FieldBoxObject::SetIcon(const std::string& path) {
  icon.Remove();
  icon = {};
  if (!path.empty() && platform::PictureExists(path)) {
    icon = platform::NewImage(path);
    double smaller = std::min(icon.Width(), icon.Height());
    // The lowered size stays: a later, larger icon is fitted as small.
    if (smaller > 0 && smaller < maxIconSize) maxIconSize = smaller;
    fitImage(icon, maxIconSize, maxIconSize);
    content->View().Insert(icon);
  }
  UpdateLayout();
}

void FieldBoxObject::UpdateLayout() {
  content->resetPosition();
  if (icon) {
    content->append(icon);
    icon.SetY(0);
  }
  // Back to full width before the row measures it, so that a narrowing made for an earlier text
  // does not last.
  label.SetScale(1, label.YScale());
  content->append(label);
  label.SetY(2);
  // The label's place is counted from the box's left edge, so that it keeps
  // the same 10 units from the right edge as from the left.
  ResizeLabelForMaxWidth(label, width - (10 + leftPadding + label.X()) - 10 - rightPadding);
  content->View().SetPosition(-width / 2 + 10 + leftPadding, 0);
}

std::shared_ptr<FieldBoxObject> NewFieldBox(const FieldBoxOptions& options) {
  auto box = std::make_shared<FieldBoxObject>();
  box->Build(options);
  KeepAliveWith(box->view, box);
  return box;
}

}  // namespace core
