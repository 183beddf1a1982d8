/*
 * Draws the measuring glass once in Make, then turns touches into an amount that ends up at
 * onAmount. Movement redraws the liquid and label and restarts a settle timer; the timer or a
 * lifted finger starts the flight, whose end calls Arrived. pending_ stays true from a redraw
 * until Arrived, which tells Complete whether an amount is waiting. The Glass must stay at its
 * address, because the touch, timer and flight callbacks hold a pointer to it.
 */
#include "recording/glass.h"

#include <cmath>
#include <string>
#include <vector>
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The picture is drawn at 0.8: 250 by 440 becomes 200 by 352, its inside
// bottom (420 down the picture) on the bottom line.
constexpr double kPictureScale = 0.8, kPictureWidth = 250, kPictureHeight = 440, kPictureBottom = 420;
// 620 - 420 * 0.8 = 284 on the canvas; the rim, 8 down the picture, comes to 290.4.
constexpr double kPictureTop = Glass::kBottomLine - kPictureBottom * kPictureScale;
// The picture's right wall: from (240, 8) at the rim to (216, 420) at the bottom.
constexpr double kRimY = 8, kRimRight = 240, kBottomRight = 216;
constexpr double kLabelX = 450, kLabelY = 430, kLabelSize = 36;
// Where the amount ends its flight: the total intake row.
constexpr double kArrivalX = 645, kArrivalY = 325, kArrivalScale = 1.5;
constexpr double kSettleMs = 500, kFlightMs = 1000;

enum class Tick { Short, Middle, Long };
struct TickMark {
  double y;
  Tick length;
};
// Heights on the canvas, not millilitres: 322 stands at 298 ml. The steps are 30 except for 20
// between 412 and 432, so a fixed step cannot replace the table.
constexpr TickMark kTicks[] = {{322, Tick::Short}, {352, Tick::Middle}, {382, Tick::Short}, {412, Tick::Long},
                               {432, Tick::Short}, {462, Tick::Middle}, {492, Tick::Short}, {522, Tick::Long},
                               {552, Tick::Short}, {582, Tick::Middle}, {612, Tick::Short}};

// The labelled marks beside the glass; the readings there are the glass's
// own (298, 231, 145, 115 and 75 ml), as the home has always had them.
struct Mark {
  double y;
  const char* text;
};
constexpr Mark kMarks[] = {{322, "300ml - 2 Cups of Tea / Coffee"},
                           {389, "230ml - Glass of Juice"},
                           {475, "150ml - 1 Cup of Tea / Coffee"},
                           {505, "115ml - 1/2 Glass of Juice"},
                           {545, "75ml - 1/2 Cup of Tea / Coffee"}};

double TickLength(Tick t) { return t == Tick::Long ? 48 : t == Tick::Middle ? 34 : 20; }

// The right wall's x on the canvas at height y.
double RightWall(double centreX, double y) {
  // Goes back to the picture's own units, follows the sloping wall there, then scales out again.
  // With the centre at 330, y = 322 is 47.5 down the picture, where the wall is at about 237.7, so
  // the result is 330 - 100 + 190.2, about 420.2.
  double down = (y - kPictureTop) / kPictureScale;
  double x = kRimRight + (kBottomRight - kRimRight) * (down - kRimY) / (kPictureBottom - kRimY);
  return centreX - kPictureWidth * kPictureScale / 2 + x * kPictureScale;
}

}  // namespace

int GlassAmount(double y) {
  // At y = 450.5 this is floor(170.0), so 170; at y = 690 it is -70, which is returned as 0.
  double amount = std::floor(Glass::kBottomLine - y + 0.5);
  return amount < 0 ? 0 : static_cast<int>(amount);
}

