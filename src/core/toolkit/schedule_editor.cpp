/*
 * Turns a schedule between stored fields, choices on screen and fields to save, and holds the
 * editor in which it is chosen. Make reads a ScheduleStart into the kind, the drop-downs' values
 * and the windows, then draws; the controls change those members, and Choice reads them back.
 * InstanceFrequency and TypeSchedule turn a choice into text fields, while StartFrom makes it a
 * start again. Choosing another kind or changing the windows rebuilds the kind area, and Place
 * then moves the shift area below it and reports the new height.
 */
#include "core/toolkit/schedule_editor.h"

#include <algorithm>
#include <cmath>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

using platform::DisplayObject;
using platform::Value;

constexpr int kDays[] = {1, 2, 3, 4, 5, 6, 7, 14, 21, 28, 30, 31, 45, 60, 90, 120, 180, 365};
constexpr double kCaptionSize = 16, kRadioGap = 40, kDropWidth = 200, kRowHeight = 34, kFieldsHeight = 56;
constexpr double kWindowListWidth = 420;
constexpr double kDefaultDays = 7, kDefaultHours = 2;

// A number as the lists write it: 7, 0.25.
std::string NumberText(double n) {
  // Whole numbers go through long long, since std::to_string of a double gives "7.000000"; the
  // bound keeps the cast within range. For the others the trailing zeros are cut, so "0.250000"
  // becomes "0.25".
  if (n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
  std::string text = std::to_string(n);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

DisplayObject Caption(const std::string& text, double x, double y, bool bold = true) {
  DisplayObject label = platform::NewText(
      {.text = text, .font = bold ? "Arial-Bold" : "Arial", .size = kCaptionSize, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

const char* const kKindCaptions[] = {"In Days", "In Hours", "By Time(s)"};
// The place in this list plus 1 is the shift's number, so "By Night Shift Only" is 2.
const char* const kShiftCaptions[] = {"By Day Shift Only", "By Night Shift Only", "For 24 Hour Period"};

}  // namespace

ChoiceList ScheduleDayList(const std::vector<int>& leaveOut, bool never) {
  ChoiceList list;
  for (int d : kDays) {
    if (std::find(leaveOut.begin(), leaveOut.end(), d) != leaveOut.end()) continue;
    list.push_back({Value(d), Value(DayValueText(d))});
  }
  if (never) list.push_back({Value(9999), Value("Never")});
  return list;
}

// Values are in hours, the parts of an hour as fractions. The loop starts at 2 because "1 Hour" is
// already in; a lastHour below 2 adds nothing.
ChoiceList ScheduleHoursList(int lastHour) {
  ChoiceList list = {{Value(0.25), Value("15 Minutes")},
                     {Value(0.5), Value("30 Minutes")},
                     {Value(0.75), Value("45 Minutes")},
                     {Value(1), Value("1 Hour")}};
  for (int h = 2; h <= lastHour; ++h) list.push_back({Value(h), Value(std::to_string(h) + " Hours")});
  return list;
}

ChoiceList PostponeList() {
  ChoiceList list = {{Value(0), Value("Cannot Postpone")}};
  for (int d = 1; d <= 7; ++d) list.push_back({Value(d), Value(DayValueText(d))});
  return list;
}

ChoiceList ThresholdList() {
  ChoiceList list = {
      {Value(0), Value("No Tolerance")}, {Value(1), Value("Miss Once")}, {Value(2), Value("Miss Twice")}};
  for (int n = 3; n <= 9; ++n) list.push_back({Value(n), Value("Miss " + std::to_string(n) + " Times")});
  return list;
}

std::string DayValueText(double days) {
  if (days > 5000) return "Never";
  return NumberText(days) + " Day" + (days > 1 && days < 400 ? "s" : "");
}

std::string HourValueText(double hours) {
  if (hours < 1) return NumberText(hours * 60) + " Minutes";
  return NumberText(hours) + " Hour" + (hours > 1 ? "s" : "");
}

// The hours field also marks the kind: above 0 it is a number of hours, below 0 it stands for time
// windows, and 0 or text that is no number means days. InstanceFrequency and TypeSchedule write
// the same marks.
ScheduleKind KindFromHours(const std::string& hours) {
  double h = Value(hours).NumberOr(0);
  if (h > 0) return ScheduleKind::Hours;
  if (h < 0) return ScheduleKind::Times;
  return ScheduleKind::Days;
}

std::string JoinWindowPairs(const std::vector<TimeWindow>& windows) {
  std::string text;
  for (const auto& w : windows) text += w.start + ";" + w.end + ";";
  return text;
}

std::vector<TimeWindow> ReadWindowPairs(const std::string& text) {
  std::vector<std::string> pieces = split(text, ";");
  std::vector<TimeWindow> windows;
  // The closing ";" adds no piece, as split drops an empty last one. Testing i + 1 leaves out a
  // start without its end, and cannot wrap round on an empty list as size() - 1 would.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) windows.push_back({pieces[i], pieces[i + 1]});
  return windows;
}

// Here the starts and the ends go into two texts, matched by position: "08:00;12:00;" and
// "09:00;13:00;".
WindowLists JoinWindowLists(const std::vector<TimeWindow>& windows) {
  WindowLists lists;
  for (const auto& w : windows) {
    lists.starts += w.start + ";";
    lists.ends += w.end + ";";
  }
  return lists;
}

// The field that the kind does not use gets a fixed mark: 14 days give "14" and "0", 2 hours give
// "1" and "2", time windows give "1" and "-1". A value not chosen becomes `empty`, which may
// itself be no value.
FrequencyFields InstanceFrequency(const ScheduleChoice& choice, std::optional<std::string> empty) {
  auto or_empty = [&](const Value& v) -> std::optional<std::string> {
    return v.IsEmpty() || v.Text().empty() ? empty : std::optional<std::string>(v.Text());
  };
  switch (choice.kind) {
    case ScheduleKind::Days:
      return {or_empty(choice.days), "0"};
    case ScheduleKind::Hours:
      return {"1", or_empty(choice.hours)};
    case ScheduleKind::Times:
      return {"1", "-1"};
  }
  return {};
}

// An unchosen value goes out as "-1" and a field of another kind as a fixed text: 2 hours without
// a threshold give "1", "2", "", "0", "-1".
TypeScheduleFields TypeSchedule(const ScheduleChoice& choice) {
  auto or_minus = [](const Value& v) { return v.IsEmpty() || v.Text().empty() ? std::string("-1") : v.Text(); };
  switch (choice.kind) {
    case ScheduleKind::Days:
      return {or_minus(choice.days), "0", "", or_minus(choice.postpone), "0"};
    case ScheduleKind::Hours:
      return {"1", or_minus(choice.hours), "", "0", or_minus(choice.threshold)};
    case ScheduleKind::Times:
      return {"1", "-1", JoinWindowPairs(choice.windows), "0", "0"};
  }
  return {};
}

// The kind is carried along because the hours cannot tell it here: a choice in days may still hold
// 2 in its hours, which KindFromHours would read as hours.
ScheduleStart StartFrom(const ScheduleChoice& choice) {
  return {.days = choice.days.Text(),
          .hours = choice.hours.Text(),
          .postpone = choice.postpone.Text(),
          .threshold = choice.threshold.Text(),
          .shift = choice.shift.Text(),
          .windows = choice.windows,
          .kind = choice.kind};
}

bool SeniorMaySave() {
  if (State().SeniorFlag.Text() == "1") return true;
  ShowSimpleAlert("Access Denied",
                  "Your account does not have the Senior permission to view this. If you believe this is an error "
                  "please contact an administrator");
  return false;
}

// The editor.

ScheduleEditor::Drop ScheduleEditor::Preset(const ChoiceList& list, const std::string& loaded, bool days) const {
  // Matches by number and not by text, so "0.50" finds the row of 0.5 and takes that row's value
  // and wording. A loaded number that the list lacks is kept as the value; 10 days off the list
  // show as "10 Days", or as nothing under OffListValue::Blank. Text that is no number gives an
  // empty Drop.
  std::optional<double> n = Value(loaded).Number();
  if (!n) return {};
  for (const auto& row : list)
    if (row.size() > 1 && row[0].Number() == n) return {row[0], row[1].Text()};
  if (options_.offList == OffListValue::Blank) return {Value(loaded), ""};
  return {Value(loaded), days ? DayValueText(*n) : HourValueText(*n)};
}

void ScheduleEditor::Make(DisplayObject parent, ScheduleStart start, ScheduleEditorOptions options) {
  options_ = std::move(options);
  start_ = std::move(start);
  parent_ = parent;
  kind_ = start_.kind.value_or(KindFromHours(start_.hours));
  windows_ = start_.windows;
  // The kind not loaded holds nothing of its own (its field is 1, 0 or -1),
  // so it begins at its default; the type level's record keeps both values.
  bool fromStart = options_.kindSwitch == KindSwitch::FromStart;
  days_ = kind_ == ScheduleKind::Days || fromStart ? Preset(options_.days, start_.days, true) : Drop{};
  if (days_.value.IsEmpty() && !fromStart) days_ = Preset(options_.days, NumberText(kDefaultDays), true);
  std::string hours = start_.hours;
  // A stored 0 or -1 is the mark of another kind and no number of hours, so the default of 2 is
  // taken.
  if (fromStart && Value(hours).NumberOr(0) <= 0) hours = NumberText(kDefaultHours);
  hours_ = kind_ == ScheduleKind::Hours || fromStart ? Preset(options_.hours, hours, false) : Drop{};
  if (hours_.value.IsEmpty() && !fromStart) hours_ = Preset(options_.hours, NumberText(kDefaultHours), false);
  postpone_ = Preset(PostponeList(), start_.postpone, true);
  threshold_ = Preset(ThresholdList(), start_.threshold, true);

  root_ = platform::NewGroup();
  root_.SetPosition(options_.left, options_.top);
  parent.Insert(root_);
  root_.Insert(Caption(options_.frequencyCaption, 0, 12));
  std::vector<std::string> kindCaptions(std::begin(kKindCaptions), std::end(kKindCaptions));
  // The listeners hold the editor by its address, so it must neither move nor go while its
  // controls can be pressed.
  kinds_.Make(root_, {.captions = kindCaptions,
                      .left = 0,
                      .centreY = 12 + kRadioGap,
                      .chosen = static_cast<size_t>(kind_) - 1,
                      .onPress = [this](size_t i) {
                        if (!MayAct()) {
                          kinds_.Light(static_cast<size_t>(kind_) - 1);
                          return;
                        }
                        ChooseKind(static_cast<ScheduleKind>(i + 1));
                      }});
  kindArea_ = platform::NewGroup();
  root_.Insert(kindArea_);
  shiftArea_ = platform::NewGroup();
  root_.Insert(shiftArea_);
  // The shift area is drawn first because DrawKindArea ends in Place, which sets its position and
  // tells onResize the height.
  DrawShift();
  DrawKindArea();
}

// Pressing the kind already chosen changes nothing, so under ResetToDefaults it does not wipe the
// entries.
void ScheduleEditor::ChooseKind(ScheduleKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  kinds_.Light(static_cast<size_t>(kind) - 1);
  switch (options_.kindSwitch) {
    case KindSwitch::ResetToDefaults:
      days_ = Preset(options_.days, NumberText(kDefaultDays), true);
      hours_ = Preset(options_.hours, NumberText(kDefaultHours), false);
      postpone_ = threshold_ = {};
      windows_.clear();
      break;
    // The drop-downs go back to what was loaded, while the windows stay as they are now.
    case KindSwitch::FromStart: {
      days_ = Preset(options_.days, start_.days, true);
      std::string hours = Value(start_.hours).NumberOr(0) <= 0 ? "2" : start_.hours;
      hours_ = Preset(options_.hours, hours, false);
      postpone_ = Preset(PostponeList(), start_.postpone, true);
      threshold_ = Preset(ThresholdList(), start_.threshold, true);
      break;
    }
    case KindSwitch::KeepChoices:
      break;
  }
  DrawKindArea();
  Changed();
}

// `drop` is held by reference and written when a row is picked, so it must be a member of the
// editor and not a local.
DisplayObject ScheduleEditor::DropDown(double left, double y, double width, const ChoiceList& list, Drop& drop) {
  auto field = NewDropDown({.field = {.width = width, .height = 36},
                            .list = list,
                            .selectListener = [this, &drop](const ListRowParams& row) {
                              drop.value = row.value;
                              drop.text = row.text.Text();
                              Changed();
                            }});
  field->SetOverrideValueAndText(drop.value, drop.text);
  field->View().SetPosition(left + width / 2, y);
  drops_.push_back(field);
  return field->View();
}

// Rebuilds the area for the present kind from the members, so whatever is to survive must be in
// them before the call; times entered but not yet added are lost.
void ScheduleEditor::DrawKindArea() {
  if (startField_) startField_->ClosePicker();
  startField_.reset();
  endField_.reset();
  kindArea_.RemoveChildren();
  drops_.clear();
  double top = 12 + kRadioGap * 2;
  if (kind_ == ScheduleKind::Days || kind_ == ScheduleKind::Hours) {
    bool days = kind_ == ScheduleKind::Days;
    DisplayObject every = Caption(options_.everyCaption, 0, top + 8);
    kindArea_.Insert(every);
    double dropLeft = every.Width() + theme::kGap;
    kindArea_.Insert(days ? DropDown(dropLeft, top + 8, kDropWidth, options_.days, days_)
                          : DropDown(dropLeft, top + 8, kDropWidth, options_.hours, hours_));
    if (options_.postponeAndThreshold) {
      double x = dropLeft + kDropWidth + 40;
      DisplayObject extra = Caption(days ? "Postpone Level:" : "Red Cross Threshold:", x, top + 8);
      kindArea_.Insert(extra);
      x += extra.Width() + theme::kGap;
      kindArea_.Insert(days ? DropDown(x, top + 8, kDropWidth, PostponeList(), postpone_)
                            : DropDown(x, top + 8, kDropWidth, ThresholdList(), threshold_));
    }
    kindAreaHeight_ = 50;
  } else {
    // The windows: a heading row, then one row per window, each removed by a tap.
    double y = top - 8;
    DisplayObject frame = platform::NewRect(kWindowListWidth / 2, 0, kWindowListWidth,
                                            kRowHeight * static_cast<double>(windows_.size() + 1));
    frame.SetAnchor(0.5, 0).SetPosition(kWindowListWidth / 2, y);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    kindArea_.Insert(frame);
    kindArea_.Insert(Caption("Start Time", 14, y + kRowHeight / 2));
    kindArea_.Insert(Caption("End Time", 180, y + kRowHeight / 2));
    for (size_t i = 0; i < windows_.size(); ++i) {
      double rowY = y + kRowHeight * static_cast<double>(i + 1);
      kindArea_.Insert(platform::NewLine({{0, rowY}, {kWindowListWidth, rowY}}, theme::kLine, 1));
      DisplayObject row = platform::NewRect(kWindowListWidth / 2, rowY + kRowHeight / 2, kWindowListWidth, kRowHeight);
      // The row is all but transparent and goes in after its texts and cross, so it lies over them
      // and takes a tap anywhere along the window's line.
      row.SetFill(platform::colors::kWhite).SetAlpha(0.01);
      row.OnTouch(OnRelease([this, i] {
        if (MayAct()) RemoveWindow(i);
      }));
      kindArea_.Insert(Caption(windows_[i].start, 14, rowY + kRowHeight / 2, false));
      kindArea_.Insert(Caption(windows_[i].end, 180, rowY + kRowHeight / 2, false));
      DisplayObject cross = platform::NewImage("Images/crossiconsmall.jpg", 22, 22);
      cross.SetPosition(kWindowListWidth - 24, rowY + kRowHeight / 2);
      kindArea_.Insert(cross);
      kindArea_.Insert(row);
    }
    // With no windows y is 84, the fields stand at 84 + 34 + 28 + 4 = 150 and the area is 150 + 28
    // - 92 = 86 high; a window adds 34.
    double fieldsY = y + kRowHeight * static_cast<double>(windows_.size() + 1) + kFieldsHeight / 2 + 4;
    auto field = [&](const std::string& caption, double left) {
      auto f = std::make_unique<TimeField>();
      f->Make(kindArea_, {.left = left,
                          .y = fieldsY,
                          .width = 100,
                          .caption = caption,
                          .mayOpen = [this] { return MayAct(); },
                          .pickerParent = options_.pickerParent});
      // The fields start blank, so AddWindow refuses until both times have been set.
      f->SetText("");
      return f;
    };
    startField_ = field("Start Time:", 100);
    endField_ = field("End Time:", 310);
    kindArea_.Insert(SmallButton({.text = "Add",
                                  .listener = OnRelease([this] {
                                    if (MayAct()) AddWindow();
                                  }),
                                  .x = 470,
                                  .y = fieldsY}));
    kindAreaHeight_ = fieldsY + kFieldsHeight / 2 - top;
  }
  Place();
}

void ScheduleEditor::DrawShift() {
  shiftArea_.RemoveChildren();
  shiftArea_.Insert(Caption(options_.shiftCaption, 0, 12));
  int loaded = static_cast<int>(Value(start_.shift).NumberOr(0));
  // A choice made here wins over the loaded shift. A loaded number above 3 has no button and shows
  // as day or as none, by the option.
  int shown = chosenShift_.value_or(loaded);
  if (shown > 3) shown = options_.shiftAboveThreeIsDay ? 1 : 0;
  if (shown < 0) shown = 0;
  std::vector<std::string> captions(std::begin(kShiftCaptions), std::end(kShiftCaptions));
  shifts_.Make(shiftArea_, {.captions = captions,
                            .left = 0,
                            .centreY = 12 + kRadioGap,
                            .chosen = shown > 0 ? static_cast<size_t>(shown - 1) : captions.size(),
                            .onPress = [this](size_t i) {
                              if (!MayAct()) return;
                              chosenShift_ = static_cast<int>(i) + 1;
                              shifts_.Light(i);
                              Changed();
                            }});
}

void ScheduleEditor::Place() {
  // With a kind area of 50 the shift area starts at 12 + 80 + 50 + 10 = 152, and the whole is 152
  // + 82 = 234 high.
  double shiftTop = 12 + kRadioGap * 2 + kindAreaHeight_ + 10;
  shiftArea_.SetY(shiftTop);
  height_ = shiftTop + 12 + kRadioGap + 30;
  if (options_.onResize) options_.onResize(height_);
}

void ScheduleEditor::AddWindow() {
  if (!startField_ || !endField_) return;
  // A time such as "08:00" has five characters; anything shorter counts as not entered.
  if (startField_->Text().size() < 5 || endField_->Text().size() < 5) {
    ShowSimpleAlert("Time Details Missing", "Please enter a start time and and end time.");
    return;
  }
  // The fields are read before the redraw, since DrawKindArea replaces them with blank ones.
  windows_.push_back({startField_->Text(), endField_->Text()});
  DrawKindArea();
  Changed();
}

void ScheduleEditor::RemoveWindow(size_t index) {
  if (index >= windows_.size()) return;
  windows_.erase(windows_.begin() + static_cast<long>(index));
  DrawKindArea();
  Changed();
}

// Hands out the days, hours and windows together, whichever kind is chosen, so a reader has to go
// by `kind` first.
ScheduleChoice ScheduleEditor::Choice() const {
  ScheduleChoice c{.kind = kind_,
                   .days = days_.value,
                   .hours = hours_.value,
                   .postpone = postpone_.value,
                   .threshold = threshold_.value,
                   .windows = windows_};
  if (chosenShift_) {
    c.shift = Value(std::to_string(*chosenShift_));
  } else if (options_.shiftPost == ShiftPost::LoadedUnlessChosen) {
    c.shift = Value(start_.shift);
  } else {
    // Otherwise the shift that DrawShift shows is posted: a loaded 5 gives 1 or nothing, by the
    // option, and a loaded 0 leaves it empty.
    int loaded = static_cast<int>(Value(start_.shift).NumberOr(0));
    if (loaded > 3) loaded = options_.shiftAboveThreeIsDay ? 1 : 0;
    if (loaded > 0) c.shift = Value(std::to_string(loaded));
  }
  return c;
}

// Windows are required of the Times kind alone; the alert is shown here, so on false the caller
// need not add one.
bool ScheduleEditor::CheckWindows() const {
  if (kind_ != ScheduleKind::Times || !windows_.empty()) return true;
  ShowSimpleAlert(options_.noWindowsTitle, options_.noWindowsText);
  return false;
}

}  // namespace core
