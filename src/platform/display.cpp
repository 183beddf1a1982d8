/*
 * Builds and edits the tree of nodes behind the canvas, and works out sizes and positions from it.
 * The factory functions fill in a node and hang it on the root; Insert later moves it into a
 * group. Parents hold their children strongly, while children hold their parents and handles hold
 * their nodes weakly, so leaving a parent's list is what lets a node die. Edits change the node
 * and mark the display dirty, and a change to a text's content, size or box also measures it
 * again. Bounds and coordinates are not stored: each request multiplies the local transforms up
 * the parent chain.
 */
#include "platform/display.h"

#include <sys/stat.h>

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/file_stamp_internal.h"
#include "platform/image_part.h"
#include "platform/node_internal.h"
#include "platform/one_picture.h"
#include "platform/pictures_internal.h"
#include "platform/prepared_pictures.h"
#include "platform/stage_internal.h"
#include "platform/text_length_internal.h"

namespace platform {

// Maps the node's own coordinates to its parent's. A box 100 by 50 with anchor 0.5, 0.5, scale 2
// and position (200, 100) has a shift of (-50, -25), so its top left lands at (200 - 100, 100 -
// 50) = (100, 50).
QTransform Node::LocalTransform() const {
  // The anchor's shift within the node; a container's children sit about
  // its centre.
  double ax = 0, ay = 0;
  if (kind == NodeKind::Container) {
    // With anchor 0.5 the two terms cancel and the centre lies on x, y. With anchor 0 and a width
    // of 100 the shift is 50, which brings the left edge, at -50, onto x.
    ax = -anchorX * w + w / 2, ay = -anchorY * h + h / 2;
  } else if (kind != NodeKind::Group && kind != NodeKind::Line) {
    ax = -anchorX * w, ay = -anchorY * h;
  }
  // Unturned, as nearly every node is: the same matrix as the steps below
  // give, made at once (every frame asks it of every node).
  if (rotation == 0) return QTransform(xScale, 0, 0, yScale, x + xScale * ax, y + yScale * ay);
  // Qt applies the last step added to a point first: the anchor shift, then scale, rotation and
  // position. In another order the node would not turn and scale about its anchor.
  QTransform t;
  t.translate(x, y);
  t.rotate(rotation);
  t.scale(xScale, yScale);
  t.translate(ax, ay);
  return t;
}

// In Qt's products the left factor acts first, so each parent is multiplied on the right. The walk
// includes the root's own transform.
QTransform Node::CanvasTransform() const {
  QTransform t = LocalTransform();
  for (auto p = parent.lock(); p; p = p->parent.lock()) t = t * p->LocalTransform();
  return t;
}

void Node::Changed() { internal::MarkDirty(); }

namespace {

// The root's list takes the strong reference that keeps the node alive; the handle built from the
// result would not. The node must be new, as nothing here takes it out of an earlier parent.
std::shared_ptr<Node> Place(std::shared_ptr<Node> node) {
  // New objects go on the stage, on top, until a group takes them.
  auto root = internal::RootNode();
  node->parent = root;
  root->children.push_back(node);
  internal::MarkDirty();
  return node;
}

// Leaves marking the display dirty to the caller. Since node is a reference, it must not refer to
// an element of the children list itself, which the erase would overwrite or destroy; callers pass
// a pointer of their own.
void Detach(const std::shared_ptr<Node>& node) {
  if (auto p = node->parent.lock()) {
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), node), c.end());
  }
  node->parent.reset();
}

// The search starts at the node itself, so a node counts as its own ancestor and Insert refuses to
// put a group into itself.
bool IsAncestor(const std::shared_ptr<Node>& maybe, const std::shared_ptr<Node>& of) {
  for (auto p = of; p; p = p->parent.lock())
    if (p == maybe) return true;
  return false;
}

}  // namespace

DisplayObject::DisplayObject(const std::shared_ptr<Node>& node) : node_(node) {}

