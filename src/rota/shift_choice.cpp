/*
 * Builds the shift box and its time wheel, and turns a choice in either into one shift text. The
 * lists are loaded first through ShiftListLoads, then moved into the choice, whose list box and
 * wheel both draw on that copy. A list row goes straight to Take, while the first row opens the
 * wheel, whose OK reaches Take through ChooseCustom. Take is the one way a choice or a clearing is
 * stored, shown and reported. The wheel's handle doubles as the flag that it is open, and the box
 * and ChooseCustom both ask it before acting.
 */
#include "rota/shift_choice.h"

#include "core/toolkit/keep.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"

namespace rota {
using namespace core;
namespace {

constexpr double kPanelWidth = 470, kPanelHeight = 290;

}  // namespace

// The readers hold `lists` by reference, so it must outlive the returned loads; a form passes a
// member of its own, not a local.
std::vector<PortalLoad> ShiftListLoads(ShiftLists& lists) {
  return {
      {.command = "GetPortalShifts",
       .entities = portal::Entities::Angles,
       .read =
           [&lists](const Rows& rows) {
             // Emptied before filling, so that a reply read a second time replaces the rows
             // instead of doubling them.
             lists.shifts.clear();
             for (const Row& r : rows) lists.shifts.push_back({r[1], r[2]});
           }},
      {.command = "GetPortalShiftIndicators", .entities = portal::Entities::Angles, .read = [&lists](const Rows& rows) {
         lists.indicators.clear();
         for (const Row& r : rows) lists.indicators.push_back(r[1]);
       }}};
}

// Nothing is put between the end minutes and the indicator: "07", "00", "14", "30" and "E" give
// "07:00 - 14:30E". The parts are joined as they come, with no check of their range or order.
std::string CustomShiftText(const std::string& startHour, const std::string& startMinutes, const std::string& endHour,
                            const std::string& endMinutes, const std::string& indicator) {
  return startHour + ":" + startMinutes + " - " + endHour + ":" + endMinutes + indicator;
}

const std::vector<std::string>& ShiftHours() {
  // Built on the first call and kept for the whole run, so the returned reference stays good.
  // Hours below ten get a leading zero: 9 becomes "09", 10 stays "10".
  static const std::vector<std::string> hours = [] {
    std::vector<std::string> out;
    for (int h = 1; h <= 24; ++h) out.push_back((h < 10 ? "0" : "") + std::to_string(h));
    return out;
  }();
  return hours;
}

const std::vector<std::string>& ShiftMinutes() {
  static const std::vector<std::string> minutes = [] {
    std::vector<std::string> out;
    for (int m = 0; m < 60; m += 5) out.push_back((m < 10 ? "0" : "") + std::to_string(m));
    return out;
  }();
  return minutes;
}

// The arguments are moved into the members, so the body must read options_ and lists_, not the
// emptied parameters. The box's callbacks capture `this`, which is why the choice cannot be
// copied.
ShiftChoice::ShiftChoice(platform::Guard owner, ShiftLists lists, ShiftChoiceOptions options)
    : owner_(std::move(owner)), lists_(std::move(lists)), options_(std::move(options)) {
  box_ =
      std::make_unique<ComboDropList>(owner_, ComboDropListOptions{.parent = options_.parent,
                                                                   .left = options_.left,
                                                                   .y = options_.y,
                                                                   .width = options_.width,
                                                                   .opensOn = options_.opensOn,
                                                                   .header = options_.listHeader,
                                                                   .mayOpen =
                                                                       [this] {
                                                                         // This touch is spent on closing the wheel:
                                                                         // returning false keeps the list shut, and the
                                                                         // form's own mayOpen is not asked.
                                                                         if (WheelOpen()) {
                                                                           CloseWheel();
                                                                           return false;
                                                                         }
                                                                         return !options_.mayOpen || options_.mayOpen();
                                                                       },
                                                                   .chosen =
                                                                       [this](size_t i) {
                                                                         // The index is the row's place in lists_.shifts,
                                                                         // since the names are set from it in the same order.
                                                                         // With four rows, 0 opens the wheel, 2 takes the
                                                                         // third row's value and 4 would be ignored.
                                                                         if (i == 0)
                                                                           OpenWheel();
                                                                         else if (i < lists_.shifts.size())
                                                                           Take(lists_.shifts[i].shiftValue);
                                                                       }});
  std::vector<std::string> names;
  for (const ShiftRow& r : lists_.shifts) names.push_back(r.shiftValue);
  box_->SetNames(std::move(names));
  // Set without Take, so `changed` is not called for the shift the form itself supplied.
  if (!options_.initial.empty()) {
    text_ = options_.initial;
    box_->Show(text_);
  }
}

// The box and the wheel's OK button call back into this object, so both are taken off the screen
// before it goes.
ShiftChoice::~ShiftChoice() {
  CloseWheel();
  if (box_) box_->Remove();
}

// `changed` comes last, so a form that reads Text() inside it already gets the new value.
void ShiftChoice::Take(const std::string& text) {
  text_ = text;
  box_->Show(text);
  if (options_.changed) options_.changed(text_);
}

void ShiftChoice::Clear() {
  CloseWheel();
  // Goes through Take, so `changed` is told of the clearing with "".
  Take("");
}

void ShiftChoice::CloseWheel() {
  wheel_.Remove();
  // WheelOpen() reads this handle; left in place, it could go on standing for a panel that has
  // been removed.
  wheel_ = {};
  picker_ = {};
}

// Closes an earlier panel first, so there is at most one, and opens nothing once the parent has
// gone.
void ShiftChoice::OpenWheel() {
  CloseWheel();
  if (!options_.parent.Exists()) return;
  double x = options_.wheelX, y = options_.wheelY;
  wheel_ = platform::NewGroup();
  options_.parent.Insert(wheel_);
  // The rectangle is placed by its centre, 30 below the wheel's, which leaves room for the button
  // underneath: with y at 360 the panel runs from 245 to 535.
  platform::DisplayObject frame = platform::NewRect(x, y + 30, kPanelWidth, kPanelHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kNavy, 2);
  // The panel keeps the touches that miss the wheel and its button.
  frame.OnTouch([](const platform::TouchEvent&) { return true; });
  frame.OnTap([](const platform::TouchEvent&) { return true; });
  wheel_.Insert(frame);
  std::vector<std::string> indicators = lists_.indicators;
  // ChooseCustom reads the values by place, so a change in the order or number of columns must be
  // matched there. The widths add up to 420, inside the panel's 470.
  picker_ = NewWheel({.x = x,
                      .y = y,
                      .columns = {{.labels = ShiftHours(), .width = 70},
                                  {.labels = ShiftMinutes(), .width = 70},
                                  {.labels = {"-"}, .width = 40},
                                  {.labels = ShiftHours(), .width = 70},
                                  {.labels = ShiftMinutes(), .width = 70},
                                  {.labels = indicators, .width = 100}}});
  wheel_.Insert(picker_.View());
  auto ok = NewStandardButton({.x = x,
                               .y = y + 140,
                               .width = 140,
                               .height = 46,
                               .onClickListener = [this](const platform::TouchEvent&) { ChooseCustom(); },
                               .label = "OK"});
  wheel_.Insert(ok->View());
  // `ok` is a local pointer; tying it to the group keeps the button alive after this method
  // returns, for as long as the panel needs it.
  KeepAliveWith(wheel_, ok);
}

void ShiftChoice::ChooseCustom() {
  // When mayChoose refuses, the wheel stays open with its values, so OK can be pressed again
  // later.
  if (!WheelOpen() || (options_.mayChoose && !options_.mayChoose())) return;
  std::vector<platform::PickerValue> v = picker_.Values();
  if (v.size() < 6) return;
  // Place 2 is the fixed "-" column and is skipped, as CustomShiftText writes its own dash. The
  // text is composed before CloseWheel drops the picker.
  std::string text = CustomShiftText(v[0].value, v[1].value, v[3].value, v[4].value, v[5].value);
  CloseWheel();
  Take(text);
}

}  // namespace rota
