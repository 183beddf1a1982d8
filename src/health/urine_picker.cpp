// The urine colour chart over the output screen: eight colours from pale to
// dark. The one picked goes back to the screen beneath as its number on the
// chart (2 to 9) in ReturnVariable; closing without a pick leaves it "".
#include "core/screen.h"
#include "core/state/session.h"
#include "health/urine_chart.h"
#include "platform/scene.h"

namespace health {
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The panel's centre, and where its swatches start within it.
constexpr double kPanelX = 760, kPanelY = 384, kPanelWidth = 420, kPanelHeight = 440;
constexpr double kSwatchesTop = kPanelY - kPanelHeight / 2 + 78, kSwatchWidth = 340, kSwatchHeight = 38;
constexpr double kSlideOutMs = 400;

void Close() { platform::HideOverlay(platform::Effect::SlideRight, kSlideOutMs); }

class UrinePicker final : public core::Screen {
  void Create(const core::Params&) override {
    DisplayObject panel = platform::NewImage("Images/UrinePickerScreen.png", kPanelWidth, kPanelHeight);
    panel.SetPosition(kPanelX, kPanelY);
    View().Insert(panel);
    for (size_t i = 1; i < UrineColours.size(); ++i) {
      DisplayObject swatch = platform::NewRect(kPanelX, kSwatchesTop + kSwatchHeight * (static_cast<double>(i) - 0.5),
                                               kSwatchWidth, kSwatchHeight);
      swatch.SetFill(UrineColours[i].Color());
      swatch.SetName("swatch" + std::to_string(i));
      int number = static_cast<int>(i) + 1;
      swatch.OnTouch([number](const TouchEvent& e) {
        if (e.phase != TouchPhase::Ended || core::State().NetworkCallOn.Truthy()) return true;
        core::State().ReturnVariable = std::to_string(number);
        Close();
        return true;
      });
      View().Insert(swatch);
    }
    DisplayObject close = platform::NewImage("Images/closeWindow.png");
    close.SetPosition(kPanelX + kPanelWidth / 2 - 30, kPanelY - kPanelHeight / 2 + 29);
    close.OnTouch([](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && !core::State().NetworkCallOn.Truthy()) Close();
      return true;
    });
    View().Insert(close);
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<UrinePicker> registrar("urinePickerOverlay");

}  // namespace
}  // namespace health
