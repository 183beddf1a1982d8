#include "core/toolkit/popup_panel.h"

#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"

namespace core {

namespace {
// The overlay frame's title row and close button, so that a popup looks
// like an overlay.
constexpr double kTitleRow = 76, kCloseSize = 48, kCloseInset = 42;
}  // namespace

PopupPanel NewPopupPanel(const PopupPanelOptions& o) {
  PopupPanel p;
  p.group = platform::NewGroup();
  p.group.Insert(FadeScreen());
  p.group.Insert(DialogPanel(o.left + o.width / 2, o.top + o.height / 2, o.width, o.height));
  platform::DisplayObject rule = platform::NewRect(o.left + o.width / 2, o.top + kTitleRow - 1, o.width - 2, 2);
  rule.SetFill(theme::kLine);
  p.group.Insert(rule);
  platform::DisplayObject title =
      platform::NewText({.text = o.title, .font = "Arial-Bold", .size = 20, .color = theme::kNavy});
  ResizeLabelForMaxWidth(title, o.width - 2 * kCloseInset - kCloseSize);
  title.SetAnchor(0, 0.5).SetPosition(o.left + 30, o.top + kCloseInset);
  p.group.Insert(title);
  p.body = platform::NewGroup();
  p.group.Insert(p.body);
  p.group.Insert(StandardImage({.name = "closeWindow.png",
                                .x = o.left + o.width - kCloseInset,
                                .y = o.top + kCloseInset,
                                .listener =
                                    [onClose = o.onClose](const platform::TouchEvent& e) {
                                      if (e.phase == platform::TouchPhase::Ended && onClose) onClose();
                                      return true;
                                    },
                                .width = kCloseSize,
                                .height = kCloseSize}));
  p.left = o.left;
  p.top = o.top + kTitleRow;
  p.width = o.width;
  p.height = o.height - kTitleRow;
  return p;
}

}  // namespace core
