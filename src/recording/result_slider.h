#pragma once
// The upright slider of how much of a meal was eaten: "All" at the top,
// "None" at the foot, on a dark panel, with the plate of the position it
// rests on beside it. The finger moves it freely; when the finger lifts it
// settles on the nearest of the six positions and says which.
#include <functional>
#include <memory>

#include "platform/display.h"

namespace recording {

struct ResultSliderOptions {
  // The centre of the dark panel and of the plate beside it.
  double x = 0, y = 0, plateX = 0;
  // The finger lifted at this value (0 to 100), not yet settled; false
  // keeps the slider where it was before the finger went down.
  std::function<bool(double value)> onRelease;
};

class ResultSlider {
 public:
  static constexpr double kTrackLength = 150, kPanelWidth = 120, kPanelHeight = 240, kPlateSize = 180;

  ResultSlider() = default;
  explicit ResultSlider(const ResultSliderOptions& options);

  platform::DisplayObject View() const;
  // Rests the slider on a position (0 to 5) and shows its plate.
  void SetPosition(int position);
  int Position() const;
  // The slider's value now, 0 to 100.
  double Value() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace recording
