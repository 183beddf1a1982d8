#include "core/toolkit/progress_bar.h"

#include <algorithm>

#include "core/toolkit/theme.h"

namespace core {

namespace {
constexpr double kHeight = 14;
}

ProgressBar::ProgressBar(double x, double y, double width) {
  view_ = platform::NewGroup();
  platform::DisplayObject track = platform::NewRoundedRect(0, 0, width, kHeight, kHeight / 2);
  track.SetFill(theme::kBand).SetStroke(theme::kFrame, 1);
  view_.Insert(track);
  fill_ = platform::NewRoundedRect(-width / 2, 0, width, kHeight, kHeight / 2);
  fill_.SetAnchor(0, 0.5).SetFill(theme::kAccent);
  fill_.SetScale(0, 1);
  view_.Insert(fill_);
  view_.SetPosition(x, y);
}

void ProgressBar::Set(double share) {
  share_ = std::clamp(share, 0.0, 1.0);
  fill_.SetScale(std::max(share_, 0.0001), 1);
}

}  // namespace core
