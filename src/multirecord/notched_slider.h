#pragma once
// The amount slider of the fluid and food forms: a bar filled from its left
// end to the chosen fraction, a cup riding at the end of the fill whose
// liquid stands at the same fraction of its height, and notches under the
// bar at amounts worth naming. A touch on the bar or the cup follows the
// finger; a touch on a named notch's label moves to its exact amount.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace multirecord {

struct Notch {
  double amount = 0;
  std::string title;  // "" for a short mark without a label
};

// The fluid scale: 0 to 375 ml, notches from half a cup to two cups.
inline constexpr double kMaxFluid = 375;
const std::vector<Notch>& FluidAmountNotches();

struct NotchedSliderOptions {
  double left = 0, y = 0, width = 600;  // the bar's left end, centre line and length
  double maximum = kMaxFluid;
  std::vector<Notch> notches;
  std::string unit = "ml";
  // The amount the slider stands at, as a whole number, after every move
  // that did not come from SetAmount.
  std::function<void(int amount)> onChange;
};

class NotchedSlider {
 public:
  explicit NotchedSlider(NotchedSliderOptions options);
  NotchedSlider(const NotchedSlider&) = delete;
  NotchedSlider& operator=(const NotchedSlider&) = delete;

  platform::DisplayObject View() const { return view_; }
  double Fraction() const { return fraction_; }
  // Moves to an amount typed elsewhere; above the maximum fills the bar.
  void SetAmount(double amount);
  // Moves to a fraction and tells onChange.
  void SetFraction(double t);
  // The whole amount at a fraction, halves upward.
  static int AmountAt(double t, double maximum);

  // The cup's size and where its inside lies, as its picture draws it.
  static constexpr double kCupWidth = 64, kCupHeight = 76;
  static constexpr double kInsideTop = 8, kInsideBottom = 70, kInsideTopLeft = 6, kInsideTopRight = 54,
                          kInsideBottomLeft = 12, kInsideBottomRight = 48;
  // From the slider's top (the bar lies kCupHeight + 24 below it) to the
  // foot of the notch titles.
  static constexpr double kHeight = 182;

 private:
  void Draw(double t);
  void Follow(const platform::TouchEvent& e);

  NotchedSliderOptions options_;
  platform::DisplayObject view_, fill_, cup_, liquid_;
  double fraction_ = 0;
  platform::Lifetime life_;
};

}  // namespace multirecord
