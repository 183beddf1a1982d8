#include "core/toolkit/placed_text.h"

#include "core/toolkit/labels.h"

namespace core {

platform::DisplayObject PlacedText(const std::string& text, const PlacedTextOptions& o) {
  platform::DisplayObject t =
      platform::NewText({.text = text, .width = o.width, .font = o.font, .size = o.size, .color = o.color});
  if (o.maxWidth > 0) ResizeLabelForMaxWidth(t, o.maxWidth);
  t.SetAnchor(o.anchorX, o.anchorY).SetPosition(o.x, o.y);
  return t;
}

}  // namespace core
