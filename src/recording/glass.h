#pragma once
// The glass that a carer drags to mark a drink, drawn to scale: the liquid
// stands on a bottom line at 620 on the canvas, and a level at height y
// shows 620 - y millilitres, one unit of height a millilitre. A touch area
// 200 wide from 290 to 690 lies over the glass, so the glass shows 0 to 330
// ml. The amount is drawn beside the glass; 500 ms after the last movement,
// or at once when the finger lifts, it flies for a second to the total
// intake row, and only then is the amount handed over.
#include <functional>

#include "platform/display.h"
#include "platform/loop.h"
#include "platform/transition.h"

namespace recording {

// What the glass shows for a touch at height y: 620 - y rounded to the
// nearest whole millilitre (halves upwards), and 0 below the bottom line.
int GlassAmount(double y);

struct GlassOptions {
  double centreX = 330;
  // Told the amount once it has reached the total intake row.
  std::function<void(int millilitres)> onAmount;
};

class Glass {
 public:
  static constexpr double kBottomLine = 620, kAreaTop = 290, kAreaBottom = 690, kWidth = 200;

  void Make(platform::DisplayObject parent, GlassOptions options);
  // Hands over at once an amount that is still on its way (a save must
  // not post the amount from before the touch); nothing when none is.
  void Complete();
  bool Pending() const { return pending_; }

 private:
  void Touched(const platform::TouchEvent& e);
  void Draw(double y);
  void Fly();
  void Arrived();

  GlassOptions options_;
  platform::DisplayObject liquid_, label_, area_;
  platform::TimerHandle timer_;
  platform::TransitionHandle flight_;
  int amount_ = 0;
  bool pending_ = false;
};

}  // namespace recording
