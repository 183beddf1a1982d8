#include "core/toolkit/layout.h"

namespace core {

LayoutGroup::LayoutGroup(Axis axis, double spacing) : spacing(spacing), axis_(axis), view_(platform::NewGroup()) {}

void LayoutGroup::append(platform::DisplayObject element, std::optional<double> size) {
  view_.Insert(element);
  // The element's drawn box in the group's own units: where its leading
  // edge lies from its position tells how far along it its anchor is, which
  // holds for groups (anchored at their origin) as for shapes.
  platform::Bounds b = element.ContentBounds();
  platform::Point lo = view_.ContentToLocal(b.xMin, b.yMin), hi = view_.ContentToLocal(b.xMax, b.yMax);
  bool vertical = axis_ == Axis::Vertical;
  double lead = vertical ? lo.y : lo.x, drawn = vertical ? hi.y - lo.y : hi.x - lo.x;
  double at = vertical ? element.Y() : element.X();
  double anchor = drawn > 0 ? (at - lead) / drawn : 0;
  double extent = size.value_or(drawn);
  if (vertical) {
    element.SetY(position_ + extent * anchor);
  } else {
    element.SetX(position_ + extent * anchor);
  }
  position_ += extent + spacing;
}

std::shared_ptr<LayoutGroup> NewVerticalLayoutGroup(double spacing) {
  return std::make_shared<LayoutGroup>(LayoutGroup::Axis::Vertical, spacing);
}
std::shared_ptr<LayoutGroup> NewHorizontalLayoutGroup(double spacing) {
  return std::make_shared<LayoutGroup>(LayoutGroup::Axis::Horizontal, spacing);
}

platform::DisplayObject SetAnchorAndPosX(platform::DisplayObject element, double anchorX, double x) {
  if (!element) return {};
  element.SetAnchor(anchorX, element.AnchorY());
  element.SetX(x);
  return element;
}

platform::DisplayObject SetAnchorAndPos(platform::DisplayObject element, double anchorX, double x, double anchorY,
                                        double y) {
  if (!element) return {};
  element.SetAnchor(anchorX, anchorY);
  element.SetPosition(x, y);
  return element;
}

}  // namespace core
