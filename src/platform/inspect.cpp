#include "platform/inspect.h"

#include <algorithm>

#include "platform/node_internal.h"
#include "platform/stage.h"

namespace platform {
namespace {

std::vector<std::function<void(std::vector<VisibleItem>&)>>& Inspectors() {
  static std::vector<std::function<void(std::vector<VisibleItem>&)>> list;
  return list;
}

Bounds Intersect(const Bounds& a, const Bounds& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

void Walk(const std::shared_ptr<Node>& n, double opacity, const Bounds& clip, std::vector<VisibleItem>& out) {
  if (!n->visible || n->inputStandIn) return;
  double alpha = opacity * n->alpha;
  if (alpha <= 0.02) return;
  if (n->IsGroup()) {
    Bounds inner = clip;
    if (n->kind == NodeKind::Container) inner = Intersect(clip, DisplayObject(n).ContentBounds());
    if (inner.xMax <= inner.xMin || inner.yMax <= inner.yMin) return;
    for (const auto& c : n->children) Walk(c, alpha, inner, out);
    return;
  }
  bool isText = n->kind == NodeKind::Text && !n->text.text.empty();
  bool isPicture = n->kind == NodeKind::Image || n->kind == NodeKind::ImageFile || n->kind == NodeKind::Sprite;
  if (!isText && !isPicture) return;
  if (isText && n->text.color.a * alpha <= 0.05) return;
  Bounds full = DisplayObject(n).ContentBounds();
  Bounds shown = Intersect(full, clip);
  if (shown.xMax <= shown.xMin || shown.yMax <= shown.yMin) return;
  VisibleItem item;
  item.kind = isText ? VisibleItem::Kind::Text : VisibleItem::Kind::Picture;
  item.text =
      isText
          ? n->text.text
          : (n->kind == NodeKind::Sprite && n->sheet && n->sheet->impl && !n->sheet->impl->pictures.empty()
                 ? n->sheet->impl->pictures[std::clamp(n->frame, 1, int(n->sheet->impl->pictures.size())) - 1]
                 : (n->kind == NodeKind::Sprite && n->sheet && n->sheet->impl ? n->sheet->impl->picture : n->picture));
  item.bounds = shown;
  item.object = DisplayObject(n);
  const double slack = 1.5;
  item.clipped = full.xMin < clip.xMin - slack || full.yMin < clip.yMin - slack || full.xMax > clip.xMax + slack ||
                 full.yMax > clip.yMax + slack;
  out.push_back(std::move(item));
}

}  // namespace

std::vector<VisibleItem> VisibleItems() {
  std::vector<VisibleItem> out;
  Walk(internal::RootNode(), 1.0, Bounds{0, 0, kCanvasWidth, kCanvasHeight}, out);
  for (auto& inspector : Inspectors()) inspector(out);
  return out;
}

void AddInspector(std::function<void(std::vector<VisibleItem>&)> inspector) {
  Inspectors().push_back(std::move(inspector));
}

}  // namespace platform
