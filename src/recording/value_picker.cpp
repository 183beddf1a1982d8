/*
 * Shows a wheel panel over a cover and hands the chosen texts to the caller. Open builds both into
 * one group, and Close removes that group, so closing takes everything away at once. Presses act
 * on touch down, so HoldTouch takes over the rest of the touch before the panel goes.
 */
#include "recording/value_picker.h"

#include <memory>

#include "core/toolkit/cover.h"
#include "core/toolkit/picker_panels.h"
#include "platform/stage.h"
#include "platform/widget_picker.h"
#include "recording/wording.h"

namespace recording {

namespace {

// The buttons act as the finger comes down and the panel goes with it: the
// rest of that touch must not reach what lies beneath.
void HoldTouch(int touch) {
  // Covers the whole stage and stands outside the picker's group, so Close does not take it away;
  // it removes itself when the touch ends or is cancelled.
  platform::DisplayObject shield = platform::NewRect(512, 384, 1024, 768);
  shield.SetFill(platform::Color::Clear()).SetHitTestable(true);
  shield.OnTouch([shield](const platform::TouchEvent& e) mutable {
    if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) shield.Remove();
    return true;
  });
  platform::SetFocus(shield, touch);
}

}  // namespace

std::vector<std::string> NumberColumn(int from, int to) {
  std::vector<std::string> labels;
  // Both ends are included, so 0 to 9 gives ten rows. With from above to the column is empty,
  // which the picker treats as unused.
  for (int n = from; n <= to; ++n) labels.push_back(std::to_string(n));
  return labels;
}

void ValuePicker::Open(platform::DisplayObject parent, ValuePickerOptions options) {
  Close();
  group_ = platform::NewGroup();
  parent.Insert(group_);
  group_.Insert(core::FadeScreen());
  // The listener needs the wheel, which exists only after the call that takes the listener; the
  // shared pointer lets it reach the panel filled in afterwards.
  auto panel = std::make_shared<core::PickerPanel>();
  auto columns = options.columns;
  *panel = core::StandardPickerWheel(
      {.x = 512,
       .y = 340,
       .ref = "Value",
       .listener =
           [this, panel, columns, onPicked = std::move(options.onPicked)](const core::PickerPress& press) {
             if (press.event.phase != platform::TouchPhase::Began) return;
             // Every press other than OK counts as a cancel.
             if (press.id != "DPOKValue") {
               HoldTouch(press.event.id);
               return Close();
             }
             std::vector<std::string> values;
             std::vector<platform::PickerValue> shown = panel->wheel.Values();
             for (size_t c = 0; c < columns.size(); ++c) {
               // The wheel may report fewer values than there are columns; a missing one reads as
               // "". In a used column that stops the whole pick, so the caller never gets a
               // partial one.
               std::string value = c < shown.size() ? shown[c].value : "";
               if (!columns[c].empty() && value.empty())
                 return ShowAlert({"Values Not Selected", "Please check that your values are selected."});
               values.push_back(value);
             }
             HoldTouch(press.event.id);
             // Closed before the callback, so a callback that opens this picker again does not
             // have its new panel removed.
             Close();
             if (onPicked) onPicked(values);
           }},
      options.columns, options.starts);
  group_.Insert(panel->group);
}

void ValuePicker::Close() { group_.Remove(); }

}  // namespace recording
