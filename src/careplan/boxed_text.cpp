/*
 * Measures a text wrapped to the box's width and draws it as plain text or, when it is taller than
 * the box, as a scrolling label.
 */
#include "careplan/boxed_text.h"

#include "core/toolkit/labels.h"

namespace careplan {

platform::DisplayObject BoxedText(const BoxedTextOptions& o) {
  platform::TextOptions text{
      .text = o.text, .width = o.width, .font = core::kSystemFont, .size = o.size, .color = o.color};
  // A text exactly as high as the box still counts as fitting.
  if (platform::MeasureText(text).y <= o.height) {
    platform::DisplayObject plain = platform::NewText(text);
    plain.SetAnchor(0, 0).SetPosition(o.left, o.top);
    return plain;
  }
  // The label is placed by its vertical middle: top 100 and height 60 give 130.
  return core::MultilineLabel({.text = o.text,
                               .x = o.left,
                               .y = o.top + o.height / 2,
                               .width = o.width,
                               .height = o.height,
                               .size = o.size,
                               .color = o.color,
                               .withScroll = true});
}

}  // namespace careplan
