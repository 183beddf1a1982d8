/*
 * Supplies the parts a dialog is put together from: the dimmed group that holds it, its header,
 * its plain texts and its backing. The backing is sized and centred from what the content has
 * drawn at that moment, so it is applied after the content has been filled. Positions are worked
 * out from drawn bounds, so icons and texts of differing sizes still line up.
 */
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/theme.h"

#include <algorithm>

#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/sliced_frames.h"
#include "platform/stage.h"

namespace core {

platform::DisplayObject ModalText(const std::string& text, double size, const std::string& weight,
                                  platform::Color color, double wrapWidth) {
  platform::DisplayObject t = platform::NewText(
      {.text = text, .width = wrapWidth, .font = GetPoppinsFontForWeight(weight), .size = size, .color = color});
  t.SetAnchor(0, 0);
  return t;
}

platform::DisplayObject CreateHeader(const ModalHeaderOptions& o, double width, std::function<void()> closeListener) {
  platform::DisplayObject header = platform::NewGroup();
  platform::DisplayObject icon;
  if (o.iconRenderer) {
    icon = o.iconRenderer();
  } else if (!o.icon.empty()) {
    icon = platform::NewImage(o.icon);
    if (o.maxIconSize > 0) fitImage(icon, o.maxIconSize, o.maxIconSize);
  }
  // The title and subtitle stop clear of the close, 36 wide at the right.
  double textX = 0, textWidth = width - 48;
  if (icon) {
    header.Insert(icon);
    platform::Bounds b = icon.ContentBounds();
    double iconW = b.Width();
    // The icon's left edge at the header's, its middle on the title line.
    icon.SetPosition(icon.X() - b.xMin, icon.Y() - (b.yMin + b.yMax) / 2);
    textX = iconW + 15;
    // For a width of 700 and an icon 40 wide, the text starts at 55 and may be 602 wide, ending at
    // 657; the close begins at 664.
    textWidth -= iconW + 10;
  }
  platform::DisplayObject title = ModalText(o.title, 22, "semibold", style().textColorDark);
  title.SetAnchor(0, 0.5);
  title.SetPosition(textX, o.subtitle.empty() ? 0 : -14);
  ResizeLabelForMaxWidth(title, textWidth);
  header.Insert(title);
  if (!o.subtitle.empty()) {
    platform::DisplayObject subtitle =
        ModalText(o.subtitle, o.subtitleFontSize, o.subtitleFontWeight, style().textColorDark, textWidth);
    // The title is anchored at its middle, so this is its bottom edge. It is read after the
    // resize, which may have changed the title's height.
    subtitle.SetPosition(textX, title.Y() + title.Height() / 2);
    header.Insert(subtitle);
  }
  // Measured before the close is inserted, so that the button's top meets the highest of icon and
  // text.
  platform::Bounds all = header.ContentBounds();
  platform::Point topLeft = header.ContentToLocal(all.xMin, all.yMin);
  platform::DisplayObject close = platform::NewImage("Images/newImages/modalClose.png");
  close.SetAnchor(1, 0);
  close.SetPosition(width, topLeft.y);
  header.Insert(close);
  close.SetTouchSize(theme::kTouchTarget);
  // Every phase is taken, with or without a listener, so a touch on the close does not pass to
  // what lies beneath.
  close.OnTouch([closeListener = std::move(closeListener)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended && closeListener) closeListener();
    return true;
  });
  return header;
}

platform::DisplayObject ApplyBackingToModal(platform::DisplayObject content, double width, double height) {
  // The bounds come in screen units, but the backing goes inside the content, so both corners are
  // converted to the content's own units first.
  platform::Bounds b = content.ContentBounds();
  platform::Point lo = content.ContentToLocal(b.xMin, b.yMin), hi = content.ContentToLocal(b.xMax, b.yMax);
  if (width <= 0) width = hi.x - lo.x;
  if (height <= 0) height = hi.y - lo.y;
  SlicedImage backing = roundedContentBox::Create(width + kModalBackingMargin, height + kModalBackingMargin);
  backing.View().SetPosition((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
  // Index 0 puts the backing beneath all that the content already holds. A box asked for at 750
  // wide gets a backing of 780.
  content.Insert(0, backing.View());
  return backing.View();
}

platform::DisplayObject NewModalGroup() {
  platform::DisplayObject group = platform::NewGroup();
  group.Insert(FadeScreen());
  // Answering true claims the key; the listener is tied to the group's guard and needs no removal
  // by the dialog.
  platform::AddKeyListener(group.guard(), [](const std::string&, bool) { return true; });
  return group;
}

}  // namespace core