bool DisplayObject::Exists() const {
  auto n = node_.lock();
  // An object exists while it is attached somewhere under the root, or is
  // the root itself.
  if (!n) return false;
  if (n == internal::RootNode()) return true;
  return !n->parent.expired();
}

// Compares which node the handles were made for without locking them, so two handles to one node
// stay equal after it has died, and two empty handles are equal.
bool DisplayObject::operator==(const DisplayObject& o) const {
  return !node_.owner_before(o.node_) && !o.node_.owner_before(node_);
}

Guard DisplayObject::guard() const { return node_; }

// Both macros declare n for use in their argument and end in a return, so each has to be the last
// thing in its method.
#define TW_READ(expr, fallback) \
  auto n = node_.lock();        \
  return n ? (expr) : (fallback)
// A comma outside parentheses would split the argument, and braces do not protect it; several
// steps are therefore parted by semicolons. The display is marked dirty even when the new value
// equals the old one.
#define TW_WRITE(stmt)         \
  if (auto n = node_.lock()) { \
    stmt;                      \
    n->Changed();              \
  }                            \
  return *this

double DisplayObject::X() const { TW_READ(n->x, 0.0); }
double DisplayObject::Y() const { TW_READ(n->y, 0.0); }
DisplayObject& DisplayObject::SetX(double x) { TW_WRITE(n->x = x); }
DisplayObject& DisplayObject::SetY(double y) { TW_WRITE(n->y = y); }
DisplayObject& DisplayObject::SetPosition(double x, double y) { TW_WRITE(n->x = x; n->y = y); }
DisplayObject& DisplayObject::SetAnchor(double ax, double ay) { TW_WRITE(n->anchorX = ax; n->anchorY = ay); }
double DisplayObject::AnchorX() const { TW_READ(n->anchorX, 0.0); }
double DisplayObject::AnchorY() const { TW_READ(n->anchorY, 0.0); }
double DisplayObject::Rotation() const { TW_READ(n->rotation, 0.0); }
DisplayObject& DisplayObject::SetRotation(double d) { TW_WRITE(n->rotation = d); }
double DisplayObject::XScale() const { TW_READ(n->xScale, 1.0); }
double DisplayObject::YScale() const { TW_READ(n->yScale, 1.0); }
DisplayObject& DisplayObject::SetScale(double xs, double ys) { TW_WRITE(n->xScale = xs; n->yScale = ys); }
double DisplayObject::Alpha() const { TW_READ(n->alpha, 0.0); }
DisplayObject& DisplayObject::SetAlpha(double a) { TW_WRITE(n->alpha = std::clamp(a, 0.0, 1.0)); }
bool DisplayObject::IsVisible() const { TW_READ(n->visible, false); }
DisplayObject& DisplayObject::SetVisible(bool v) { TW_WRITE(n->visible = v); }
DisplayObject& DisplayObject::SetHitTestable(bool h) { TW_WRITE(n->hitTestable = h); }
// A negative size becomes 0, which GrownTouchBox takes as no grown target.
DisplayObject& DisplayObject::SetTouchSize(double least) { TW_WRITE(n->touchSize = std::max(0.0, least)); }
double DisplayObject::TouchSize() const { TW_READ(n->touchSize, 0.0); }

