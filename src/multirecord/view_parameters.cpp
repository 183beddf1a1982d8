/*
 * Takes the header, overview, separator and padding off the canvas to give a form its space; a
 * canvas 1024 wide without padding leaves 771, of which 671 lies between the tabs.
 */
#include "multirecord/view_parameters.h"

#include "platform/stage.h"

namespace multirecord {

ViewParameters ComponentViewParameters(const ComponentPadding& p) {
  constexpr double w = platform::kCanvasWidth, h = platform::kCanvasHeight;
  ViewParameters v;
  v.contentCenterX = w / 2 + (kOverviewWidth / 2) + (p.left - p.right) / 2;
  v.contentCenterY = h / 2 + kHeaderHeight / 2 - p.bottom;
  v.contentWidth = w - kOverviewWidth - kSeparatorWidth - p.left - p.right;
  v.safeContentWidth = v.contentWidth - 2 * kTabThickness;
  v.contentHeight = h - kHeaderHeight - p.bottom;
  v.safeContentHeight = v.contentHeight;
  return v;
}

}  // namespace multirecord
