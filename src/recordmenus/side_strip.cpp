/*
 * Holds a sideways scroll view with fading edges and arrows, and tells a press on its content from
 * a drag. Scroll events set `scrolling_` and clear it after a short quiet time, while AfterQuiet
 * delays a button's action and reads that flag when the wait ends. The content's x runs from 0
 * down to `leftmost_`, the range that ShowEdges and Page work from.
 */
#include "recordmenus/side_strip.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace recordmenus {
namespace {

constexpr double kQuietAfterDragMs = 100;
constexpr double kButtonWaitMs = 200;
constexpr double kRightRoom = 90;
// The edge signs: a fade into the page's ground over the strip's edge, and
// an arrow over the middle of the buttons' rows that scrolls a page on.
constexpr double kFadeWidth = 72, kArrowSize = 52, kArrowInset = 10, kArrowY = 270, kPage = 600;
constexpr int kFadeSteps = 12;

}  // namespace

SideStrip::SideStrip(const platform::Guard& owner, SideStripOptions options)
    : owner_(owner), threshold_(options.moveThreshold) {
  view_ = platform::NewGroup();
  // Content moves left, so its far end is negative. A strip that fits the canvas with its right
  // room gives 0, and at rest neither edge sign shows.
  leftmost_ = std::min(0.0, platform::kCanvasWidth - options.contentWidth - kRightRoom);
  scroll_ = platform::ScrollView({.left = 0,
                                  .top = options.top,
                                  .width = platform::kCanvasWidth,
                                  .height = platform::kCanvasHeight - options.top,
                                  .scrollWidth = options.contentWidth,
                                  .verticalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .rightPadding = kRightRoom,
                                  .onScroll = [this](const platform::ScrollEvent& e) { OnScroll(e); },
                                  .onMoved = [this](const platform::Point& at) { ShowEdges(at.x); }});
  view_.Insert(scroll_.View());
  leftSign_ = EdgeSign(false);
  rightSign_ = EdgeSign(true);
  leftSign_.SetY(options.top);
  rightSign_.SetY(options.top);
  view_.Insert(leftSign_);
  view_.Insert(rightSign_);
  ShowEdges(0);
}

platform::DisplayObject SideStrip::EdgeSign(bool right) {
  platform::DisplayObject sign = platform::NewGroup();
  double height = platform::kCanvasHeight - scroll_.View().Y();
  // The fade lets touches through, so that a drag may begin on it.
  for (int i = 0; i < kFadeSteps; ++i) {
    // Each band is 6 wide, drawn 0.5 wider so that neighbours overlap; opacity falls from 0.92 at
    // the edge to about 0.08 at the twelfth.
    double step = kFadeWidth / kFadeSteps, fromEdge = step * (i + 0.5);
    double x = right ? platform::kCanvasWidth - fromEdge : fromEdge;
    platform::DisplayObject band = platform::NewRect(x, height / 2, step + 0.5, height);
    band.SetFill(core::theme::kPage.WithAlpha(0.92f * (1.0f - static_cast<float>(i) / kFadeSteps)));
    sign.Insert(band);
  }
  platform::DisplayObject arrow =
      platform::NewImage(right ? "Images/rightArrow.png" : "Images/leftArrow.png", kArrowSize, kArrowSize);
  double inset = kArrowInset + kArrowSize / 2;
  arrow.SetPosition(right ? platform::kCanvasWidth - inset : inset, kArrowY);
  arrow.SetName(right ? "moreRight" : "moreLeft");
  arrow.OnTouch([this, right](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) Page(right ? 1 : -1);
    return true;
  });
  sign.Insert(arrow);
  return sign;
}

void SideStrip::ShowEdges(double x) {
  // The scroll view receives its onMoved callback before the signs exist, so a call that early
  // must do nothing.
  if (!leftSign_ || !rightSign_) return;
  leftSign_.SetVisible(x < -1);
  rightSign_.SetVisible(x > leftmost_ + 1);
}

void SideStrip::Page(int direction) {
  // Going right lowers x: from -300 a page right aims at -900, or stops at `leftmost_`. The clamp
  // needs `leftmost_` to be at most 0, which the constructor's min ensures.
  double x = scroll_.ContentPosition().x - direction * kPage;
  scroll_.ScrollToPosition({.x = std::clamp(x, leftmost_, 0.0)});
}

void SideStrip::OnScroll(const platform::ScrollEvent& e) {
  switch (e.phase) {
    case platform::ScrollPhase::Began:
      noted_ = e.position.x;
      break;
    case platform::ScrollPhase::Moved:
      // Distance is measured from the last noted point, not the last event, so slow drags add up:
      // with a threshold of 4, two steps of 3 count at the second.
      if (std::fabs(e.position.x - noted_) > threshold_) {
        scrolling_ = true;
        noted_ = e.position.x;
        // Otherwise the timer of an earlier drag could clear the flag in the middle of this one.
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
  // One wait is held at a time, so a second press within it replaces the first.
  platform::Cancel(wait_);
  wait_ = platform::After(owner_, kButtonWaitMs, [this, action = std::move(action)] {
    if (!scrolling_) action();
  });
}

}  // namespace recordmenus