namespace internal {
// Gives a box only to nodes that have a listener and a touch size. The size counts in canvas units
// after scaling: with 44, something drawn 20 by 60 gets a box 44 by 60 about the same centre.
std::optional<Bounds> GrownTouchBox(const Node& node) {
  if (node.touchSize <= 0 || !(node.onTap || node.onTouch)) return std::nullopt;
  // ContentBounds belongs to the handle, which needs a non-const node, though it only reads it.
  // The node must already be owned by a shared pointer for shared_from_this to work.
  Bounds b = DisplayObject(std::const_pointer_cast<Node>(node.shared_from_this())).ContentBounds();
  double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
  double w = std::max(b.Width(), node.touchSize) / 2, h = std::max(b.Height(), node.touchSize) / 2;
  return Bounds{cx - w, cy - h, cx + w, cy + h};
}
}  // namespace internal
DisplayObject& DisplayObject::SetHidesInputsBeneath(bool hides) {
  if (auto n = node_.lock(); n && n->hidesInputs != hides) {
    n->hidesInputs = hides;
    auto& covers = internal::InputCovers();
    // Taking out the node's own entry before adding it keeps it in the list at most once. Covers
    // that have died are swept out on the same pass.
    std::erase_if(covers, [&](const std::weak_ptr<Node>& c) { return c.expired() || c.lock() == n; });
    if (hides) covers.push_back(n);
    n->Changed();
  }
  return *this;
}

double DisplayObject::Width() const {
  auto n = node_.lock();
  if (!n) return 0;
  // A group's size comes from what it holds, with its own scale divided out: at scale 2 under
  // unscaled parents, a child 50 wide covers 100 on the canvas and gives 50 again. The tiny least
  // divisor avoids a division by zero at scale 0.
  if (n->kind == NodeKind::Group) return ContentBounds().Width() / std::max(1e-9, std::fabs(n->xScale));
  return n->w;
}
double DisplayObject::Height() const {
  auto n = node_.lock();
  if (!n) return 0;
  if (n->kind == NodeKind::Group) return ContentBounds().Height() / std::max(1e-9, std::fabs(n->yScale));
  return n->h;
}
DisplayObject& DisplayObject::SetSize(double w, double h) {
  // For a text the new size is the box it is laid out in, so it goes into the options before
  // measuring, which sets the node's own size from them.
  TW_WRITE(n->w = std::max(0.0, w); n->h = std::max(0.0, h); n->cacheW = -1; if (n->kind == NodeKind::Text) {
    n->text.width = n->w;
    n->text.height = n->h;
    internal::MeasureTextNode(*n);
  });
}

namespace {
// The flag tells whether b holds a box yet. Without it the default box at the origin would be
// drawn in, and a first box from 300 to 400 would give 0 to 400.
void Unite(Bounds& b, bool& any, const QRectF& r) {
  if (!any) {
    b = {r.left(), r.top(), r.right(), r.bottom()};
    any = true;
    return;
  }
  b.xMin = std::min(b.xMin, r.left());
  b.yMin = std::min(b.yMin, r.top());
  b.xMax = std::max(b.xMax, r.right());
  b.yMax = std::max(b.yMax, r.bottom());
}
// toCanvas already includes the node's own transform, so a child only puts its local one in front.
// An empty group adds nothing. Visibility is not asked, so hidden children count towards the
// bounds.
void Collect(const Node& node, const QTransform& toCanvas, Bounds& b, bool& any) {
  if (node.kind == NodeKind::Group) {
    for (const auto& c : node.children) Collect(*c, c->LocalTransform() * toCanvas, b, any);
    return;
  }
  // A container counts as its own box, whatever it holds, because it clips its children. The box
  // is centred on the local origin, as LocalTransform places it.
  if (node.kind == NodeKind::Container) {
    Unite(b, any, toCanvas.mapRect(QRectF(-node.w / 2, -node.h / 2, node.w, node.h)));
    return;
  }
  Unite(b, any, toCanvas.mapRect(internal::LocalBox(node)));
}
}  // namespace

Bounds DisplayObject::ContentBounds() const {
  auto n = node_.lock();
  Bounds b;
  if (!n) return b;
  bool any = false;
  // Each box is mapped to an upright one around it, so a square of 100 turned by 45 degrees counts
  // as about 141 each way.
  Collect(*n, n->CanvasTransform(), b, any);
  // A group that holds nothing to draw still has a place: an empty box at its origin, not at the
  // canvas's corner.
  if (!any) {
    QPointF p = n->CanvasTransform().map(QPointF(0, 0));
    b = {p.x(), p.y(), p.x(), p.y()};
  }
  return b;
}

