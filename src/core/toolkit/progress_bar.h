#pragma once
// A progress bar: a rounded track that fills from its left as a share of
// some work is done (the pictures of a list arriving, say).
#include "platform/display.h"

namespace core {

class ProgressBar {
 public:
  // Centred on (x, y), `width` across.
  ProgressBar(double x, double y, double width);
  platform::DisplayObject View() const { return view_; }
  // The share done, from 0 to 1 (clamped).
  void Set(double share);
  double Share() const { return share_; }

 private:
  platform::DisplayObject view_, fill_;
  double share_ = 0;
};

}  // namespace core
