#include "recordmenus/side_strip.h"

#include <cmath>

#include "platform/stage.h"

namespace recordmenus {
namespace {

constexpr double kQuietAfterDragMs = 100;
constexpr double kButtonWaitMs = 200;

}  // namespace

SideStrip::SideStrip(const platform::Guard& owner, SideStripOptions options)
    : owner_(owner), threshold_(options.moveThreshold) {
  scroll_ = platform::ScrollView({.left = 0,
                                  .top = options.top,
                                  .width = platform::kCanvasWidth,
                                  .height = platform::kCanvasHeight - options.top,
                                  .scrollWidth = options.contentWidth,
                                  .verticalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .rightPadding = 90,
                                  .onScroll = [this](const platform::ScrollEvent& e) { OnScroll(e); }});
}

void SideStrip::OnScroll(const platform::ScrollEvent& e) {
  switch (e.phase) {
    case platform::ScrollPhase::Began:
      noted_ = e.position.x;
      break;
    case platform::ScrollPhase::Moved:
      if (std::fabs(e.position.x - noted_) > threshold_) {
        scrolling_ = true;
        noted_ = e.position.x;
        platform::Cancel(quiet_);
      }
      break;
    case platform::ScrollPhase::Ended:
      platform::Cancel(quiet_);
      quiet_ = platform::After(owner_, kQuietAfterDragMs, [this] { scrolling_ = false; });
      break;
    case platform::ScrollPhase::LimitReached:
      break;
  }
}

void SideStrip::AfterQuiet(std::function<void()> action) {
  platform::Cancel(wait_);
  wait_ = platform::After(owner_, kButtonWaitMs, [this, action = std::move(action)] {
    if (!scrolling_) action();
  });
}

}  // namespace recordmenus
