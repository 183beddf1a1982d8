#include "platform/stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "platform/app_internal.h"
#include "platform/curl_library_internal.h"
#include "platform/frame_trace_internal.h"
#include "platform/frames.h"
#include "platform/loop.h"
#include "platform/loop_internal.h"
#include "platform/node_internal.h"
#include "platform/pictures_internal.h"
#include "platform/stage_internal.h"
#include "platform/widget_kinetics_internal.h"

namespace platform {
namespace {

struct FingerState {
  std::weak_ptr<Node> focus;
  double xStart = 0, yStart = 0, startTime = 0;
  bool tapEligible = true;
  std::vector<std::weak_ptr<Node>> tapCandidates;
};

struct Listener {
  Guard owner;
  KeyListener key;
  WheelListener wheel;
};

struct StageState {
  std::shared_ptr<Node> root;
  std::shared_ptr<Node> sceneLayer;
  Color background = Color::Rgb(248, 250, 252);
  bool dirty = true;
  std::map<int, FingerState> fingers;
  std::vector<Listener> keyListeners, wheelListeners;
  std::vector<std::pair<Guard, std::function<void()>>> geometryListeners;
  QWidget* widget = nullptr;
  long framesPainted = 0;
  int lastFrameItems = 0;
  // Frames held back (see HoldFrames), and whether one was asked for meanwhile.
  int framesHeld = 0;
  bool frameWanted = false;
  double paintingMs = 0, lastPaintMs = 0;
};

StageState& St() {
  static StageState* s = [] {
    auto* state = new StageState;
    state->root = std::make_shared<Node>(NodeKind::Group);
    state->sceneLayer = std::make_shared<Node>(NodeKind::Group);
    state->sceneLayer->parent = state->root;
    state->root->children.push_back(state->sceneLayer);
    return state;
  }();
  return *s;
}

// The letterbox: canvas units to window pixels.
QTransform CanvasToWindow(int w, int h) {
  double s = std::min(w / kCanvasWidth, h / kCanvasHeight);
  QTransform t;
  t.translate((w - kCanvasWidth * s) / 2, (h - kCanvasHeight * s) / 2);
  t.scale(s, s);
  return t;
}

void PaintCanvas(QPainter& p, const QTransform& canvas) {
  internal::MeasureChangedScrollViews();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setTransform(canvas);
  const Color& b = St().background;
  p.fillRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), QColor::fromRgbF(b.r, b.g, b.b, 1));
  p.save();
  p.setClipRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
  internal::PaintTree(p, *St().root, canvas.mapRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight)));
  p.restore();
}

int CountShown(const Node& n) {
  if (!n.visible) return 0;
  if (!n.IsGroup()) return 1;
  int count = 0;
  for (const auto& c : n.children) count += CountShown(*c);
  return count;
}

// One node that a touch reaches, and whether only its grown touch box
// (not its own shape, nor anything drawn in it) lies under the finger.
struct Hit {
  std::shared_ptr<Node> node;
  bool grown = false;
};

void Hits(const std::shared_ptr<Node>& n, double x, double y, double opacity, std::vector<Hit>& out) {
  double alpha = opacity * n->alpha;
  bool shown = n->visible && alpha > 0;
  if (!shown && !n->hitTestable) return;
  if (n->IsGroup()) {
    if (n->kind == NodeKind::Container) {
      bool ok = false;
      QPointF local = n->CanvasTransform().inverted(&ok).map(QPointF(x, y));
      if (!ok || std::fabs(local.x()) > n->w / 2 || std::fabs(local.y()) > n->h / 2) {
        // Beyond its box, nothing inside it is reached: only its own grown box.
        if (auto box = internal::GrownTouchBox(*n); box && box->Contains(x, y)) out.push_back({n, true});
        return;
      }
    }
    size_t before = out.size();
    // Copy: a listener may change the children while we look.
    auto children = n->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) Hits(*it, x, y, shown ? alpha : 1, out);
    if (out.size() > before && n != St().root && n != St().sceneLayer) {
      bool grown = std::all_of(out.begin() + long(before), out.end(), [](const Hit& h) { return h.grown; });
      out.push_back({n, grown});
    } else if (auto box = internal::GrownTouchBox(*n); box && box->Contains(x, y)) {
      out.push_back({n, true});
    }
    return;
  }
  if (internal::ShapeContains(*n, x, y)) {
    out.push_back({n, false});
  } else if (auto box = internal::GrownTouchBox(*n); box && box->Contains(x, y)) {
    out.push_back({n, true});
  }
}