// From the object's local coordinates to the canvas. A shape's local origin
// is its anchor point; a group's (a container's too) is where its children
// are placed, so the groups above apply their full transform.
static QTransform LocalFrameToCanvas(const std::shared_ptr<Node>& n) {
  QTransform t;
  for (auto p = n; p; p = p->parent.lock()) {
    QTransform lt;
    // Only the starting node can skip the anchor shift. For a shape 100 wide at x 200 with anchor
    // 0.5, local 0 means 200 here, where LocalTransform would give 150, its left edge.
    if (p == n && !p->IsGroup()) {
      lt.translate(p->x, p->y);
      lt.rotate(p->rotation);
      lt.scale(p->xScale, p->yScale);
    } else {
      lt = p->LocalTransform();
    }
    t = t * lt;
  }
  return t;
}

Point DisplayObject::LocalToContent(double x, double y) const {
  auto n = node_.lock();
  if (!n) return {x, y};
  QTransform t = LocalFrameToCanvas(n);
  QPointF q = t.map(QPointF(x, y));
  return {q.x(), q.y()};
}

Point DisplayObject::ContentToLocal(double x, double y) const {
  auto n = node_.lock();
  if (!n) return {x, y};
  QTransform t = LocalFrameToCanvas(n);
  bool ok = false;
  // At a scale of 0 the matrix has no inverse; Qt then gives the identity, and the point comes
  // back unchanged.
  QPointF q = t.inverted(&ok).map(QPointF(x, y));
  return {q.x(), q.y()};
}

DisplayObject& DisplayObject::SetFill(Paint paint) {
  TW_WRITE(
      if (n->kind == NodeKind::Image || n->kind == NodeKind::ImageFile || n->kind == NodeKind::Sprite) {
        // Pictures take only a plain colour, as their tint; a gradient or picture fill leaves the
        // tint as it was.
        if (auto* c = std::get_if<Color>(&paint)) n->tint = *c;
        n->cacheW = -1;
      } else { n->fill = std::move(paint); });
}
DisplayObject& DisplayObject::SetStroke(Color color, double width) {
  TW_WRITE(n->stroke = color; n->strokeWidth = width);
}
DisplayObject& DisplayObject::SetStrokeWidth(double width) {
  // An outline needs a colour as well as a width, so one without a colour becomes black. A colour
  // set before is kept.
  TW_WRITE(n->strokeWidth = width; if (!n->stroke) n->stroke = colors::kBlack);
}
DisplayObject& DisplayObject::SetMask(const std::string& picture) { TW_WRITE(n->mask = picture); }
DisplayObject& DisplayObject::ClearMask() { TW_WRITE(n->mask.clear()); }

std::string DisplayObject::Text() const { TW_READ(n->text.text, std::string()); }
DisplayObject& DisplayObject::SetText(const std::string& text) {
  TW_WRITE(if (n->kind == NodeKind::Text) {
    // The length limit is applied before measuring, so that the size fits the text that is kept.
    // On other kinds of node the text is ignored.
    n->text.text = internal::WithinTextLength(text);
    internal::MeasureTextNode(*n);
  });
}
// Colour does not affect the layout, so unlike the text and the font size it needs no new
// measuring.
DisplayObject& DisplayObject::SetTextColor(Color color) { TW_WRITE(n->text.color = color); }
DisplayObject& DisplayObject::SetFontSize(double size) {
  TW_WRITE(if (n->kind == NodeKind::Text) {
    n->text.size = size;
    internal::MeasureTextNode(*n);
  });
}
double DisplayObject::FontSize() const { TW_READ(n->text.size, 0.0); }

