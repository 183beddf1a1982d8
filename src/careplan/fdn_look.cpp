/*
 * Builds the pieces of the food and drink pages, each returned as a new group whose parts already
 * stand at page coordinates, so callers insert it without moving it. Nothing is shared between
 * calls. A group from FdnGroup has to be inserted before the captions and boxes that lie on it, or
 * its white fill would cover them.
 */
#include "careplan/fdn_look.h"

#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {

namespace theme = core::theme;
using platform::DisplayObject;

DisplayObject FdnGroup(const std::string& title, double top, double height) {
  DisplayObject group = platform::NewGroup();
  // 4 narrower than the page, leaving 2 units at each side for the outline.
  DisplayObject frame =
      platform::NewRoundedRect(kFdnPageWidth / 2, top + height / 2, kFdnPageWidth - 4, height, theme::kPanelRadius);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
  group.Insert(frame);
  DisplayObject heading = platform::NewText({.text = title, .font = "Arial-Bold", .size = 18, .color = theme::kNavy});
  core::ResizeLabelForMaxWidth(heading, kFdnPageWidth - 2 * kFdnInset);
  heading.SetAnchor(0, 0.5).SetPosition(kFdnInset, top + 22);
  group.Insert(heading);
  return group;
}

DisplayObject FdnCaption(const std::string& text, double x, double y, const std::string& picture) {
  DisplayObject group = platform::NewGroup();
  if (!picture.empty()) {
    // Images are placed by their middle, so x + 14 puts the left edge at x; the text then starts 8
    // units after the picture.
    group.Insert(platform::NewImage(picture, 28, 28).SetPosition(x + 14, y));
    x += 36;
  }
  DisplayObject caption = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
  caption.SetAnchor(0, 0.5).SetPosition(x, y);
  group.Insert(caption);
  return group;
}

DisplayObject FdnBox(const std::string& text, double left, double top, double width, double height, bool scrolls) {
  DisplayObject group = platform::NewGroup();
  DisplayObject back = platform::NewRoundedRect(left + width / 2, top + height / 2, width, height, 6);
  back.SetFill(theme::kMist).SetStroke(theme::kBoxLine, 1);
  group.Insert(back);
  if (!scrolls) {
    DisplayObject t = platform::NewText({.text = text, .size = 15, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(t, width - 16);
    t.SetAnchor(0, 0.5).SetPosition(left + 8, top + height / 2);
    group.Insert(t);
    return group;
  }
  // A text that fits takes no scroll view of its own, so that a finger
  // that starts on it still scrolls the page.
  DisplayObject body = platform::NewText({.text = text, .width = width - 24, .size = 15, .color = theme::kInk});
  // The 10 is 7 above the text and 3 below: a 96 high box takes text up to 86 high without
  // scrolling.
  if (body.Height() <= height - 10) {
    body.SetAnchor(0, 0).SetPosition(left + 9, top + 7);
    group.Insert(body);
    return group;
  }
  // This copy served only to measure the height; the text is made afresh for the scroll view.
  body.Remove();
  platform::ScrollView view({.left = left + 3,
                             .top = top + 3,
                             .width = width - 6,
                             .height = height - 6,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  body = platform::NewText({.text = text, .width = width - 24, .size = 15, .color = theme::kInk});
  // With the view set in by 3, this is again 9 and 7 from the box's corner, where a short text
  // sits.
  body.SetAnchor(0, 0).SetPosition(6, 4);
  view.Content().Insert(body);
  group.Insert(view.View());
  return group;
}

}  // namespace careplan
