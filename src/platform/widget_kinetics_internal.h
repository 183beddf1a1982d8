#pragma once
// The kinetics that scroll views, table views and picker wheels share: one
// axis of drag, momentum, bounce and snapping on the platform clock, and the
// scroll core that drives two axes from touches and the mouse wheel.
#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"

namespace platform::internal {

// Offset of content along one axis, in canvas units, kept within
// [Min(), Max()] at rest. Times are platform clock milliseconds.
class KineticAxis {
 public:
  void SetRange(double min, double max);
  double Min() const { return min_; }
  double Max() const { return max_; }
  double Position() const { return pos_; }
  // Stops any motion and places the axis (brought into range).
  void SetPosition(double position);
  void SetBounce(bool bounce) { bounce_ = bounce; }
  // Rest positions are multiples of `step` from Max() (0: anywhere).
  void SetSnap(double step) { snap_ = step; }

  void BeginDrag(double now);
  // Moves by `delta` from where the drag began; beyond the range the
  // content follows at half the finger's pace (or not at all without bounce).
  void DragBy(double delta, double now);
  // Lets go: momentum, a bounce back or a snap follows.
  void EndDrag(double now);
  void AnimateTo(double target, double ms, double now);
  // Comes to rest from where it stands: back inside the range, on a snap.
  void Settle(double now);
  // Advances motion to `now`; true while the axis still moves.
  bool Step(double now);
  bool Moving() const { return mode_ != Mode::Rest; }
  // Speed of the motion in units per ms (0 at rest).
  double Speed() const;
  void Stop();
  // The range's side the last Step ran into (-1 min, 1 max, 0 none); cleared
  // by reading.
  int TakeLimitHit();

 private:
  enum class Mode { Rest, Drag, Momentum, Overshoot, Animate };
  double Clamp(double p) const;
  double SnapTarget(double p) const;

  double min_ = 0, max_ = 0, pos_ = 0;
  bool bounce_ = true;
  double snap_ = 0;
  Mode mode_ = Mode::Rest;
  double dragStart_ = 0;
  struct Sample {
    double time, pos;
  };
  std::vector<Sample> samples_;
  double velocity_ = 0, lastTime_ = 0;
  double from_ = 0, to_ = 0, animStart_ = 0, animTime_ = 0;
  int limitHit_ = 0;
};

// The engine of a scroll view: nodes, touches, wheel and frames. Owned by
// its own touch listener, so it lives exactly as long as its view.
class ScrollCore : public std::enable_shared_from_this<ScrollCore> {
 public:
  static std::shared_ptr<ScrollCore> Make(const ScrollViewOptions& options);
  ~ScrollCore();

  DisplayObject view, container, content;

  void TakeFocus(const TouchEvent& e);
  void ScrollToPosition(const ScrollTarget& target);
  void ScrollTo(ScrollEdge edge, double time);
  Point Position() const { return {x_.Position(), y_.Position()}; }
  void SetScrollSize(double w, double h);
  void SetDisabled(bool horizontal, bool vertical);
  void SetBounce(bool bounce);
  bool ScrollsHorizontally() const { return !options_.horizontalScrollDisabled; }
  bool ScrollsVertically() const { return !options_.verticalScrollDisabled; }
  double Width() const { return options_.width; }
  double Height() const { return options_.height; }
  void Remeasure();
  // Measures the content again when the view is at rest and measures a
  // side of it; when the content's size has changed since, places the bar.
  void MeasureIfChanged();
  void SetKeepScrollBar(bool keep);
  bool MoreBelow() const { return y_.Position() > y_.Min() + 0.5; }
  // Content lies right of the view's edge, out of sight.
  bool MoreRight() const { return x_.Position() > x_.Min() + 0.5; }
  bool BarShown() const;
  bool SideBarShown() const;
  void AddMovedListener(const Guard& owner, std::function<void(const Point&)> listener);
  // Every scroll core alive, in the order they were made.
  static std::vector<std::shared_ptr<ScrollCore>> Live();

  // Hooks for a table view built on the core.
  struct Hooks {
    // A finger went down on the content; `caught` when it stopped motion.
    std::function<void(const TouchEvent&, bool caught)> began;
    // The finger moved before any drag: true claims the touch (a swipe).
    std::function<bool(const TouchEvent&)> moved;
    // The finger began to drag, or the touch was cancelled.
    std::function<void()> cancelled;
    // The finger lifted without dragging.
    std::function<void(const TouchEvent&)> released;
    // After every change of position.
    std::function<void()> scrolled;
  } hooks;
  // Whatever the core keeps alive for its users (a table view's state).
  std::shared_ptr<void> extension;

  // The nearest scroll core that holds the object, or null.
  static std::shared_ptr<ScrollCore> Enclosing(const DisplayObject& object);

 private:
  explicit ScrollCore(const ScrollViewOptions& options) : options_(options) {}
  bool OnTouch(const TouchEvent& e);
  bool OnWheel(double x, double y, double dx, double dy);
  void RefreshRange();
  void Apply();
  void PlaceBar();
  void StartFrames();
  void Frame();
  void Emit(ScrollPhase phase, std::optional<ScrollEdge> limit = std::nullopt);
  void ShowBar(bool show);

  ScrollViewOptions options_;
  // The bar at the right edge, and the one along the foot for a view that
  // scrolls sideways.
  DisplayObject background_, bar_, sideBar_;
  KineticAxis x_, y_;
  TimerHandle frameTimer_;
  int finger_ = -1;
  bool dragging_ = false, claimed_ = false;
  double xStart_ = 0, yStart_ = 0;
  std::function<void()> onComplete_;
  std::vector<std::pair<Guard, std::function<void(const Point&)>>> movedListeners_;
};

// Before a frame is painted: every scroll view whose content was filled,
// grew or shrank since it was last measured takes its new size, so that a
// page filled after it was made shows its bar before a finger first moves
// it, and a page emptied has none.
void MeasureChangedScrollViews();

}  // namespace platform::internal
