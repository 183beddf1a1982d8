#pragma once
// The amount slider of the fluid and food forms: a bar filled from its left
// end to the chosen fraction, a picture riding at the end of the fill, and
// notches under the bar at amounts worth naming. A touch on the bar or the
// rider follows the finger; a touch on a named notch's label moves to its
// exact amount.
//
// The fluid form's rider is a cup whose liquid stands at the same fraction
// of its height, and every whole amount can be reached. The food form's
// rider is the plate of the nearest notch, and the fill settles on that
// notch when the finger lifts.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace multirecord {

struct Notch {
  double amount = 0;
  std::string title;  // "" for a short mark without a label
  // The plate the rider shows while this notch is the nearest (plate
  // riders only).
  std::string picture;
  // False for a notch that is only a place to rest: no mark, no label.
  bool marked = true;
};

// The fluid scale: 0 to 375 ml, notches from half a cup to two cups.
inline constexpr double kMaxFluid = 375;
const std::vector<Notch>& FluidAmountNotches();

// How much of a meal was eaten: 0 to 100, six notches, each standing for
// the meal result row of the same number.
inline constexpr double kMaxMealResult = 100;
const std::vector<Notch>& MealResultNotches();

enum class Rider { Cup, Plate };

struct NotchedSliderOptions {
  double left = 0, y = 0, width = 600;  // the bar's left end, centre line and length
  double maximum = kMaxFluid;
  std::vector<Notch> notches;
  Rider rider = Rider::Cup;
  // Written after each titled notch's amount in its label; "" leaves the
  // title alone under the mark.
  std::string unit = "ml";
  // Whether the fill settles on the nearest notch when the finger lifts.
  bool snap = false;
  // The amount the slider stands at, as a whole number, after every move
  // that did not come from SetAmount.
  std::function<void(int amount)> onChange;
  // The nearest notch (from 1) after every such move, while the finger
  // moves as well as when it lifts.
  std::function<void(size_t notch)> onNotch;
};

class NotchedSlider {
 public:
  explicit NotchedSlider(NotchedSliderOptions options);
  NotchedSlider(const NotchedSlider&) = delete;
  NotchedSlider& operator=(const NotchedSlider&) = delete;

  platform::DisplayObject View() const { return view_; }
  // Moves to an amount chosen elsewhere, telling nobody; above the maximum
  // fills the bar.
  void SetAmount(double amount);
  // Moves to a fraction and tells onChange and onNotch.
  void SetFraction(double t);
  // The whole amount at a fraction, halves upward.
  static int AmountAt(double t, double maximum);
  // The notch (from 1) nearest to an amount; of two as near, the first.
  // 0 when there are none.
  static size_t NearestNotch(double amount, const std::vector<Notch>& notches);
  size_t Nearest() const { return NearestNotch(fraction_ * options_.maximum, options_.notches); }

  // The cup's size and where its inside lies, as its picture draws it.
  static constexpr double kCupWidth = 64, kCupHeight = 76;
  static constexpr double kInsideTop = 8, kInsideBottom = 70, kInsideTopLeft = 6, kInsideTopRight = 54,
                          kInsideBottomLeft = 12, kInsideBottomRight = 48;
  // The plate pictures are square, drawn to this size.
  static constexpr double kPlateSize = 96;
  // From the slider's top (the bar lies the rider's height + 24 below it)
  // to the foot of the notch labels.
  static constexpr double kHeight = 182;
  static constexpr double kPlateHeight = kPlateSize + 88;
  static double RiderHeight(Rider rider) { return rider == Rider::Cup ? kCupHeight : kPlateSize; }

 private:
  void Draw(double t);
  void DrawRider(double t);
  void Follow(const platform::TouchEvent& e);
  void Tell();

  NotchedSliderOptions options_;
  platform::DisplayObject view_, fill_, rider_, liquid_, plate_;
  double fraction_ = 0;
  size_t plateShown_ = 0;
  platform::Lifetime life_;
};

}  // namespace multirecord