DisplayObject& DisplayObject::SetFrame(int frame) {
  TW_WRITE(if (n->sheet) {
    // With 8 frames, 0 becomes 1 and 12 becomes 8. The inner max keeps the upper limit at 1 for a
    // sheet without frames, since std::clamp must not be given a lower limit above the upper.
    n->frame = std::clamp(frame, 1, std::max(1, n->sheet->Count()));
    n->cacheW = -1;
  });
}
int DisplayObject::Frame() const { TW_READ(n->frame, 0); }
int DisplayObject::FrameCount() const { TW_READ(n->sheet ? n->sheet->Count() : 0, 0); }
std::string DisplayObject::Picture() const { TW_READ(n->picture, std::string()); }

DisplayObject& DisplayObject::Insert(const DisplayObject& child) { return Insert(NumChildren(), child); }

DisplayObject& DisplayObject::Insert(int index, const DisplayObject& child) {
  auto n = node_.lock();
  auto c = child.node();
  // Putting a group inside itself or its own descendant would close a ring of strong references
  // and make the walks up the parents endless. A child already removed is not brought back.
  if (!n || !c || !n->IsGroup() || IsAncestor(c, n) || !child.Exists()) return *this;
  Detach(c);
  // Clamped after the detaching, which may have shortened this same list: appending the first of
  // three children asks for index 3, but two are left, so it goes in at 2, the end. The index thus
  // counts the list without the child.
  index = std::clamp(index, 0, static_cast<int>(n->children.size()));
  n->children.insert(n->children.begin() + index, c);
  c->parent = n;
  internal::MarkDirty();
  return *this;
}

int DisplayObject::NumChildren() const { TW_READ(static_cast<int>(n->children.size()), 0); }

DisplayObject DisplayObject::Child(int index) const {
  auto n = node_.lock();
  if (!n || index < 0 || index >= static_cast<int>(n->children.size())) return {};
  return DisplayObject(n->children[index]);
}

DisplayObject DisplayObject::Parent() const {
  auto n = node_.lock();
  return n ? DisplayObject(n->parent.lock()) : DisplayObject();
}

DisplayObject& DisplayObject::ToFront() {
  auto n = node_.lock();
  if (auto p = n ? n->parent.lock() : nullptr) {
    // Detach clears the parent, so it is set again below. The local n keeps the node alive while
    // no list holds it.
    Detach(n);
    p->children.push_back(n);
    n->parent = p;
    internal::MarkDirty();
  }
  return *this;
}

DisplayObject& DisplayObject::ToBack() {
  auto n = node_.lock();
  if (auto p = n ? n->parent.lock() : nullptr) {
    Detach(n);
    p->children.insert(p->children.begin(), n);
    n->parent = p;
    internal::MarkDirty();
  }
  return *this;
}

void DisplayObject::Remove() {
  auto n = node_.lock();
  // The root can't be removed, as new objects are placed on it. A removed group keeps its own
  // children, which go when it does.
  if (!n || n == internal::RootNode()) return;
  Detach(n);
  internal::MarkDirty();
  // The node dies when the last strong reference (perhaps a handler that is
  // running) lets go; its handles already see it as gone.
}

void DisplayObject::RemoveChildren() {
  auto n = node_.lock();
  if (!n) return;
  // The children are moved to a local list, so they are let go only on return, when the group is
  // already empty. Clearing each parent makes a child that is still held elsewhere read as gone.
  auto children = std::move(n->children);
  n->children.clear();
  for (auto& c : children) c->parent.reset();
  internal::MarkDirty();
}

bool DisplayObject::IsContainer() const { TW_READ(n->kind == NodeKind::Container, false); }
void PaintAsOnePicture(const DisplayObject& group) {
  if (auto n = group.node(); n && n->kind == NodeKind::Group) {
    n->paintedWhole = true;
    // Drops the picture made earlier, which may no longer match what the group holds. Containers
    // are left out by the check on the kind.
    n->whole = QImage();
    n->Changed();
  }
}

