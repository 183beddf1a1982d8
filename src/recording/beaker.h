#pragma once
// The beaker that a carer touches to mark a drink: the empty beaker with
// its millilitre scale beside it, and invisible touch bands stacked over it
// from the bottom up. A band below the beaker sets level 0, ten bands over
// it levels 1 to 10, and an optional band above it level 10. A level is 30
// ml, so the full beaker holds 300 ml; level n shows its picture,
// Images/level<n>beaker.png, over the empty one.
#include <functional>

#include "platform/display.h"

namespace recording {

inline constexpr int kBeakerLevels = 10;
inline constexpr int kMillilitresPerLevel = 30;

struct BeakerOptions {
  double centreX = 0;
  double bottom = 0;  // the beaker's bottom edge
  double bandHeight = 28;
  double belowHeight = 60;
  double aboveHeight = 100;  // 0: no band above the beaker
  // After a band is touched (as the touch ends), with its level.
  std::function<void(int level)> onLevel;
};

class Beaker {
 public:
  static constexpr double kWidth = 230;

  void Make(platform::DisplayObject parent, BeakerOptions options);
  int Level() const { return level_; }

 private:
  void Show(int level);
  // The level pictures stand taller than the levels: the rim rises above
  // the top mark.
  double PictureHeight() const;

  BeakerOptions options_;
  platform::DisplayObject parent_, levelPicture_, bands_;
  int level_ = 0;
};

}  // namespace recording