bool IsTarget(const Node& n) { return bool(n.onTap || n.onTouch); }

bool Encloses(const Node& outer, const Node& inner) {
  for (auto p = inner.parent.lock(); p; p = p->parent.lock())
    if (p.get() == &outer) return true;
  return false;
}

Bounds BoundsOf(const Node& n) {
  return DisplayObject(std::const_pointer_cast<Node>(n.shared_from_this())).ContentBounds();
}

// Whether `other` is a neighbour of `grown` rather than what it stands on:
// neither holds the other, and other's drawn box is clear of grown's centre.
bool Neighbours(const Node& grown, const Node& other) {
  if (Encloses(grown, other) || Encloses(other, grown)) return false;
  Bounds g = BoundsOf(grown);
  return !BoundsOf(other).Contains((g.xMin + g.xMax) / 2, (g.yMin + g.yMax) / 2);
}

double DistanceToCentre(const Node& n, double x, double y) {
  Bounds b = BoundsOf(n);
  return std::hypot((b.xMin + b.xMax) / 2 - x, (b.yMin + b.yMax) / 2 - y);
}

// A target's touch box, grown beyond its shape to a finger's width, never
// takes a touch from a neighbour: where the finger lies on a neighbour's
// own shape, or nearer a neighbour's centre where both boxes are grown,
// the neighbour hears it first, wherever the two stand in the drawing
// order. What the target stands on (a row, a window that takes stray
// touches, a cover) stays beneath it, and so does all beneath that.
void YieldToNeighbours(std::vector<Hit>& hits, double x, double y) {
  for (size_t i = hits.size(); i-- > 0;) {
    if (!hits[i].grown || !IsTarget(*hits[i].node)) continue;
    size_t after = i;
    for (size_t j = i + 1; j < hits.size(); ++j) {
      const Hit& other = hits[j];
      if (!IsTarget(*other.node)) continue;
      if (!Neighbours(*hits[i].node, *other.node)) break;
      if (!other.grown || DistanceToCentre(*other.node, x, y) < DistanceToCentre(*hits[i].node, x, y)) after = j;
    }
    if (after == i) continue;
    Hit moved = hits[i];
    hits.erase(hits.begin() + long(i));
    hits.insert(hits.begin() + long(after), moved);  // just after the neighbour, which moved up one
  }
}

bool Deliver(const std::shared_ptr<Node>& n, const TouchEvent& e) {
  if (!n || !n->onTouch) return false;
  auto listener = n->onTouch;  // the node may drop it while it runs
  auto keep = n;  // NOLINT(performance-unnecessary-copy-initialization): holds the node while its listener runs
  return InvokeBool([&] { return listener(e); });
}

