/*
 * Draws a translucent white rectangle that swallows touches and taps, with an animated sprite over
 * its middle, as one group for the caller to place and remove.
 */
#include "core/toolkit/loading_cover.h"

#include <memory>

#include "platform/loop.h"

namespace core {

platform::DisplayObject LoadingCover(double left, double top, double width, double height) {
  platform::DisplayObject cover = platform::NewGroup();
  platform::DisplayObject ground = platform::NewRect(left + width / 2, top + height / 2, width, height);
  ground.SetFill(platform::colors::kWhite).SetAlpha(0.8);
  ground.OnTouch([](const platform::TouchEvent&) { return true; });
  ground.OnTap([](const platform::TouchEvent&) { return true; });
  cover.Insert(ground);
  // Static, so the sheet is made on the first call and shared by later covers.
  static const std::shared_ptr<platform::ImageSheet> sheet =
      platform::ImageSheet::Grid("Images/loadingAnim.png", 100, 100, kLoadingFrames);
  platform::DisplayObject sprite = platform::NewSprite(sheet, 100, 100);
  sprite.SetPosition(left + width / 2, top + height / 2);
  cover.Insert(sprite);
  // A step lasts 1200 / 10 = 120 ms. Frames count from 1: 3 gives 4, and 10 % 10 + 1 wraps to 1.
  platform::After(
      cover.guard(), kLoadingCycleMs / kLoadingFrames,
      [sprite]() mutable { sprite.SetFrame(sprite.Frame() % kLoadingFrames + 1); }, 0);
  return cover;
}

}  // namespace core
