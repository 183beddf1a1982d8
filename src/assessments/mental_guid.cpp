// The mental capacity guidelines as one tall picture in a scrolling frame,
// opened from the consent screen's capacity question.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/image_part.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using platform::DisplayObject;

constexpr double kWidth = 983, kHeight = 515, kLeft = (1024 - kWidth) / 2, kTop = (768 - kHeight) / 2;
// The frame's border, red as the guidelines' own heading.
constexpr platform::Color kBorderRed = core::theme::kWarning;

class Guidelines final : public core::Screen {
  void Create(const platform::Params&) override {
    DisplayObject frame = platform::NewRect(512, 384, kWidth, kHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(kBorderRed, 3);
    View().Insert(frame);
    page_ = platform::ScrollView(
        {.left = kLeft, .top = kTop, .width = kWidth, .height = kHeight, .horizontalScrollDisabled = true});
    View().Insert(page_.View());
    // The tall page in strips, so that only the strips in view are drawn.
    constexpr double kPageW = 960, kPageH = 2300, kStrip = 575;
    for (double y = 0; y < kPageH; y += kStrip) {
      DisplayObject strip = platform::NewImagePart("Images/MentalCapacityGuidelines.png", kPageW, kPageH, 0, y, kPageW,
                                                   kStrip, kPageW, kStrip);
      strip.SetPosition(512 - kLeft, y + kStrip / 2);
      page_.Content().Insert(strip);
    }
    View().Insert(core::StandardImage({.name = "closeWindow.png",
                                       .x = kLeft + kWidth - 20,
                                       .y = kTop + 20,
                                       .listener = [](const platform::TouchEvent& e) {
                                         if (e.phase == platform::TouchPhase::Began) {
                                           platform::HideOverlay(platform::Effect::Fade, 400);
                                           core::State().OverlayShow = false;
                                         }
                                         return true;
                                       }}));
    Ready();
  }

  platform::ScrollView page_;
};

platform::SceneRegistrar<Guidelines> registrar("mentalGuid");

}  // namespace
}  // namespace assessments
