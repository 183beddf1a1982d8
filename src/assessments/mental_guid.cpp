// The mental capacity guidelines as one tall picture in a scrolling window,
// opened from the consent screen's capacity question.
#include "core/overlay_screen.h"
#include "platform/image_part.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using platform::DisplayObject;

constexpr core::OverlayWindow kWindow{.left = 20, .top = 59, .width = 984, .height = 650};

class Guidelines final : public core::OverlayScreen {
 public:
  Guidelines()
      : OverlayScreen({.title = "Mental Capacity Guidelines", .window = kWindow, .scrolls = true, .closeMs = 400}) {}

 private:
  void DrawStill() override {
    // The tall page in strips, so that only the strips in view are drawn.
    constexpr double kPageW = 960, kPageH = 2300, kStrip = 575;
    double centre = ScrollBounds().width / 2;
    for (double y = 0; y < kPageH; y += kStrip) {
      DisplayObject strip = platform::NewImagePart("Images/MentalCapacityGuidelines.png", kPageW, kPageH, 0, y, kPageW,
                                                   kStrip, kPageW, kStrip);
      strip.SetPosition(centre, y + kStrip / 2);
      Body().Insert(strip);
    }
    Ready();
  }
};

platform::SceneRegistrar<Guidelines> registrar("mentalGuid");

}  // namespace
}  // namespace assessments
