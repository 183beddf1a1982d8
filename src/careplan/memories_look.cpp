/*
 * Builds a framed box of text and picks one of two forms by measuring the text first. Text that
 * fits goes straight into the frame's group, while longer text goes into a scroll view laid 3
 * inside the frame. Either way the caller gets one group, placed by the options' left and top.
 */
#include "careplan/memories_look.h"

#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {

platform::DisplayObject MemoryTextBox(const MemoryTextOptions& o) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject back = platform::NewRect(o.left + o.width / 2, o.top + o.height / 2, o.width, o.height);
  back.SetFill(o.fill).SetStroke(core::theme::kFrame, o.border);
  group.Insert(back);
  platform::TextOptions text{.text = o.text, .width = o.width - 22, .size = o.size, .color = core::theme::kInk};
  platform::DisplayObject body = platform::NewText(text);
  if (body.Height() <= o.height - 8) {
    body.SetAnchor(0, 0).SetPosition(o.left + 7, o.top + 5);
    group.Insert(body);
    return group;
  }
  // The measured text never joined the group, so it is removed and a new one made for the view.
  // There it sits at 4, 2, which with the view's inset of 3 is 7, 5 from the frame, the same place
  // as plain text.
  body.Remove();
  platform::ScrollView view({.left = o.left + 3,
                             .top = o.top + 3,
                             .width = o.width - 6,
                             .height = o.height - 6,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  body = platform::NewText(text);
  body.SetAnchor(0, 0).SetPosition(4, 2);
  view.Content().Insert(body);
  group.Insert(view.View());
  return group;
}

}  // namespace careplan