// There is one listener of each kind, so a new one replaces the last, and an empty function takes
// it away.
DisplayObject& DisplayObject::OnTouch(std::function<bool(const TouchEvent&)> l) { TW_WRITE(n->onTouch = std::move(l)); }
DisplayObject& DisplayObject::OnTap(std::function<bool(const TouchEvent&)> l) { TW_WRITE(n->onTap = std::move(l)); }
bool DisplayObject::HasTouchListener() const { TW_READ(bool(n->onTouch) || bool(n->onTap), false); }
DisplayObject& DisplayObject::SetName(const std::string& name) { TW_WRITE(n->name = name); }
std::string DisplayObject::Name() const { TW_READ(n->name, std::string()); }

bool DisplayObject::Capture(const std::string& path, int quality) const {
  auto n = node_.lock();
  if (!n) return false;
  Bounds b = ContentBounds();
  // One canvas unit becomes one pixel, rounded up: 120.3 gives 121. The least of 1 keeps the image
  // valid for an empty group.
  int w = std::max(1, static_cast<int>(std::ceil(b.Width())));
  int h = std::max(1, static_cast<int>(std::ceil(b.Height())));
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  bool jpeg = path.size() > 4 && (path.ends_with(".jpg") || path.ends_with(".jpeg") || path.ends_with(".JPG"));
  // JPEG has no transparency, so what the object leaves uncovered is white there and clear in a
  // PNG.
  image.fill(jpeg ? Qt::white : Qt::transparent);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QTransform shift;
    shift.translate(-b.xMin, -b.yMin);
    QTransform parentToCanvas;
    if (auto p = n->parent.lock()) parentToCanvas = p->CanvasTransform();
    // The shift comes last, in canvas coordinates: bounds starting at (300, 200) are moved by
    // (-300, -200), so their corner falls on pixel (0, 0).
    painter.setTransform(n->LocalTransform() * parentToCanvas * shift);
    internal::PaintNode(painter, *n, 1.0);
  }
  return image.save(QString::fromStdString(path), jpeg ? "JPG" : "PNG", quality);
}

#undef TW_READ
#undef TW_WRITE

DisplayObject NewGroup() { return DisplayObject(Place(std::make_shared<Node>(NodeKind::Group))); }

DisplayObject NewContainer(double w, double h) {
  auto n = std::make_shared<Node>(NodeKind::Container);
  n->w = w;
  n->h = h;
  return DisplayObject(Place(n));
}

namespace {
// The node is not on the stage yet, so callers can finish it before they place it.
std::shared_ptr<Node> Shape(NodeKind kind, double x, double y, double w, double h) {
  auto n = std::make_shared<Node>(kind);
  n->x = x;
  n->y = y;
  n->w = std::max(0.0, w);
  n->h = std::max(0.0, h);
  n->fill = Paint(colors::kWhite);
  return n;
}
}  // namespace

DisplayObject NewRect(double x, double y, double w, double h) {
  return DisplayObject(Place(Shape(NodeKind::Rect, x, y, w, h)));
}

DisplayObject NewRoundedRect(double x, double y, double w, double h, double radius) {
  auto n = Shape(NodeKind::RoundedRect, x, y, w, h);
  n->radius = std::max(0.0, radius);
  return DisplayObject(Place(n));
}

DisplayObject NewCircle(double x, double y, double radius) {
  // The box is the diameter each way, so a radius of 20 gives 40 by 40 and the anchor works as it
  // does for a rectangle.
  auto n = Shape(NodeKind::Circle, x, y, 2 * radius, 2 * radius);
  n->radius = radius;
  return DisplayObject(Place(n));
}

// LocalTransform gives lines no anchor shift, so the points are used as they are and no width or
// height is set.
DisplayObject NewLine(std::vector<Point> points, Color color, double width) {
  auto n = std::make_shared<Node>(NodeKind::Line);
  n->points = std::move(points);
  n->stroke = color;
  n->strokeWidth = width;
  return DisplayObject(Place(n));
}

