// A homely remedy named from the chart: a remedy that the home keeps in its
// own stock and gives as agreed with the GP, without a prescription of the
// resident's own to show.
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "medication/medication_sheet.h"
#include "platform/scene.h"

namespace medication {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kWidth = 520, kHeight = 360;
constexpr double kLeft = 512 - kWidth / 2, kTop = 384 - kHeight / 2;

class HomelyRemedyView final : public OverlayScreen {
 public:
  HomelyRemedyView()
      : OverlayScreen({.title = "Homely Remedy",
                       .window = {.left = kLeft, .top = kTop, .width = kWidth, .height = kHeight},
                       .closeMs = 400}) {}

 private:
  void DrawStill() override {
    const Params& params = Parameters();
    DisplayObject name = platform::NewText({.text = platform::Field(params, "MedicineName").Text(),
                                            .width = kWidth - 60,
                                            .font = "Arial-Bold",
                                            .size = 18,
                                            .color = theme::kNavy});
    name.SetAnchor(0, 0).SetPosition(kLeft + 30, kTop + 100);
    Body().Insert(name);
    DisplayObject text = platform::NewText({.text = platform::Field(params, "Prescription").Text(),
                                            .width = kWidth - 60,
                                            .font = "Arial",
                                            .size = 16,
                                            .color = theme::kInk});
    text.SetAnchor(0, 0).SetPosition(kLeft + 30, kTop + 110 + name.Height());
    Body().Insert(text);
  }
};

platform::SceneRegistrar<HomelyRemedyView> registrar("homelyRemedyView");

}  // namespace
}  // namespace medication
