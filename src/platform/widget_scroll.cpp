/*
 * Runs a clipped, kinetic scroll area. Touches, wheel steps and requested scrolls all change two
 * axis objects, x_ and y_, and Apply copies their offsets to the content group, places the bars
 * and tells the listeners. While an axis still moves, a timer calls Frame to step both until they
 * rest. RefreshRange has to run before the ranges are relied on, since the content may have
 * changed size. A registry of weak references lets views find each other, and ScrollView is a weak
 * handle that does nothing once its core is gone.
 */
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/loop_internal.h"
#include "platform/node_internal.h"
#include "platform/stage.h"
#include "platform/widget_kinetics_internal.h"

namespace platform {
namespace internal {
namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr double kCaughtSpeed = 0.05;  // units per ms: faster is a catch, not a tap
constexpr double kBarWidth = 5;

// Allocated once and not deleted, so views that end during static destruction still find a valid
// list. The entries are weak: being listed keeps no view alive.
std::vector<std::weak_ptr<ScrollCore>>& Registry() {
  static auto* cores = new std::vector<std::weak_ptr<ScrollCore>>;
  return *cores;
}

// An object counts as within itself, since the walk starts at the object and not at its parent.
bool IsWithin(const DisplayObject& object, const DisplayObject& group) {
  for (DisplayObject p = object; p.Exists(); p = p.Parent())
    if (p == group) return true;
  return false;
}

// On the stage and not hidden (a view faded out is still on the stage).
bool OnStage(const DisplayObject& object) {
  for (auto n = object.node(); n; n = n->parent.lock()) {
    if (!n->visible) return false;
    if (n == RootNode()) return true;
  }
  // The chain ended without meeting the root: the object is detached from the stage.
  return false;
}

}  // namespace

// Builds the tree view > container > frame, with background, content and bars inserted into the
// frame in that order so that the bars lie over the content.
std::shared_ptr<ScrollCore> ScrollCore::Make(const ScrollViewOptions& options) {
  auto core = std::shared_ptr<ScrollCore>(new ScrollCore(options));
  ScrollCore& c = *core;
  double w = options.width, h = options.height;
  c.view = NewGroup();
  c.view.SetPosition(options.left, options.top);
  c.container = NewContainer(w, h);
  c.container.SetAnchor(0, 0).SetPosition(0, 0);
  c.view.Insert(c.container);
  // Children of a container sit about its centre; this group puts (0, 0)
  // at the top left again.
  DisplayObject frame = NewGroup();
  // For a view of 300 by 200 the frame goes to (-150, -100), the container's top left corner as
  // seen from its centre.
  frame.SetPosition(-w / 2, -h / 2);
  c.container.Insert(frame);
  c.background_ = NewRect(0, 0, w, h);
  c.background_.SetAnchor(0, 0).SetFill(options.backgroundColor.value_or(Color::Clear()));
  frame.Insert(c.background_);
  c.content = NewGroup();
  frame.Insert(c.content);
  // The length of 20 only holds until PlaceBar sizes the bar from the scroll range; alpha 0 hides
  // it until ShowBar decides.
  c.bar_ = NewRoundedRect(0, 0, kBarWidth, 20, kBarWidth / 2);
  c.bar_.SetAnchor(0, 0).SetFill(Color::Rgb(0, 0, 0, 110)).SetAlpha(0);
  frame.Insert(c.bar_);
  c.sideBar_ = NewRoundedRect(0, 0, 20, kBarWidth, kBarWidth / 2);
  c.sideBar_.SetAnchor(0, 0).SetFill(Color::Rgb(0, 0, 0, 110)).SetAlpha(0);
  frame.Insert(c.sideBar_);

  // The listener owns the core: both end with the container. A box of a
  // line or two is still a finger's height to drag.
  c.container.SetTouchSize(kLeastTouchTarget);
  c.container.OnTouch([core](const TouchEvent& e) { return core->OnTouch(e); });
  // A weak reference here leaves the touch listener as the one lasting owner; a core that is gone
  // reports the wheel as not taken.
  std::weak_ptr<ScrollCore> weak = core;
  AddWheelListener(c.container.guard(), [weak](double x, double y, double dx, double dy) {
    auto self = weak.lock();
    return self && self->OnWheel(x, y, dx, dy);
  });
  c.x_.SetBounce(options.isBounceEnabled);
  c.y_.SetBounce(options.isBounceEnabled);
  // A range of one point puts the content at rest at its paddings first; RefreshRange below then
  // opens the range as far as the content needs.
  c.x_.SetRange(options.leftPadding, options.leftPadding);
  c.y_.SetRange(options.topPadding, options.topPadding);
  c.x_.SetPosition(options.leftPadding);
  c.y_.SetPosition(options.topPadding);
  c.RefreshRange();
  c.Apply();
  c.ShowBar(false);
  auto& registry = Registry();
  // Dead entries are cleared whenever a view is made, so the list doesn't grow with views long
  // gone.
  registry.erase(std::remove_if(registry.begin(), registry.end(), [](const auto& r) { return r.expired(); }),
                 registry.end());
  registry.push_back(core);
  return core;
}

ScrollCore::~ScrollCore() { Cancel(frameTimer_); }

// The search starts at the parent, so a view never finds itself, and climbs outwards, so the
// nearest enclosing view wins.
std::shared_ptr<ScrollCore> ScrollCore::Enclosing(const DisplayObject& object) {
  std::vector<std::shared_ptr<ScrollCore>> live;
  for (const auto& weak : Registry())
    if (auto c = weak.lock()) live.push_back(c);
  for (DisplayObject p = object.Parent(); p.Exists(); p = p.Parent())
    for (const auto& c : live)
      if (c->container == p) return c;
  return nullptr;
}

// Sets how far each offset may go. The upper end is the leading padding; the lower end is where
// the content's far edge, plus its padding, meets the view's far edge. With height 300, content
// 1000, top padding 10 and bottom padding 20 the range is -720 to 10. Content only 100 high gives
// min(10, 180) = 10, a single point, so nothing scrolls.
void ScrollCore::RefreshRange() {
  double cw = options_.scrollWidth, ch = options_.scrollHeight;
  // One missing side is enough to measure, but a side given as more than 0 keeps its given size
  // below.
  if ((cw <= 0 || ch <= 0) && content.NumChildren() > 0) {
    // The content's extent in its own coordinates, from its origin.
    Bounds b = content.ContentBounds();
    double mw = 0, mh = 0;
    // The bounds' far corner is mapped back through the inverse transform into the content's own
    // coordinates, which takes the current scroll offset out of the size. If the transform can't
    // be inverted, the measured size stays 0.
    if (auto n = content.node()) {
      bool ok = false;
      QPointF corner = n->CanvasTransform().inverted(&ok).map(QPointF(b.xMax, b.yMax));
      if (ok) mw = std::max(0.0, corner.x()), mh = std::max(0.0, corner.y());
    }
    if (cw <= 0) cw = mw;
    if (ch <= 0) ch = mh;
  }
  cw = std::max(cw, 0.0);
  ch = std::max(ch, 0.0);
  const auto& o = options_;
  if (o.horizontalScrollDisabled)
    x_.SetRange(o.leftPadding, o.leftPadding);
  else
    x_.SetRange(std::min(o.leftPadding, o.width - cw - o.rightPadding), o.leftPadding);
  if (o.verticalScrollDisabled)
    y_.SetRange(o.topPadding, o.topPadding);
  else
    y_.SetRange(std::min(o.topPadding, o.height - ch - o.bottomPadding), o.topPadding);
}

// Sizes and places the bars from the ranges; whether they are seen is left to ShowBar.
void ScrollCore::PlaceBar() {
  double span = y_.Max() - y_.Min();
  if (span > 0 && !options_.hideScrollBar) {
    double h = options_.height;
    // The bar is to the view as the view is to everything that scrolls. With h = 300 and span =
    // 700 it is 300 * 300 / 1000 = 90 long, and halfway down it stands at 0.5 * (300 - 90) = 105.
    double barH = std::clamp(h * h / (h + span), 20.0, h);
    // An offset beyond the range during a bounce is clamped, which keeps the bar inside the view.
    double t = std::clamp((y_.Max() - y_.Position()) / span, 0.0, 1.0);
    bar_.SetSize(kBarWidth, barH).SetPosition(options_.width - kBarWidth - 2, t * (h - barH));
  }
  double across = x_.Max() - x_.Min();
  if (across > 0 && !options_.hideScrollBar) {
    double w = options_.width;
    double barW = std::clamp(w * w / (w + across), 20.0, w);
    double t = std::clamp((x_.Max() - x_.Position()) / across, 0.0, 1.0);
    sideBar_.SetSize(barW, kBarWidth).SetPosition(t * (w - barW), options_.height - kBarWidth - 2);
  }
}

// The one place where offsets reach the content, so every change of position has to end here. The
// order is content, bars, the internal hook, onMoved, then the added listeners.
void ScrollCore::Apply() {
  content.SetPosition(x_.Position(), y_.Position());
  PlaceBar();
  if (hooks.scrolled) Invoke(hooks.scrolled);
  if (options_.onMoved) {
    // The callback is copied first, so it stays valid even if the call leads to the options being
    // changed or the view ending.
    auto moved = options_.onMoved;
    Point at = Position();
    Invoke([&] { moved(at); });
  }
  std::erase_if(movedListeners_, [](const auto& l) { return !Alive(l.first); });
  if (!movedListeners_.empty()) {
    auto listeners = movedListeners_;  // a listener may add another
    Point at = Position();
    for (const auto& entry : listeners)
      if (Alive(entry.first)) Invoke([&] { entry.second(at); });
  }
}

void ScrollCore::Remeasure() {
  RefreshRange();
  // An axis in motion is left to its own steps; at rest the offset is set once more under the new
  // range.
  if (!x_.Moving() && !y_.Moving()) {
    x_.SetPosition(x_.Position());
    y_.SetPosition(y_.Position());
  }
  Apply();
  // While frames run the bar stays on show, and Frame hides it at the end.
  if (!IsPending(frameTimer_)) ShowBar(false);
}

void ScrollCore::MeasureIfChanged() {
  // What a finger or an animation moves is measured as it moves; a size
  // given for both sides needs no measuring.
  if (finger_ >= 0 || x_.Moving() || y_.Moving() || IsPending(frameTimer_)) return;
  bool measured = options_.scrollWidth <= 0 || options_.scrollHeight <= 0;
  if (!measured || !OnStage(container)) return;
  // RefreshRange overwrites the ranges, so the old values are kept to compare. The lower ends are
  // enough: the upper ends are the paddings and don't depend on the content.
  const double minX = x_.Min(), minY = y_.Min();
  const Point at = Position();
  RefreshRange();
  if (x_.Min() == minX && y_.Min() == minY) return;
  // The content grew or shrank: the bar takes its new length, and content
  // that shrank under the view's foot comes back into range.
  if (Position().x != at.x || Position().y != at.y)
    Apply();
  else
    PlaceBar();
  ShowBar(false);
}

void MeasureChangedScrollViews() {
  // Live returns strong references in a list of its own, so listeners run from here may make or
  // end views without upsetting the loop.
  for (const auto& core : ScrollCore::Live()) core->MeasureIfChanged();
}

void ScrollCore::SetKeepScrollBar(bool keep) {
  options_.keepScrollBar = keep;
  // With frames under way nothing is done yet; the ShowBar(false) that ends them reads the new
  // setting.
  if (!IsPending(frameTimer_)) ShowBar(false);
}

bool ScrollCore::BarShown() const { return bar_.IsVisible() && bar_.Alpha() > 0.02; }
bool ScrollCore::SideBarShown() const { return sideBar_.IsVisible() && sideBar_.Alpha() > 0.02; }

// An entry whose owner has ended is removed by the next Apply, so no call to unregister is needed.
void ScrollCore::AddMovedListener(const Guard& owner, std::function<void(const Point&)> listener) {
  movedListeners_.emplace_back(owner, std::move(listener));
}

std::vector<std::shared_ptr<ScrollCore>> ScrollCore::Live() {
  std::vector<std::shared_ptr<ScrollCore>> live;
  for (const auto& weak : Registry())
    if (auto c = weak.lock()) live.push_back(c);
  return live;
}

// Passing false means "at rest", not "hidden": with keepScrollBar set, an axis that has room to
// scroll keeps its bar. The ranges must be up to date before the call.
void ScrollCore::ShowBar(bool show) {
  bool scrollable = y_.Max() > y_.Min() && !options_.hideScrollBar;
  bar_.SetAlpha((show || options_.keepScrollBar) && scrollable ? 1 : 0);
  // A view that scrolls sideways says so along its foot, as the other bar does.
  bool sideways = x_.Max() > x_.Min() && !options_.hideScrollBar;
  sideBar_.SetAlpha((show || options_.keepScrollBar) && sideways ? 1 : 0);
}

// The event carries the position at the time of the call, so callers run Apply first if the
// content has moved.
void ScrollCore::Emit(ScrollPhase phase, std::optional<ScrollEdge> limit) {
  if (!options_.onScroll) return;
  ScrollEvent event{phase, limit, Position()};
  auto listener = options_.onScroll;
  Invoke([&] { listener(event); });
}

// Called after an axis was given motion. If neither moves, the position is applied once and the
// bar goes to its rest state; otherwise one timer serves both axes, and a timer already pending is
// kept.
void ScrollCore::StartFrames() {
  ShowBar(true);
  if (!x_.Moving() && !y_.Moving()) {
    Apply();
    ShowBar(false);
    return;
  }
  if (IsPending(frameTimer_)) return;
  // The timer holds the core weakly, so a view removed in mid-scroll isn't kept alive by its own
  // animation.
  std::weak_ptr<ScrollCore> weak = weak_from_this();
  frameTimer_ = Housekeeping(
      weak, kFrameMs,
      [weak] {
        if (auto self = weak.lock()) self->Frame();
      },
      0);
}

void ScrollCore::Frame() {
  double now = NowMs();
  bool moving = x_.Step(now);
  // Step stands left of || on purpose: the other way round, a moving x_ would short-circuit the
  // test and y_ would not be stepped.
  moving = y_.Step(now) || moving;
  Apply();
  // The sign tells which end was hit: positive is the upper end of the range, which is the top or
  // the left, since offsets fall as one scrolls on.
  if (int hit = y_.TakeLimitHit()) Emit(ScrollPhase::LimitReached, hit > 0 ? ScrollEdge::Top : ScrollEdge::Bottom);
  if (int hit = x_.TakeLimitHit()) Emit(ScrollPhase::LimitReached, hit > 0 ? ScrollEdge::Left : ScrollEdge::Right);
  if (moving) return;
  Cancel(frameTimer_);
  ShowBar(false);
  // The callback is taken out before it runs and the timer is already cancelled, so it may start
  // another scroll with its own onComplete without losing it.
  if (auto done = std::exchange(onComplete_, nullptr)) Invoke(done);
}

// Follows one finger, finger_, from Began to its end. The touch is undecided at first, then either
// claimed by the moved hook (claimed_), turned into a drag (dragging_) or handed to an enclosing
// view. Events of other fingers are refused.
bool ScrollCore::OnTouch(const TouchEvent& e) {
  double now = NowMs();
  switch (e.phase) {
    case TouchPhase::Began: {
      // Read before Stop below, while the axes still have their speed. The limit of 0.05 units per
      // ms is 50 units a second.
      bool caught = x_.Speed() > kCaughtSpeed || y_.Speed() > kCaughtSpeed;
      x_.Stop();
      y_.Stop();
      Cancel(frameTimer_);
      // A touch breaks off a requested scroll, and its onComplete is dropped without being called.
      onComplete_ = nullptr;
      finger_ = e.id;
      dragging_ = claimed_ = false;
      xStart_ = e.x;
      yStart_ = e.y;
      // Measured at every touch, because MeasureIfChanged stays out of the way as long as a finger
      // is down.
      RefreshRange();
      // A finger that stops moving content is no tap on what lies beneath.
      if (caught) SetFocus(container, e.id);
      if (hooks.began) Invoke([&] { hooks.began(e, caught); });
      Emit(ScrollPhase::Began);
      return true;
    }
    case TouchPhase::Moved: {
      if (e.id != finger_) return false;
      if (!dragging_) {
        if (claimed_) return true;
        // The hook is asked before the drag threshold is tested, so a table can take a sideways
        // swipe. Once it claims the touch, the content doesn't move for the rest of it.
        if (hooks.moved && InvokeBool([&] { return hooks.moved(e); })) {
          claimed_ = true;
          return true;
        }
        bool past = (ScrollsHorizontally() && std::fabs(e.x - xStart_) > kScrollDragThreshold) ||
                    (ScrollsVertically() && std::fabs(e.y - yStart_) > kScrollDragThreshold);
        if (!past) {
          // A drag along the other axis belongs to an enclosing scroll view.
          bool across = (!ScrollsHorizontally() && std::fabs(e.x - xStart_) > kScrollDragThreshold) ||
                        (!ScrollsVertically() && std::fabs(e.y - yStart_) > kScrollDragThreshold);
          if (auto outer = across ? Enclosing(container) : nullptr) {
            // Forgetting the finger first means that any later event for it, including a Cancelled
            // caused by the handover, is refused by the id check. That is why the cancelled hook
            // is called here directly.
            finger_ = -1;
            if (hooks.cancelled) Invoke(hooks.cancelled);
            outer->TakeFocus(e);
          }
          return true;
        }
        dragging_ = true;
        SetFocus(container, e.id);
        // A pressed row is let go as soon as the drag begins, so no release or tap follows for it.
        if (hooks.cancelled) Invoke(hooks.cancelled);
        x_.BeginDrag(now);
        y_.BeginDrag(now);
        ShowBar(true);
      }
      // DragBy gets the whole distance since the touch began, not the step since the last event.
      // Only axes that may scroll are dragged.
      if (ScrollsHorizontally()) x_.DragBy(e.x - xStart_, now);
      if (ScrollsVertically()) y_.DragBy(e.y - yStart_, now);
      Apply();
      Emit(ScrollPhase::Moved);
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      if (e.id != finger_) return false;
      finger_ = -1;
      if (dragging_) {
        x_.EndDrag(now);
        y_.EndDrag(now);
      } else {
        // Began stopped both axes even when no drag followed, so they are settled before
        // StartFrames asks whether anything moves.
        x_.Settle(now);
        y_.Settle(now);
        // A claimed touch was already dealt with by the hook. A dragged one had its cancelled hook
        // when the drag began, so it doesn't come here either.
        if (!claimed_) {
          if (e.phase == TouchPhase::Ended && hooks.released) Invoke([&] { hooks.released(e); });
          if (e.phase == TouchPhase::Cancelled && hooks.cancelled) Invoke(hooks.cancelled);
        }
      }
      dragging_ = false;
      StartFrames();
      Emit(ScrollPhase::Ended);
      return true;
    }
  }
  return false;
}

// Starts a drag at once, without the threshold: the caller has already decided that the finger
// scrolls. The state is set before SetFocus, as that call may run other widgets' listeners.
void ScrollCore::TakeFocus(const TouchEvent& e) {
  if (!container.Exists()) return;
  double now = NowMs();
  RefreshRange();
  x_.Stop();
  y_.Stop();
  finger_ = e.id;
  // Taken from the touch's own start, so the content catches up with the distance the finger has
  // covered already.
  xStart_ = e.xStart;
  yStart_ = e.yStart;
  claimed_ = false;
  dragging_ = true;
  // The widget that had the finger is sent Cancelled here.
  SetFocus(container, e.id);
  x_.BeginDrag(now);
  y_.BeginDrag(now);
  if (ScrollsHorizontally()) x_.DragBy(e.x - xStart_, now);
  if (ScrollsVertically()) y_.DragBy(e.y - yStart_, now);
  ShowBar(true);
  Apply();
  // Both phases are sent together because the drag is under way by the time this view learns of
  // the finger.
  Emit(ScrollPhase::Began);
  Emit(ScrollPhase::Moved);
}

bool ScrollCore::OnWheel(double x, double y, double dx, double dy) {
  if (!container.Exists()) return false;
  // Only the view under the pointer scrolls, and not when something that
  // takes touches covers it, nor when a scroll view inside it lies there.
  bool ours = false;
  for (const auto& hit : HitTest(x, y)) {
    if (hit == container) {
      ours = true;
      break;
    }
    // Objects that take no touches, such as labels, don't keep the wheel from the view.
    if (!hit.HasTouchListener()) continue;
    if (!IsWithin(hit, container)) return false;
    for (const auto& weak : Registry())
      if (auto other = weak.lock(); other && other.get() != this && other->container == hit) return false;
  }
  if (!ours) return false;
  RefreshRange();
  if (ScrollsVertically()) {
    // A positive dy lowers the offset and so scrolls down: from -50, a dy of 30 asks for -80.
    y_.SetPosition(y_.Position() - dy);
    if (ScrollsHorizontally()) x_.SetPosition(x_.Position() - dx);
  } else if (ScrollsHorizontally()) {
    // A view that only scrolls sideways also takes the ordinary wheel, by using dy when there is
    // no dx.
    x_.SetPosition(x_.Position() - (dx != 0 ? dx : dy));
  } else {
    return false;
  }
  Apply();
  Emit(ScrollPhase::Moved);
  return true;
}

void ScrollCore::ScrollToPosition(const ScrollTarget& target) {
  RefreshRange();
  double now = NowMs();
  // The callback of a scroll that is replaced is dropped, not called.
  onComplete_ = nullptr;
  if (target.x) x_.AnimateTo(*target.x, target.time, now);
  if (target.y) y_.AnimateTo(*target.y, target.time, now);
  onComplete_ = target.onComplete;
  StartFrames();
  // Nothing moves when the target was a jump or named no axis. No frame will come to finish the
  // scroll, so it completes here.
  if (!x_.Moving() && !y_.Moving()) {
    if (auto done = std::exchange(onComplete_, nullptr)) Invoke(done);
  }
}

void ScrollCore::ScrollTo(ScrollEdge edge, double time) {
  // Needed although ScrollToPosition measures too: Min() and Max() are read for its argument,
  // before its own measuring.
  RefreshRange();
  switch (edge) {
    case ScrollEdge::Top:
      ScrollToPosition({.y = y_.Max(), .time = time});
      break;
    case ScrollEdge::Bottom:
      ScrollToPosition({.y = y_.Min(), .time = time});
      break;
    case ScrollEdge::Left:
      ScrollToPosition({.x = x_.Max(), .time = time});
      break;
    case ScrollEdge::Right:
      ScrollToPosition({.x = x_.Min(), .time = time});
      break;
  }
}

void ScrollCore::SetScrollSize(double w, double h) {
  options_.scrollWidth = w;
  options_.scrollHeight = h;
  Remeasure();
}

void ScrollCore::SetDisabled(bool horizontal, bool vertical) {
  options_.horizontalScrollDisabled = horizontal;
  options_.verticalScrollDisabled = vertical;
  // A disabled axis gets a range of a single point, its leading padding; enabling it again
  // restores the measured range.
  RefreshRange();
  Apply();
}

void ScrollCore::SetBounce(bool bounce) {
  options_.isBounceEnabled = bounce;
  x_.SetBounce(bounce);
  y_.SetBounce(bounce);
}

}  // namespace internal

