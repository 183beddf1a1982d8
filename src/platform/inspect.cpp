/*
 * Walks the scene tree to report what can be seen, touched and scrolled. The walks multiply alphas
 * on the way down and narrow a clip box at each container: one gathers texts and pictures, one
 * finds nodes with listeners, and one adds up the shapes beneath such a node. Visible items then
 * pass through the registered inspectors and last are checked against the covers on show. Only the
 * list of inspectors lasts between calls.
 */
#include "platform/inspect.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "platform/node_internal.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/widget_kinetics_internal.h"

namespace platform {
namespace {

std::vector<std::function<void(std::vector<VisibleItem>&)>>& Inspectors() {
  static std::vector<std::function<void(std::vector<VisibleItem>&)>> list;
  return list;
}

// Boxes that do not meet give an inside-out result, which callers must test for: 0 to 10 cut with
// 20 to 30 gives xMin 20 and xMax 10.
Bounds Intersect(const Bounds& a, const Bounds& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

// Goes depth first, children in order, which gives the items their paint order. Only a Container
// narrows the clip; other groups hand it on unchanged.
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
  // A sprite's frame counts from 1 and is held within the list: with 5 pictures, frame 0 names the
  // first and frame 7 the fifth. A sheet without a list gives its single picture.
  item.text =
      isText
          ? n->text.text
          : (n->kind == NodeKind::Sprite && n->sheet && n->sheet->impl && !n->sheet->impl->pictures.empty()
                 ? n->sheet->impl->pictures[std::clamp(n->frame, 1, int(n->sheet->impl->pictures.size())) - 1]
                 : (n->kind == NodeKind::Sprite && n->sheet && n->sheet->impl ? n->sheet->impl->picture : n->picture));
  item.bounds = shown;
  item.object = DisplayObject(n);
  // Overhang up to the slack is let pass: against a clip ending at 320, text ending at 321 counts
  // as whole and at 322 as clipped.
  const double slack = 1.5;
  item.clipped = full.xMin < clip.xMin - slack || full.yMin < clip.yMin - slack || full.xMax > clip.xMax + slack ||
                 full.yMax > clip.yMax + slack;
  if (isText && n->text.height > 0) {
    // Measured again with height 0, meaning no fixed height, to learn what the lines need: 42
    // units in a box of 40 exceeds 41.5, so the text is cut short.
    TextOptions grown = n->text;
    grown.height = 0;
    item.cutShort = MeasureText(grown).y > n->text.height + slack;
  }
  out.push_back(std::move(item));
}

Bounds Union(const std::optional<Bounds>& a, const Bounds& b) {
  if (!a) return b;
  return {std::min(a->xMin, b.xMin), std::min(a->yMin, b.yMin), std::max(a->xMax, b.xMax), std::max(a->yMax, b.yMax)};
}

// The shapes beneath a node that hit-testing finds (those on show, or
// hidden and still hit-testable): whole in `full`, cut to the containers
// in `shown`.
// Whether a shape, text or picture, drawn at `alpha`, hides what lies
// beneath it: a veil that lets it show through (a choice dimmed on
// purpose) or a clear hit area does not.
bool Hides(const Node& n, double alpha) {
  constexpr double kSeeThrough = 0.75;
  if (alpha < kSeeThrough) return false;
  if (n.kind == NodeKind::Text) return !n.text.text.empty() && n.text.color.a * alpha >= kSeeThrough;
  if (n.kind == NodeKind::Image || n.kind == NodeKind::ImageFile || n.kind == NodeKind::Sprite) return true;
  // A fill that is not a plain Color counts as hiding whatever its own transparency; a Color at
  // 0.8 drawn at 0.9 comes to 0.72 and does not.
  bool filled =
      n.fill && (!std::holds_alternative<Color>(*n.fill) || std::get<Color>(*n.fill).a * alpha >= kSeeThrough);
  bool stroked = n.stroke && n.stroke->a * alpha >= kSeeThrough && n.strokeWidth > 0;
  return filled || stroked;
}

void HitBoxes(const std::shared_ptr<Node>& n, double opacity, const Bounds& clip, std::optional<Bounds>& full,
              std::optional<Bounds>& shown, std::optional<Bounds>* drawn = nullptr) {
  double alpha = opacity * n->alpha;
  bool visible = n->visible && alpha > 0;
  if (!visible && !n->hitTestable) return;
  if (n->IsGroup()) {
    Bounds inner = clip;
    if (n->kind == NodeKind::Container) inner = Intersect(clip, DisplayObject(n).ContentBounds());
    // Beneath a hidden but hit-testable group the alpha starts again at 1, so its children still
    // count for touch, while the null `drawn` keeps them from counting as seen.
    for (const auto& c : n->children) HitBoxes(c, visible ? alpha : 1, inner, full, shown, visible ? drawn : nullptr);
    return;
  }
  Bounds b = DisplayObject(n).ContentBounds();
  if (b.xMax <= b.xMin || b.yMax <= b.yMin) return;
  full = Union(full, b);
  Bounds cut = Intersect(b, clip);
  if (cut.xMax > cut.xMin && cut.yMax > cut.yMin) {
    shown = Union(shown, cut);
    if (drawn && visible && Hides(*n, alpha)) *drawn = Union(*drawn, cut);
  }
}

void Targets(const std::shared_ptr<Node>& n, double opacity, const Bounds& clip, std::vector<TouchTarget>& out) {
  double alpha = opacity * n->alpha;
  bool visible = n->visible && alpha > 0.02;
  if (!visible && !n->hitTestable) return;
  if (n->onTap || n->onTouch) {
    std::optional<Bounds> full, shown, drawn;
    // Takes `opacity`, not `alpha`: HitBoxes multiplies in this node's own alpha itself.
    HitBoxes(n, opacity, clip, full, shown, visible ? &drawn : nullptr);
    // The grown box widens the whole area only, and `shown` stays cut to real shapes, so a target
    // whose shapes are all clipped away is not listed.
    if (auto grown = internal::GrownTouchBox(*n); grown && full) full = Union(full, *grown);
    if (full && shown) out.push_back({DisplayObject(n), *full, *shown, drawn.value_or(Bounds{}), bool(n->onTap)});
  }
  if (!n->IsGroup()) return;
  Bounds inner = clip;
  if (n->kind == NodeKind::Container) inner = Intersect(clip, DisplayObject(n).ContentBounds());
  if (inner.xMax <= inner.xMin || inner.yMax <= inner.yMin) return;
  for (const auto& c : n->children) Targets(c, visible ? alpha : 1, inner, out);
}

// Whether the node and every group above it are on show.
bool OnShow(const DisplayObject& object) {
  double alpha = 1;
  std::shared_ptr<Node> n = object.node();
  for (; n; n = n->parent.lock()) {
    if (!n->visible) return false;
    alpha *= n->alpha;
    // Only a chain that reaches the root counts; a node in a detached tree runs out of parents and
    // is not on show.
    if (n == internal::RootNode()) return alpha > 0.02;
  }
  return false;
}

// What shows of a node: its box cut to the containers above it.
Bounds ShownPart(const DisplayObject& object) {
  Bounds shown = object.ContentBounds();
  for (DisplayObject up = object.Parent(); up.Exists(); up = up.Parent())
    if (up.IsContainer()) shown = Intersect(shown, up.ContentBounds());
  return shown;
}

// Marks what the covers on show lie over: a dialog's, an alert's or an
// overlay's, each over what was drawn before it.
void MarkCovered(std::vector<VisibleItem>& items) {
  std::vector<std::pair<std::shared_ptr<Node>, Bounds>> covers;
  auto add = [&](const std::shared_ptr<Node>& cover) {
    if (!cover || !OnShow(DisplayObject(cover))) return;
    Bounds b = ShownPart(DisplayObject(cover));
    if (b.xMax > b.xMin && b.yMax > b.yMin) covers.emplace_back(cover, b);
  };
  for (const auto& weak : internal::InputCovers()) add(weak.lock());
  add(OverlayCover().node());
  if (covers.empty()) return;
  for (auto& item : items) {
    auto node = item.object.node();
    if (!node) continue;
    // The middle of the part that shows decides: an item showing from 0 to 100 across is covered
    // by a box from 40 to 100, not by one from 60 to 100.
    double x = (item.bounds.xMin + item.bounds.xMax) / 2, y = (item.bounds.yMin + item.bounds.yMax) / 2;
    for (const auto& [cover, b] : covers) {
      if (x < b.xMin || x > b.xMax || y < b.yMin || y > b.yMax) continue;
      // Something painted later than the cover lies on top of it and stays uncovered, even within
      // its box.
      if (internal::DrawnAfter(*cover, *node)) {
        item.covered = true;
        break;
      }
    }
  }
}

}  // namespace

std::vector<TouchTarget> TouchTargets() {
  std::vector<TouchTarget> out;
  auto root = internal::RootNode();
  for (const auto& c : root->children) Targets(c, 1.0, Bounds{0, 0, kCanvasWidth, kCanvasHeight}, out);
  return out;
}

std::vector<ScrollArea> ScrollAreas() {
  std::vector<ScrollArea> out;
  for (const auto& core : internal::ScrollCore::Live()) {
    if (!OnShow(core->container)) continue;
    ScrollArea area;
    area.view = core->view;
    area.shown = core->container.ContentBounds();  // a container's bounds are its box
    if (core->content.NumChildren() > 0)
      area.hiddenBelow = std::max(0.0, core->content.ContentBounds().yMax - area.shown.yMax);
    area.barShown = core->BarShown();
    area.moreBelow = core->MoreBelow();
    area.moreRight = core->MoreRight();
    area.sideBarShown = core->SideBarShown();
    area.list = core->extension != nullptr;
    std::vector<TouchTarget> inside;
    // Clipped to the view's box, so only targets that show there at present count, not ones
    // scrolled out of it.
    for (const auto& c : core->content.node()->children) Targets(c, 1.0, area.shown, inside);
    area.holdsTargets = !inside.empty();
    out.push_back(area);
  }
  return out;
}

std::vector<VisibleItem> VisibleItems() {
  std::vector<VisibleItem> out;
  Walk(internal::RootNode(), 1.0, Bounds{0, 0, kCanvasWidth, kCanvasHeight}, out);
  for (auto& inspector : Inspectors()) inspector(out);
  // Must come last, so that items added by inspectors are checked for covers too.
  MarkCovered(out);
  return out;
}

void AddInspector(std::function<void(std::vector<VisibleItem>&)> inspector) {
  Inspectors().push_back(std::move(inspector));
}

}  // namespace platform
