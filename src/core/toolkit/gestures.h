#pragma once
// Pan and pinch-zoom of a whole display group with any number of fingers.
// Each finger that goes down on the group leaves a tracking dot that follows
// it; the group follows the dots' average position and scales by how far
// they move from their common centre. With the setting PinchMode "No" a dot
// stays where its finger lifted (one finger can then stand in for several)
// until it is double-tapped; with "Yes" it goes with its finger.
#include <memory>
#include <vector>

#include "platform/display.h"

namespace core {

using platform::Point;

double lengthOf(Point a, Point b);
// Degrees from 0 up to 360, from the positive x axis towards positive y.
double angleOfPoint(Point point);
double angleBetweenPoints(Point from, Point to);
// target - source, brought into -180..180.
double smallestAngleDiff(double target, double source);
Point rotatePoint(Point point, double degrees);
Point rotateAboutPoint(Point point, Point centre, double degrees, bool round = false);

struct TrackDot {
  platform::DisplayObject circle;  // radius 50, white at half opacity
  bool hasFocus = false;
  double distance = 0, prevDistance = 0;  // from the dots' centre
  double downTime = 0, lastTapTime = -1e9;
};

class PinchAndPan : public std::enable_shared_from_this<PinchAndPan> {
 public:
  // Makes the gesture the group's touch handler; the handler owns it.
  static std::shared_ptr<PinchAndPan> Install(platform::DisplayObject group);

  // The group's handler. `from` is the dot that hands the event on, or null
  // for a touch on the group itself; `doubleTap` marks a dot's double tap.
  bool touch(const platform::TouchEvent& e, TrackDot* from = nullptr, bool doubleTap = false);
  // A dot at the event's point, holding the event's finger.
  std::shared_ptr<TrackDot> newTrackDot(const platform::TouchEvent& e);

  const std::vector<std::shared_ptr<TrackDot>>& dots() const { return dots_; }
  Point prevCentre() const { return prevCentre_; }

 private:
  bool DotTouch(const std::shared_ptr<TrackDot>& dot, const platform::TouchEvent& e);
  Point Centre() const;
  void Refresh(Point centre);

  platform::DisplayObject target_;
  std::vector<std::shared_ptr<TrackDot>> dots_;
  Point prevCentre_;
};

}  // namespace core
