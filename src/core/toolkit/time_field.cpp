#include "core/toolkit/time_field.h"

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/theme.h"
#include "platform/widget_picker.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kBoxHeight = 30;

bool RequestRunning() { return core::State().NetworkCallOn.Truthy(); }

}  // namespace

std::string TimeNow() { return core::NowTimeText().substr(0, 5); }

std::string DownToFive(const std::string& hhmm) {
  if (hhmm.size() != 5 || hhmm[2] != ':' || hhmm[4] < '0' || hhmm[4] > '9') return hhmm;
  std::string rounded = hhmm;
  rounded[4] = hhmm[4] < '5' ? '0' : '5';
  return rounded;
}

void TimeField::Make(DisplayObject parent, TimeFieldOptions options) {
  options_ = std::move(options);
  parent_ = parent;
  time_ = options_.check ? DownToFive(TimeNow()) : TimeNow();
  DisplayObject caption = platform::NewText({.text = options_.caption, .font = "Arial-Bold", .size = 16});
  caption.SetAnchor(1, 0.5).SetPosition(options_.left - 8, options_.y);
  parent.Insert(caption);
  DisplayObject box = platform::NewRect(options_.left + options_.width / 2, options_.y, options_.width, kBoxHeight);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  box.SetName("timeField");
  box.SetTouchSize(theme::kTouchTarget);
  box.OnTouch([this](const TouchEvent& e) {
    TouchPhase opens = options_.opensOnRelease ? TouchPhase::Ended : TouchPhase::Began;
    if (e.phase != opens || RequestRunning()) return true;
    if (options_.mayOpen && !options_.mayOpen()) return true;
    if (options_.toggles && PickerOpen()) {
      ClosePicker();
      return true;
    }
    OpenPicker();
    return true;
  });
  parent.Insert(box);
  SetText(time_);
}

void TimeField::SetText(const std::string& hhmm) {
  time_ = hhmm;
  label_.Remove();
  std::string shown = options_.padded ? "  " + hhmm + "  " : hhmm;
  label_ = platform::NewText({.text = shown, .size = 18, .align = platform::Align::Center});
  label_.SetPosition(options_.left + options_.width / 2, options_.y);
  parent_.Insert(label_);
}

void TimeField::OpenPicker() {
  ClosePicker();
  picker_ = platform::NewGroup();
  (options_.pickerParent.Exists() ? options_.pickerParent : parent_).Insert(picker_);
  if (!options_.toggles) picker_.Insert(core::FadeScreen());
  // The picker and its buttons live in the panel; reading the wheel before
  // the panel goes is what "OK" does.
  auto panel = std::make_shared<core::PickerPanel>();
  *panel = core::TimePicker({.x = 512,
                             .y = 360,
                             .ref = "Time",
                             .listener =
                                 [this, panel](const core::PickerPress& press) {
                                   if (press.event.phase != TouchPhase::Ended) return;
                                   if (options_.mayAnswer && !options_.mayAnswer()) return;
                                   if (press.id == "DPOKTime") {
                                     std::string picked = core::PickerTimeText(panel->wheel);
                                     bool picks = core::IsTime(picked);
                                     if (picks || !options_.check) ClosePicker();
                                     if (picks) {
                                       SetText(picked);
                                     } else {
                                       ShowSimpleAlert("Time Not Selected", "Please check that you time is selected.");
                                     }
                                     return;
                                   }
                                   ClosePicker();
                                 }},
                            options_.check ? time_ : "");
  if (options_.check) {
    // "OK" alone, in the middle: the panel's buttons are its second and
    // third members.
    panel->group.Child(2).Remove();
    DisplayObject ok = panel->group.Child(1);
    ok.SetPosition(ok.X() + 60, ok.Y());
  }
  picker_.Insert(panel->group);
}

void TimeField::ClosePicker() { picker_.Remove(); }

}  // namespace core
