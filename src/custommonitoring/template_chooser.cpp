// The first step of a new custom monitoring type: the type it starts from.
// "Continue..." leaves RecordsChanged 2 and newIndex the chosen type (-1
// for none); the close icon leaves RecordsChanged 0.
#include <memory>
#include <string>

#include "core/overlay_screen.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

using namespace core;

constexpr OverlayWindow kWindow{.left = 212, .top = 204, .width = 600, .height = 330};
constexpr const char* kDropDown = "txtTemplate";

class TemplateChooser final : public OverlayScreen {
 public:
  TemplateChooser()
      : OverlayScreen({.title = "New Custom Monitoring...",
                       .window = kWindow,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  // Presets the answer to nothing chosen, so that a value left in the shared state by an earlier
  // visit cannot pass for this one's.
  void Opening(const platform::Params&) override {
    auto& s = State();
    s.newIndex = -1;
    s.RecordsChanged = 0;
  }

  void DrawStill() override {
    OverlayWindow in = Inside();
    Body().Insert(WideButton({.text = "Continue...",
                              .listener = OnRelease([this] { Continue(); }),
                              .x = in.CentreX(),
                              .y = in.Bottom() - 45}));
  }

  // The list is asked for only in the Did phase, and asked_ keeps a repeated one from fetching
  // again and drawing a second drop-down.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetCustomMonitoringList", {}, [this](const Rows& rows) { DrawChoice(rows); });
  }

  void DrawChoice(const Rows& rows) {
    // Cleared before the drop-down is built and again in Left, so that a choice under this name
    // does not carry over between visits.
    ClearListValue(kDropDown);
    ChoiceList list;
    for (const Row& row : rows)
      if (!row[1].empty()) list.push_back({platform::Value(row[1]), platform::Value(row[2])});
    OverlayWindow in = Inside();
    platform::DisplayObject label = platform::NewText(
        {.text = "Select a Monitoring Type as Template:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(in.left + 30, in.top + 40);
    Body().Insert(label);
    drop_ = NewDropDown({.field = {.width = in.width - 60, .height = 40},
                         .list = list,
                         .useFirstItem = true,
                         .listTitle = "Select a Monitoring Type as Template:"});
    drop_->View().SetPosition(in.CentreX(), in.top + 95);
    Body().Insert(drop_->View());
  }

  // The close icon: nothing chosen.
  void Closing() override { State().RecordsChanged = 0; }

  // A touch during a network call is ignored. The choice is -1 while drop_ is still null because
  // the list has not arrived, and also when the value is not a number; a chosen "12" leaves
  // newIndex 12.
  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    double chosen = drop_ ? drop_->value.NumberOr(-1) : -1;
    State().newIndex = chosen;
    // HideOverlay names no overlay, so when this one is not the current one it closes itself
    // instead, and RecordsChanged does not become 2 here.
    if (platform::CurrentOverlay() != this) return Close();
    // Set before the hide starts, so that code run by the hiding finds newIndex and this mark
    // together.
    State().RecordsChanged = 2;
    platform::HideOverlay(platform::Effect::SlideLeft, 400);
    State().OverlayShow = false;
  }

  void Left() override { ClearListValue(kDropDown); }

  bool asked_ = false;
  std::shared_ptr<DropDownObject> drop_;
};

platform::SceneRegistrar<TemplateChooser> registrar("customMonitoringTemplate");

}  // namespace
}  // namespace custommonitoring