class StageView : public QWidget {
 public:
  StageView() {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    // Every pixel is painted at each frame, so the window's own background
    // is not filled first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    internal::SendRequestsBeforeFrame();
    auto start = std::chrono::steady_clock::now();
    QPainter p(this);
    const QTransform canvas = CanvasToWindow(width(), height());
    // Black where the canvas does not cover whole pixels (the bars beside
    // or above it, and its edges); the canvas fills the rest itself.
    const QRectF device = canvas.mapRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
    const QRect covered(QPoint(int(std::ceil(device.left())), int(std::ceil(device.top()))),
                        QPoint(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1));
    for (const QRect& bar : QRegion(rect()).subtracted(QRegion(covered))) p.fillRect(bar, Qt::black);
    PaintCanvas(p, canvas);
    St().dirty = false;
    St().lastPaintMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    St().paintingMs += St().lastPaintMs;
    St().lastFrameItems = internal::PaintedItems();
    if (internal::FrameTraceOn()) internal::TraceFrame(this, St().lastFrameItems, St().lastPaintMs);
    if (St().framesPainted++ == 0) {
      if (std::getenv("TENDWICK_FIRST_FRAME")) {
        // A scene that fades in draws nothing in its first frame: count what
        // it holds instead.
        std::fprintf(stderr, "first frame: %d items\n", CountShown(*St().root));
        std::fflush(stderr);
        // For profiling the start alone: nothing after the first frame.
        if (std::string_view(std::getenv("TENDWICK_FIRST_FRAME")) == "exit") std::_Exit(0);
      }
      internal::FirstFramePainted();
    }
  }
  void resizeEvent(QResizeEvent*) override {
    auto listeners = St().geometryListeners;
    for (auto& [g, fn] : listeners)
      if (Alive(g)) Invoke(fn);
  }
  QPointF ToCanvas(QPointF p) const {
    bool ok = false;
    return CanvasToWindow(width(), height()).inverted(&ok).map(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->source() != Qt::MouseEventNotSynthesized) return;
    auto c = ToCanvas(e->position());
    if (internal::FrameTraceOn()) internal::TraceTouch(true, c.x(), c.y());
    DispatchTouch(TouchPhase::Began, 0, c.x(), c.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->source() != Qt::MouseEventNotSynthesized || !(e->buttons() & Qt::LeftButton)) return;
    auto c = ToCanvas(e->position());
    DispatchTouch(TouchPhase::Moved, 0, c.x(), c.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->source() != Qt::MouseEventNotSynthesized) return;
    auto c = ToCanvas(e->position());
    if (internal::FrameTraceOn()) internal::TraceTouch(false, c.x(), c.y());
    DispatchTouch(TouchPhase::Ended, 0, c.x(), c.y());
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd ||
        e->type() == QEvent::TouchCancel) {
      auto* te = static_cast<QTouchEvent*>(e);
      for (const auto& point : te->points()) {
        auto c = ToCanvas(point.position());
        int id = 100 + point.id();
        if (e->type() == QEvent::TouchCancel) {
          DispatchTouch(TouchPhase::Cancelled, id, c.x(), c.y());
        } else if (point.state() == QEventPoint::Pressed) {
          DispatchTouch(TouchPhase::Began, id, c.x(), c.y());
        } else if (point.state() == QEventPoint::Released) {
          DispatchTouch(TouchPhase::Ended, id, c.x(), c.y());
        } else if (point.state() == QEventPoint::Updated) {
          DispatchTouch(TouchPhase::Moved, id, c.x(), c.y());
        }
      }
      e->accept();
      return true;
    }
    return QWidget::event(e);
  }
  void wheelEvent(QWheelEvent* e) override {
    auto c = ToCanvas(e->position());
    double s = internal::CanvasScale();
    DispatchWheel(c.x(), c.y(), -e->angleDelta().x() / 2.0 / s, -e->angleDelta().y() / 2.0 / s);
  }
  void keyPressEvent(QKeyEvent* e) override { Key(e, true); }
  void keyReleaseEvent(QKeyEvent* e) override { Key(e, false); }
  void Key(QKeyEvent* e, bool down) {
    if (e->isAutoRepeat()) return;
    std::string key;
    switch (e->key()) {
      case Qt::Key_Escape:
      case Qt::Key_Back:
        key = "back";
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        key = "enter";
        break;
      case Qt::Key_Tab:
        key = "tab";
        break;
      default:
        key = e->text().toLower().toStdString();
    }
    if (!key.empty()) DispatchKey(key, down);
  }
};

}  // namespace

namespace internal {
std::shared_ptr<Node> RootNode() { return St().root; }

std::vector<std::weak_ptr<Node>>& InputCovers() {
  static auto* covers = new std::vector<std::weak_ptr<Node>>;
  return *covers;
}

bool DrawnAfter(const Node& node, const Node& other) {
  // Each one's chain of groups up to the stage's root, root first.
  auto chain = [](const Node& n) {
    std::vector<const Node*> up{&n};
    for (auto p = n.parent.lock(); p; p = p->parent.lock()) up.push_back(p.get());
    std::reverse(up.begin(), up.end());
    return up;
  };
  std::vector<const Node*> a = chain(node), b = chain(other);
  if (a.front() != b.front()) return false;  // not on the same stage
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // One holds the other: a group is drawn before what it holds.
  if (i == a.size() || i == b.size()) return i == b.size() && i < a.size();
  const Node* parent = a[i - 1];
  for (const auto& child : parent->children) {
    if (child.get() == a[i]) return false;
    if (child.get() == b[i]) return true;
  }
  return false;
}
void MarkDirty() {
  if (!St().dirty) {
    St().dirty = true;
    FrameRequested();
  }
}
bool TakeDirty() {
  bool d = St().dirty;
  St().dirty = false;
  return d;
}
bool PeekDirty() { return St().dirty; }
void FrameRequested() {
  if (St().framesHeld > 0) {
    St().frameWanted = true;
    return;
  }
  if (St().widget) St().widget->update();
}
QWidget* StageWidget() { return St().widget; }
double CanvasScale() {
  if (!St().widget) return 1;
  return std::min(St().widget->width() / kCanvasWidth, St().widget->height() / kCanvasHeight);
}
QRect CanvasToWidget(const QRectF& canvas) {
  if (!St().widget) return canvas.toRect();
  return CanvasToWindow(St().widget->width(), St().widget->height()).mapRect(canvas).toAlignedRect();
}
void OnStageGeometry(const Guard& owner, std::function<void()> listener) {
  std::erase_if(St().geometryListeners, [](const auto& l) { return !Alive(l.first); });
  St().geometryListeners.emplace_back(owner, std::move(listener));
}
void AfterAppInit(const AppOptions& options) {
  LoadPictureResources();
  auto* view = new StageView;
  view->setWindowTitle(QString::fromStdString(options.title));
  view->resize(options.windowWidth, options.windowHeight);
  St().widget = view;
  QObject::connect(qApp, &QApplication::lastWindowClosed, [] { QApplication::quit(); });
  view->show();
}
}  // namespace internal

