// A homely remedy named from the chart: a remedy that the home keeps in its
// own stock and gives as agreed with the GP, without a prescription of the
// resident's own to show.
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "medication/medication_sheet.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kWidth = 520, kHeight = 360;
constexpr double kLeft = 512 - kWidth / 2, kTop = 384 - kHeight / 2;

class HomelyRemedyView final : public Screen {
  void Create(const Params& params) override {
    DisplayObject window = platform::NewImage("Images/smallWindows.png", kWidth, kHeight);
    window.SetPosition(512, 384);
    window.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(window);
    View().Insert(TitleText("Homely Remedy", kLeft + 24, kTop + 40, kWidth - 100));
    View().Insert(StandardImage(
        {.name = "closeWindow.png", .x = kLeft + kWidth - 38, .y = kTop + 40, .listener = OnRelease([] {
                                                                                if (State().NetworkCallOn.Truthy())
                                                                                  return;
                                                                                platform::HideOverlay(
                                                                                    platform::Effect::Fade, 400);
                                                                              })}));
    DisplayObject name = platform::NewText({.text = platform::Field(params, "MedicineName").Text(),
                                            .width = kWidth - 60,
                                            .font = "Arial-Bold",
                                            .size = 18,
                                            .color = theme::kDarkRed});
    name.SetAnchor(0, 0).SetPosition(kLeft + 30, kTop + 110);
    View().Insert(name);
    DisplayObject text = platform::NewText({.text = platform::Field(params, "Prescription").Text(),
                                            .width = kWidth - 60,
                                            .font = "Arial",
                                            .size = 16,
                                            .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(kLeft + 30, kTop + 120 + name.Height());
    View().Insert(text);
  }
};

platform::SceneRegistrar<HomelyRemedyView> registrar("homelyRemedyView");

}  // namespace
}  // namespace medication
