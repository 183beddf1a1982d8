// Short notices at the bottom of the canvas. One shows at a time; a new one
// replaces it. The wait before the fade is the platform's own timer, so a
// notice on show never holds up a driver waiting for quiet.
#include <algorithm>

#include "platform/device.h"
#include "platform/loop_internal.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace platform {
namespace {

constexpr double kMaxTextWidth = 700;
constexpr double kPadX = 24, kPadY = 14;
constexpr double kBottomGap = 60;
constexpr double kFadeMs = 300;

DisplayObject& Current() {
  static auto* toast = new DisplayObject;
  return *toast;
}

}  // namespace

void ShowToast(const std::string& text, double ms) {
  Current().Remove();
  TextOptions options{.text = text, .font = "Arial", .size = 18, .align = Align::Center, .color = colors::kWhite};
  Point size = MeasureText(options);
  if (size.x > kMaxTextWidth) {
    options.width = kMaxTextWidth;
    size = MeasureText(options);
  }
  double w = size.x + 2 * kPadX, h = size.y + 2 * kPadY;
  DisplayObject toast = NewGroup();
  toast.SetName("toast");
  DisplayObject box = NewRoundedRect(0, 0, w, h, std::min(h / 2, 18.0));
  box.SetFill(Color::Rgb(33, 33, 36, 235));
  toast.Insert(box);
  options.x = 0;
  options.y = 0;
  toast.Insert(NewText(options));
  toast.SetPosition(kCanvasWidth / 2, kCanvasHeight - kBottomGap - h / 2);
  StageRoot().Insert(toast);
  toast.ToFront();
  Current() = toast;
  internal::Housekeeping(
      toast.guard(), std::max(0.0, ms),
      [toast] {
        TransitionTo(toast, {.alpha = 0, .time = kFadeMs, .onComplete = [toast] {
                               DisplayObject gone = toast;
                               gone.Remove();
                             }});
      },
      1);
}

}  // namespace platform