DisplayObject StageRoot() { return DisplayObject(St().root); }
DisplayObject SceneLayer() { return DisplayObject(St().sceneLayer); }

void SetBackgroundColor(Color color) {
  St().background = color;
  internal::MarkDirty();
}
Color BackgroundColor() { return St().background; }

void SetFocus(const DisplayObject& object, int touchId) {
  auto& finger = St().fingers[touchId];
  auto previous = finger.focus.lock();
  auto next = object.node();
  if (previous && previous != next) {
    // The one that had the finger learns that it lost it.
    TouchEvent cancel{TouchPhase::Cancelled, touchId,       finger.xStart, finger.yStart,
                      finger.xStart,         finger.yStart, NowMs()};
    finger.focus.reset();
    Deliver(previous, cancel);
  }
  if (next) finger.tapEligible = false;
  finger.focus = next;
}

DisplayObject FocusOf(int touchId) {
  auto it = St().fingers.find(touchId);
  return it == St().fingers.end() ? DisplayObject() : DisplayObject(it->second.focus.lock());
}

std::vector<DisplayObject> HitTest(double x, double y) {
  std::vector<Hit> hits;
  Hits(St().root, x, y, 1.0, hits);
  YieldToNeighbours(hits, x, y);
  std::vector<DisplayObject> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.emplace_back(h.node);
  return out;
}

namespace {
uint64_t userInputs = 0;
}

uint64_t UserInputCount() { return userInputs; }

void DispatchTouch(TouchPhase phase, int id, double x, double y) {
  if (phase == TouchPhase::Ended) ++userInputs;
  auto& finger = St().fingers[id];
  if (phase == TouchPhase::Began) {
    finger = FingerState{};
    finger.xStart = x, finger.yStart = y, finger.startTime = NowMs();
  }
  TouchEvent e{phase, id, x, y, finger.xStart, finger.yStart, NowMs()};
  if (phase == TouchPhase::Moved && std::hypot(x - finger.xStart, y - finger.yStart) > 12) finger.tapEligible = false;
  if (phase == TouchPhase::Cancelled) finger.tapEligible = false;

  auto focus = finger.focus.lock();
  // What lies under the finger. A finger that a listener holds needs it only
  // where it comes down and where it lifts (for a tap), not at each move.
  std::vector<DisplayObject> hits;
  if (!focus || phase == TouchPhase::Began || phase == TouchPhase::Ended) hits = HitTest(x, y);
  // Hits from this place on lie beneath the listener that took the touch.
  size_t covered = hits.size();
  if (focus) {
    Deliver(focus, e);
  } else {
    for (size_t i = 0; i < hits.size(); ++i) {
      auto n = hits[i].node();
      if (!n || !n->onTouch || !hits[i].Exists()) continue;
      bool taken = Deliver(n, e);
      // A listener that took the focus owns the rest of this touch.
      if (taken || !St().fingers[id].focus.expired()) {
        covered = i + 1;
        break;
      }
    }
  }
  // Only what the finger came down on, and not what lies beneath the one
  // that took the touch (a dialog's button over a switch), may count it as
  // a tap: the end of a touch that a dialog took never reaches the screen
  // beneath it.
  if (phase == TouchPhase::Began) {
    auto& f = St().fingers[id];
    for (size_t i = 0; i < covered; ++i)
      if (auto n = hits[i].node(); n && n->onTap) f.tapCandidates.push_back(n);
  }

  if (phase == TouchPhase::Ended) {
    auto& f = St().fingers[id];
    if (f.tapEligible) {
      for (auto& h : hits) {
        auto n = h.node();
        if (!n || !n->onTap || !h.Exists()) continue;
        bool began = std::any_of(f.tapCandidates.begin(), f.tapCandidates.end(),
                                 [&](const std::weak_ptr<Node>& c) { return c.lock() == n; });
        if (!began) continue;
        auto listener = n->onTap;
        if (InvokeBool([&] { return listener(e); })) break;
      }
    }
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) St().fingers.erase(id);
}