DisplayObject NewPolygon(double x, double y, std::vector<Point> vertices) {
  auto n = Shape(NodeKind::Polygon, x, y, 0, 0);
  if (!vertices.empty()) {
    // For (-10, -5), (10, -5), (0, 15) the box is 20 by 20 and the vertices become (0, 0), (20,
    // 0), (10, 20). The anchor then places that box, so only the shape counts, not where the
    // vertices lay.
    double x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const auto& v : vertices) {
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    n->w = x1 - x0;
    n->h = y1 - y0;
    // Keep the vertices relative to the top left of their box.
    for (auto& v : vertices) v = {v.x - x0, v.y - y0};
  }
  n->points = std::move(vertices);
  return DisplayObject(Place(n));
}

DisplayObject NewImage(const std::string& picture, double w, double h) {
  auto n = std::make_shared<Node>(NodeKind::Image);
  n->picture = picture;
  // One missing side follows the picture's shape: a natural 200 by 100 with w 50 gives h 25. If
  // the natural side to divide by is 0, the missing side copies the given one.
  if (w <= 0 || h <= 0) {
    QSizeF natural = internal::PictureNaturalSize(picture);
    if (w <= 0 && h <= 0) {
      w = natural.width(), h = natural.height();
    } else if (w <= 0) {
      w = natural.height() > 0 ? h * natural.width() / natural.height() : h;
    } else {
      h = natural.width() > 0 ? w * natural.height() / natural.width() : w;
    }
  }
  if (!internal::PictureExists(picture)) internal::RenderPicture(picture, 1, 1);  // records it as missing
  n->w = w;
  n->h = h;
  return DisplayObject(Place(n));
}

DisplayObject NewImagePart(const std::string& picture, double fullW, double fullH, double x, double y, double regionW,
                           double regionH, double w, double h) {
  // A side of 0 is worked out from the whole picture, not from the region.
  DisplayObject image = NewImage(picture, w, h);
  if (auto n = image.node())
    n->part = Node::PicturePart{.fullW = fullW, .fullH = fullH, .x = x, .y = y, .w = regionW, .h = regionH};
  internal::NoteSlowPictureNode();
  return image;
}

namespace {

// A picture file's size: its header gives it, and only a format that keeps
// it elsewhere is decoded for it. The sizes read are kept by file, so that a
// list showing the same portraits at every open reads each header once; a
// file written again (renamed over, or changed in place) differs in its
// inode, length or times of change, and is read afresh, but one only made new
// by a download of the same bytes is not.
QSize FileImageSize(const std::string& path) {
  struct Known {
    internal::FileStamp file;
    QSize size;
  };
  // Never destroyed, so it stays usable while the program shuts down. No lock guards it, so calls
  // must not overlap on different threads.
  static auto* known = new std::unordered_map<std::string, Known>;
  internal::FileStamp file = internal::StampOfFile(path);
  bool found = file.size >= 0;
  if (found)
    if (auto it = known->find(path); it != known->end() && internal::SameContent(path, it->second.file, file)) {
      // Keeps the newest stamp, so the next call compares against the file as it is now.
      it->second.file = file;
      return it->second.size;
    }
  internal::PictureFileReader reader(path);
  QSize size = reader.reader().size();
  // A file that cannot be decoded either ends as 0 by 0.
  if (!size.isValid()) size = QImage(QString::fromStdString(path)).size();
  if (found) {
    // A bound on what a long day of pictures can hold.
    if (known->size() >= 4096) known->clear();
    (*known)[path] = {file, size};
  }
  return size;
}

// The box of a picture file's node: a side not given follows the picture's
// own shape, and neither keeps its own size.
void ImageFileBox(const std::string& path, double& w, double& h) {
  // With both sides given the file is not opened at all.
  if (w > 0 && h > 0) return;
  QSize size = FileImageSize(path);
  double nw = size.isValid() ? size.width() : 0, nh = size.isValid() ? size.height() : 0;
  if (w <= 0 && h <= 0) {
    w = nw, h = nh;
  } else if (w <= 0) {
    // A photo of 4000 by 3000 with h 150 gives 150 * 4000 / 3000 = 200. Without a known height the
    // box becomes a square.
    w = nh > 0 ? h * nw / nh : h;
  } else {
    h = nw > 0 ? w * nh / nw : w;
  }
}

}  // namespace

