#include "core/toolkit/scrolling_lines.h"

#include <cmath>

#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "platform/widget_scroll.h"

namespace core {

using platform::DisplayObject;

std::vector<std::string> WrapLines(const std::string& text, double width, double size) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : core::split(text + "\n", "\n")) {
    std::string line;
    for (const std::string& word : core::split(paragraph + " ", " ")) {
      std::string longer = line;
      if (!longer.empty()) longer += " ";
      longer += word;
      if (!line.empty() && platform::MeasureText({.text = longer, .size = size}).x > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

DisplayObject ScrollingLines(const std::string& text, const ScrollingLinesOptions& o) {
  DisplayObject group = platform::NewGroup();
  const double lineHeight = std::ceil(o.size * 1.3), pad = 4;
  const double inner = std::max(lineHeight, std::floor((o.height - 2 * pad) / lineHeight) * lineHeight);
  if (o.framed) {
    DisplayObject box = platform::NewRoundedRect(o.left + o.width / 2, o.top + (inner + 2 * pad) / 2, o.width,
                                                 inner + 2 * pad, theme::kRadius);
    box.SetFill(o.fill).SetStroke(theme::kLine, 1);
    group.Insert(box);
  }
  platform::ScrollView view({.left = o.left + 2,
                             .top = o.top + pad,
                             .width = o.width - 4,
                             .height = inner,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .isBounceEnabled = false});
  double y = 0;
  for (const std::string& line : WrapLines(text, o.width - 20, o.size)) {
    DisplayObject t = platform::NewText({.text = line, .size = o.size, .color = o.ink});
    t.SetAnchor(0, 0.5).SetPosition(8, y + lineHeight / 2);
    view.Content().Insert(t);
    y += lineHeight;
  }
  group.Insert(view.View());
  ShowScrollCue(view, o.fill);
  return group;
}

}  // namespace core