void Glass::Make(DisplayObject parent, GlassOptions options) {
  options_ = std::move(options);
  const double x = options_.centreX;
  // A group of its own, inserted ahead of the picture, lets Draw replace the liquid without
  // changing its place among the parent's children.
  liquid_ = platform::NewGroup();
  parent.Insert(liquid_);
  DisplayObject picture = platform::NewImage("Images/fluidCup.png");
  picture.SetScale(kPictureScale).SetPosition(x, kPictureTop + kPictureHeight * kPictureScale / 2);
  parent.Insert(picture);
  for (const TickMark& t : kTicks) {
    double wall = RightWall(x, t.y) - 3;
    parent.Insert(platform::NewLine({{wall - TickLength(t.length), t.y}, {wall, t.y}}, theme::kGlassMarks, 2));
  }
  const double left = x - kWidth / 2;
  for (const Mark& m : kMarks) {
    parent.Insert(platform::NewLine({{left - 22, m.y}, {left - 4, m.y}}, theme::kGlassMarks, 2));
    DisplayObject text = platform::NewText({.text = m.text, .font = "Arial", .size = 13, .color = theme::kInk});
    text.SetAnchor(1, 0.5).SetPosition(left - 28, m.y);
    parent.Insert(text);
  }
  // Centred at 490 and 400 high, it reaches 70 below the bottom line, so a drag can go right down
  // to 0 ml.
  area_ = platform::NewRect(x, (kAreaTop + kAreaBottom) / 2, kWidth, kAreaBottom - kAreaTop);
  area_.SetFill(Color::Clear()).SetHitTestable(true).SetName("glassArea");
  area_.OnTouch([this](const TouchEvent& e) {
    Touched(e);
    return true;
  });
  parent.Insert(area_);
}

void Glass::Touched(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      // A new touch overtakes an amount still in flight.
      platform::CancelTransition(flight_);
      break;
    case TouchPhase::Moved:
      platform::Cancel(timer_);
      Draw(e.y);
      pending_ = true;
      timer_ = platform::After(area_.guard(), kSettleMs, [this] { Fly(); });
      break;
    case TouchPhase::Ended:
      // A timer left running from the last movement would start a second flight for the same
      // amount.
      platform::Cancel(timer_);
      Draw(e.y);
      pending_ = true;
      Fly();
      break;
    case TouchPhase::Cancelled:
      break;
  }
}

void Glass::Draw(double y) {
  liquid_.RemoveChildren();
  label_.Remove();
  double raw = kBottomLine - y;
  // At or below the bottom line there is no height to draw. At y = 450 the rectangle is 170 high
  // around 535, so it spans 450 to 620.
  if (raw > 0) {
    DisplayObject liquid = platform::NewRect(options_.centreX, kBottomLine - raw / 2, kWidth, raw);
    liquid.SetFill(theme::kGlassLiquid);
    liquid_.Insert(liquid);
  }
  amount_ = GlassAmount(y);
  label_ = platform::NewText({.text = std::to_string(amount_) + "ml", .font = "Arial-Bold", .size = kLabelSize});
  label_.SetAnchor(0, 0.5).SetPosition(kLabelX, kLabelY);
  // The label goes into the parent, not the liquid's group, so RemoveChildren does not reach it
  // and Draw removes it separately.
  DisplayObject(liquid_.Parent()).Insert(label_);
}

void Glass::Fly() {
  platform::CancelTransition(flight_);
  flight_ = platform::TransitionTo(label_, {.x = kArrivalX,
                                            .y = kArrivalY,
                                            .alpha = 0,
                                            .xScale = kArrivalScale,
                                            .yScale = kArrivalScale,
                                            .time = kFlightMs,
                                            .onComplete = [this] { Arrived(); }});
}

void Glass::Arrived() {
  // Cleared before the callback, so a listener that asks Pending() gets false and a call to
  // Complete() from it does nothing.
  pending_ = false;
  if (options_.onAmount) options_.onAmount(amount_);
}

void Glass::Complete() {
  if (!pending_) return;
  // Both ways to a later Arrived are stopped first, so the amount is handed over once.
  platform::Cancel(timer_);
  platform::CancelTransition(flight_);
  label_.Remove();
  Arrived();
}

}  // namespace recording