DisplayObject NewImageFile(const std::string& path, double w, double h) {
  auto n = std::make_shared<Node>(NodeKind::ImageFile);
  internal::NoteSlowPictureNode();
  n->picture = path;
  ImageFileBox(path, w, h);
  n->w = w;
  n->h = h;
  return DisplayObject(Place(n));
}

Extent ImageFileExtent(const std::string& path) {
  double w = 0, h = 0;
  ImageFileBox(path, w, h);
  return {w, h};
}

void PrepareImageFile(const std::string& path, double w, double h, double scale) {
  ImageFileBox(path, w, h);
  if (w <= 0 || h <= 0 || scale <= 0) return;
  // The device pixels the frame will ask for, worked out as the frame works
  // them out: the node's units by its scale and the window's.
  double device = scale * internal::CanvasScale();
  // Rounded up to whole pixels: 100.2 units at a device scale of 2 make 200.4, so 201. The sides
  // and scale have to match those the node will have, or another size is prepared.
  internal::PrepareFilePicture(path, std::max(1, int(std::ceil(w * device))), std::max(1, int(std::ceil(h * device))));
}

DisplayObject NewText(const TextOptions& options) {
  auto n = std::make_shared<Node>(NodeKind::Text);
  n->text = options;
  n->text.text = internal::WithinTextLength(options.text);
  n->x = options.x;
  n->y = options.y;
  internal::MeasureTextNode(*n);
  return DisplayObject(Place(n));
}

DisplayObject NewSprite(std::shared_ptr<ImageSheet> sheet, double w, double h) {
  auto n = std::make_shared<Node>(NodeKind::Sprite);
  n->sheet = std::move(sheet);
  if (n->sheet && n->sheet->impl) {
    const auto& impl = *n->sheet->impl;
    // Unlike in NewImage, one missing side replaces both: w 50 and h 0 with frames of 64 by 32
    // give 64 by 32. In a list of pictures the first one sets the size for all.
    if (w <= 0 || h <= 0) {
      if (!impl.pictures.empty()) {
        QSizeF s = internal::PictureNaturalSize(impl.pictures.front());
        w = s.width(), h = s.height();
      } else {
        w = impl.frameWidth, h = impl.frameHeight;
      }
    }
  }
  n->w = w;
  n->h = h;
  return DisplayObject(Place(n));
}

// The list of pictures stays empty, which is how NewSprite knows to use the frame size.
std::shared_ptr<ImageSheet> ImageSheet::Grid(const std::string& picture, int frameWidth, int frameHeight, int frames) {
  auto s = std::make_shared<ImageSheet>();
  s->impl = std::make_shared<Impl>();
  s->impl->picture = picture;
  s->impl->frameWidth = frameWidth;
  s->impl->frameHeight = frameHeight;
  s->count_ = frames;
  return s;
}

std::shared_ptr<ImageSheet> ImageSheet::Frames(std::vector<std::string> pictures) {
  auto s = std::make_shared<ImageSheet>();
  s->impl = std::make_shared<Impl>();
  // Counted before the move below, which empties the list.
  s->count_ = static_cast<int>(pictures.size());
  s->impl->pictures = std::move(pictures);
  return s;
}

Point MeasureText(const TextOptions& options) {
  // This node is never placed, so measuring leaves nothing on the stage.
  Node n(NodeKind::Text);
  n.text = options;
  internal::MeasureTextNode(n);
  return {n.w, n.h};
}

}  // namespace platform