// Make's strong reference ends with this expression; the core lives on through the touch listener
// on its container, and core_ only watches it.
ScrollView::ScrollView(const ScrollViewOptions& options) : core_(internal::ScrollCore::Make(options)) {}

DisplayObject ScrollView::View() const {
  auto c = core_.lock();
  return c ? c->view : DisplayObject();
}
DisplayObject ScrollView::Content() const {
  auto c = core_.lock();
  return c ? c->content : DisplayObject();
}
// Both are checked, since the core may for a time outlast its removed view while something holds a
// reference.
bool ScrollView::Exists() const {
  auto c = core_.lock();
  return c && c->view.Exists();
}
void ScrollView::ScrollTo(ScrollEdge edge, double time) {
  if (auto c = core_.lock()) c->ScrollTo(edge, time);
}
void ScrollView::ScrollToPosition(const ScrollTarget& target) {
  if (auto c = core_.lock()) c->ScrollToPosition(target);
}
Point ScrollView::ContentPosition() const {
  auto c = core_.lock();
  return c ? c->Position() : Point{};
}
void ScrollView::SetScrollSize(double width, double height) {
  if (auto c = core_.lock()) c->SetScrollSize(width, height);
}
void ScrollView::SetScrollDisabled(bool horizontal, bool vertical) {
  if (auto c = core_.lock()) c->SetDisabled(horizontal, vertical);
}
void ScrollView::SetBounceEnabled(bool bounce) {
  if (auto c = core_.lock()) c->SetBounce(bounce);
}
void ScrollView::Remeasure() {
  if (auto c = core_.lock()) c->Remeasure();
}
void ScrollView::SetKeepScrollBar(bool keep) {
  if (auto c = core_.lock()) c->SetKeepScrollBar(keep);
}
bool ScrollView::MoreBelow() const {
  auto c = core_.lock();
  return c && c->MoreBelow();
}
void ScrollView::AddMovedListener(const Guard& owner, std::function<void(const Point& position)> listener) {
  if (auto c = core_.lock()) c->AddMovedListener(owner, std::move(listener));
}
void ScrollView::TakeFocus(const TouchEvent& event) {
  if (auto c = core_.lock()) c->TakeFocus(event);
}

}  // namespace platform
