#include "core/toolkit/overlay_window.h"

#include <utility>

#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"

namespace core {

double OverlayTitleMiddle(const OverlayWindowLook& look) {
  // The close button's centre lies kOverlayCloseInset under the top of a
  // standard row, and as far above the middle of any other.
  return look.window.top + look.titleRow / 2 + (kOverlayCloseInset - kOverlayTitleRow / 2);
}

void FitOverlayTitle(platform::DisplayObject title, const OverlayWindowLook& look) {
  ResizeLabelForMaxWidth(std::move(title), look.window.width - 2 * kOverlayCloseInset - kOverlayCloseSize);
}

platform::DisplayObject DrawOverlayWindow(platform::DisplayObject into, const OverlayWindowLook& look) {
  const OverlayWindow& w = look.window;
  // The panel takes the touches that miss what stands on it, under a
  // window picture too; a picture that is the whole window takes them itself.
  bool alone = look.pictureOnly && !look.picture.empty();
  if (!alone) into.Insert(DialogPanel(w.CentreX(), w.top + w.height / 2, w.width, w.height));
  if (look.picture.empty() && look.titleLine) {
    platform::DisplayObject rule = platform::NewRect(w.CentreX(), w.top + look.titleRow - 1, w.width - 2, 2);
    rule.SetFill(theme::kLine);
    into.Insert(rule);
  } else if (!look.picture.empty()) {
    platform::DisplayObject picture = platform::NewImage(look.picture, w.width, w.height);
    picture.SetPosition(w.CentreX(), w.top + w.height / 2);
    if (alone) {
      picture.OnTouch([](const platform::TouchEvent&) { return true; });
      picture.OnTap([](const platform::TouchEvent&) { return true; });
    }
    into.Insert(picture);
  }
  platform::DisplayObject title = platform::NewText(
      {.text = look.titleLine ? look.title : "", .font = "Arial-Bold", .size = look.titleSize, .color = theme::kNavy});
  FitOverlayTitle(title, look);
  title.SetAnchor(0, 0.5).SetPosition(w.left + 30, OverlayTitleMiddle(look));
  into.Insert(title);
  return title;
}

platform::DisplayObject OverlayCloseButton(const OverlayWindowLook& look,
                                           std::function<bool(const platform::TouchEvent&)> listener) {
  return StandardImage({.name = "closeWindow.png",
                        .x = look.window.Right() - kOverlayCloseInset,
                        .y = OverlayTitleMiddle(look),
                        .listener = std::move(listener),
                        .width = kOverlayCloseSize,
                        .height = kOverlayCloseSize});
}

}  // namespace core
