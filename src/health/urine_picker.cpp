// The urine colour chart over the output screen: eight colours from pale to
// dark. The one picked goes back to the screen beneath as its number on the
// chart (2 to 9) in ReturnVariable; closing without a pick leaves it "".
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "health/urine_chart.h"
#include "platform/scene.h"

namespace health {
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The window beside the bag, and where its swatches start within it: the
// swatches stand where the output screen's tests and hands expect them.
// Each swatch is a finger's height.
constexpr core::OverlayWindow kWindow{.left = 550, .top = 164, .width = 420, .height = 490};
constexpr double kSwatchesTop = kWindow.top + 78, kSwatchWidth = 340, kSwatchHeight = 44;

class UrinePicker final : public core::OverlayScreen {
 public:
  UrinePicker()
      : OverlayScreen({.title = "Urine Colour Chart",
                       .window = kWindow,
                       .closeEffect = platform::Effect::SlideRight,
                       .closeMs = 400}) {}

 private:
  void DrawStill() override {
    DisplayObject body = Body();
    for (size_t i = 1; i < UrineColours.size(); ++i) {
      DisplayObject swatch =
          platform::NewRect(kWindow.CentreX(), kSwatchesTop + kSwatchHeight * (static_cast<double>(i) - 0.5),
                            kSwatchWidth, kSwatchHeight);
      swatch.SetFill(UrineColours[i].Color());
      swatch.SetName("swatch" + std::to_string(i));
      int number = static_cast<int>(i) + 1;
      swatch.OnTouch([this, number](const TouchEvent& e) {
        if (e.phase != TouchPhase::Ended || !MayClose()) return true;
        core::State().ReturnVariable = std::to_string(number);
        Close();
        return true;
      });
      body.Insert(swatch);
    }
    double y = kSwatchesTop + kSwatchHeight * static_cast<double>(UrineColours.size() - 1) + 16;
    for (const char* line : {"Top: well hydrated", "Foot: dehydrated, offer fluids and tell the nurse"}) {
      DisplayObject text =
          platform::NewText({.text = line, .font = "Arial", .size = 14, .color = core::theme::kSoftInk});
      text.SetAnchor(0, 0.5).SetPosition(kWindow.CentreX() - kSwatchWidth / 2, y);
      body.Insert(text);
      y += 20;
    }
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<UrinePicker> registrar("urinePickerOverlay");

}  // namespace
}  // namespace health
