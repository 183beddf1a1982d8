#pragma once
// The display list's nodes. Groups own their children; handles hold weak
// references, so a removed object simply stops existing for them.
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

namespace internal {
struct LaidText;
}  // namespace internal

enum class NodeKind { Group, Container, Rect, RoundedRect, Circle, Line, Polygon, Image, ImageFile, Text, Sprite };

struct ImageSheet::Impl {
  std::string picture;  // a grid sheet
  int frameWidth = 0, frameHeight = 0;
  std::vector<std::string> pictures;  // or one picture a frame
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(NodeKind k) : kind(k) {
    if (k == NodeKind::Group || k == NodeKind::Line) anchorX = anchorY = 0;
  }

  NodeKind kind;
  std::weak_ptr<Node> parent;
  std::vector<std::shared_ptr<Node>> children;

  double x = 0, y = 0, anchorX = 0.5, anchorY = 0.5, rotation = 0, xScale = 1, yScale = 1, alpha = 1;
  bool visible = true, hitTestable = false, hidesInputs = false;
  double touchSize = 0;  // the least target a finger gets, each way
  // What a native input shows, drawn in its place while a cover hides it;
  // the input itself tells the inspector what it holds, so this is left out.
  bool inputStandIn = false;
  double w = 0, h = 0, radius = 0;
  std::vector<Point> points;  // line: parent coordinates; polygon: relative to centre
  std::optional<Paint> fill;
  std::optional<Color> stroke;
  double strokeWidth = 0;
  std::string mask;

  TextOptions text;
  // The text's lines, laid out when it was measured or first painted.
  std::shared_ptr<internal::LaidText> laid;
  std::string picture;  // picture name, or a path for ImageFile
  // A part of the picture only: the picture taken as fullW by fullH, of
  // which the region (x, y, w, h) fills the node.
  struct PicturePart {
    double fullW = 0, fullH = 0, x = 0, y = 0, w = 0, h = 0;
  };
  std::optional<PicturePart> part;
  std::optional<Color> tint;
  std::shared_ptr<ImageSheet> sheet;
  int frame = 1;

  std::string name;
  std::function<bool(const TouchEvent&)> onTouch, onTap;

  // Rendered picture, kept while the pixel size stays the same.
  QImage cache;
  int cacheW = -1, cacheH = -1;
  // A group painted as one picture: the picture, the box it covers in the
  // group's coordinates, and the device scale it was painted at.
  bool paintedWhole = false;
  QImage whole;
  QRectF wholeBox;
  double wholeScaleX = 0, wholeScaleY = 0;

  bool IsGroup() const { return kind == NodeKind::Group || kind == NodeKind::Container; }
  // Transform from this node's drawing box to its parent's coordinates.
  QTransform LocalTransform() const;
  // Transform from this node's drawing box to the canvas.
  QTransform CanvasTransform() const;
  // The box (0, 0, w, h) in local drawing coordinates, for shapes.
  void Changed();
};

namespace internal {
std::shared_ptr<Node> RootNode();
// The covers that hide the native inputs beneath them, while they exist.
std::vector<std::weak_ptr<Node>>& InputCovers();
// True when `node` is drawn after `other`, both being on the stage.
bool DrawnAfter(const Node& node, const Node& other);
void MarkDirty();
bool TakeDirty();
bool PeekDirty();
// Paints a node (and what it holds) with the painter's current transform.
void PaintNode(class QPainter& painter, const Node& node, double opacity);
// Paints the whole display list into deviceArea (device pixels), leaving
// out what lies wholly outside it or outside the containers that clip it.
void PaintTree(class QPainter& painter, const Node& root, const QRectF& deviceArea);
// A picture file or a part of a drawn picture was put in a node: the next
// PaintTree looks for those that it will draw and makes them side by side
// first.
void NoteSlowPictureNode();
// Shapes, texts and pictures drawn by the last PaintTree.
int PaintedItems();
// How many times a drawn picture, or a part of one, has been rendered for a
// node, in all.
int DrawingsRendered();
// True when (x, y) in canvas units lies on the node's own shape.
bool ShapeContains(const Node& node, double cx, double cy);
// The box on the canvas in which the node takes touches beyond its shape
// (its bounds grown to its touch size about their centre), when it has one.
std::optional<Bounds> GrownTouchBox(const Node& node);
// Measures a text node and sets its w and h.
void MeasureTextNode(Node& node);
// Bounds of the node's content in its own drawing coordinates.
QRectF LocalBox(const Node& node);
}  // namespace internal

}  // namespace platform