namespace {
// The lists drop the listeners of ended owners as they grow, not only when
// they are told: a tablet may see no key or wheel all day, and each listener
// left would keep what it holds and its owner's memory.
void ForgetEnded(std::vector<Listener>& listeners) {
  std::erase_if(listeners, [](const Listener& l) { return !Alive(l.owner); });
}
}  // namespace

void AddKeyListener(const Guard& owner, KeyListener listener) {
  ForgetEnded(St().keyListeners);
  St().keyListeners.push_back({owner, std::move(listener), nullptr});
}

void DispatchKey(const std::string& key, bool down) {
  if (down) ++userInputs;
  auto& ls = St().keyListeners;
  ls.erase(std::remove_if(ls.begin(), ls.end(), [](const Listener& l) { return !Alive(l.owner); }), ls.end());
  auto copy = ls;
  // The most recent listener hears the key first.
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    if (!Alive(it->owner)) continue;
    auto fn = it->key;
    if (InvokeBool([&] { return fn(key, down); })) return;
  }
}

void AddWheelListener(const Guard& owner, WheelListener listener) {
  ForgetEnded(St().wheelListeners);
  St().wheelListeners.push_back({owner, nullptr, std::move(listener)});
}

void DispatchWheel(double x, double y, double dx, double dy) {
  auto& ls = St().wheelListeners;
  ls.erase(std::remove_if(ls.begin(), ls.end(), [](const Listener& l) { return !Alive(l.owner); }), ls.end());
  auto copy = ls;
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    if (!Alive(it->owner)) continue;
    auto fn = it->wheel;
    if (InvokeBool([&] { return fn(x, y, dx, dy); })) return;
  }
}

bool NeedsRepaint() { return St().dirty; }

double PaintNow() {
  if (!St().widget) return 0;
  auto start = std::chrono::steady_clock::now();
  St().widget->repaint();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void HoldFrames(bool held) {
  if (held) {
    ++St().framesHeld;
    return;
  }
  if (St().framesHeld == 0 || --St().framesHeld > 0) return;
  if (St().frameWanted || St().dirty) {
    St().frameWanted = false;
    internal::FrameRequested();
  }
}

long FramesPainted() { return St().framesPainted; }
double PaintingMs() { return St().paintingMs; }
double LastPaintMs() { return St().lastPaintMs; }
int LastFrameItems() { return St().lastFrameItems; }

bool Screenshot(const std::string& path, int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    QTransform canvas = CanvasToWindow(w, h);
    PaintCanvas(p, canvas);
    // Native widgets float above the canvas, as on the device.
    if (QWidget* view = St().widget) {
      double s = std::min(w / kCanvasWidth, h / kCanvasHeight);
      double ws = internal::CanvasScale();
      for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        QRect g = child->geometry();
        bool ok = false;
        QPointF topLeft = CanvasToWindow(view->width(), view->height()).inverted(&ok).map(QPointF(g.topLeft()));
        QImage grab(g.size(), QImage::Format_ARGB32_Premultiplied);
        grab.fill(Qt::transparent);
        child->render(&grab, QPoint(), QRegion(), QWidget::DrawChildren);
        p.resetTransform();
        QPointF at = canvas.map(topLeft);
        p.drawImage(QRectF(at.x(), at.y(), g.width() * s / ws, g.height() * s / ws), grab);
      }
    }
  }
  return image.save(QString::fromStdString(path));
}

}  // namespace platform
