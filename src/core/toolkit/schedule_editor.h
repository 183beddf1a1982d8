#pragma once
// The schedule editor: how often a monitoring falls due and in which shift.
// Three kind radios ("In Days", "In Hours", "By Time(s)"), under them the
// chosen kind's control (a day or an hour drop-down, with the type level's
// postpone or threshold drop-down beside it, or the time windows with two
// time fields and "Add"), and then the three shift radios. Every screen that
// edits a schedule draws this one editor; what tells them apart is data:
//
// | Screen                               | days      | hours | switching kind resets          | off-list value | extras
// | windows posted         | shift posted        |
// |--------------------------------------|-----------|-------|--------------------------------|----------------|--------------------|------------------------|---------------------|
// | instance editor `manageMonitoringSetup`  | 19 rows   | to 23 | to 7 Days, 2 Hours, no windows | its made text  |
// none               | StartTimes / EndTimes  | loaded unless chosen | | kit-layout editor `manageMonitoringSetup2` |
// 19 rows | to 23 | nothing: each kind keeps its own | its made text | none              | StartTimes / EndTimes  | the
// chosen item     | | site default editor `manageMonitoringDefSetup` | no 45 | to 23 | as the instance editor       |
// its made text  | none               | StartTimes / EndTimes  | loaded unless chosen | | type default overlay
// `frequencyOverlay`  | no 31, 45 | to 20 | to the record's values        | blank, kept    | postpone, threshold |
// CustomTimes pairs      | loaded unless chosen | | the designer's default frequency step    | no 31, 45 | to 20 | to
// the record's values        | blank, kept    | postpone, threshold | CustomTimes pairs      | loaded unless chosen |
//
// The designer draws its step anew, below its comment block, each time that
// block changes; it starts the new editor from what the old one held
// (StartFrom), so that no choice of the step is lost. `onChange` tells a
// screen that tracks unsaved work of every change the user makes.
//
// Only the two instance editors need a senior to save (`SeniorMaySave`, asked
// by the screen before its own checks).
//
// The contract:
//   - Make() draws into the parent at (left, top) from a ScheduleStart; the
//     kind follows the start's hours (0 days, above 0 hours, below 0 times)
//     unless the start names it. A loaded value that is no row of its list
//     is kept as the choice, shown with its made text ("45 Days", "30
//     Minutes") or blank, as the options say.
//   - A tap on the chosen kind changes nothing; another kind swaps the
//     control under the radios as `kindSwitch` says, moves the shift below it
//     and tells `onResize` the editor's new height.
//   - "Add" needs both time fields ("Time Details Missing"); the window goes
//     to the end of the list and both fields are blank again. A tap on a
//     window's row removes it. Windows are never sorted or checked.
//   - Choice() is what the controls hold now; CheckWindows() refuses "By
//     Time(s)" without a window with the screen's own alert.
//   - Nothing goes into the named drop-down or multi-line registries, so the
//     editor leaves nothing behind when its parent goes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/time_field.h"
#include "platform/display.h"
#include "platform/value.h"

namespace core {

enum class ScheduleKind { Days = 1, Hours = 2, Times = 3 };

struct TimeWindow {
  std::string start, end;  // HH:MM, or as the home sent them
  bool operator==(const TimeWindow&) const = default;
};

// The choice lists. The day list runs 1 to 7, 14, 21, 28, 30, 31, 45, 60, 90,
// 120, 180 and 365 days, less the values left out, with 9999 "Never" after
// them when asked (19 rows in all); the hours run 15, 30 and 45 minutes, 1
// hour and every whole hour from 2 to the last.
ChoiceList ScheduleDayList(const std::vector<int>& leaveOut = {}, bool never = true);
ChoiceList ScheduleHoursList(int lastHour = 23);
ChoiceList PostponeList();   // 0 "Cannot Postpone", 1 "1 Day" to 7 "7 Days"
ChoiceList ThresholdList();  // 0 "No Tolerance", "Miss Once", "Miss Twice", "Miss 3 Times" to 9

// The text a loaded value shows without being looked up: "1 Day", "7 Days",
// "Never" above 5000; "15 Minutes" below an hour, "1 Hour", "2 Hours".
std::string DayValueText(double days);
std::string HourValueText(double hours);

// The kind that an hours value gives: 0 (or no number) days, above 0 hours,
// below 0 times.
ScheduleKind KindFromHours(const std::string& hours);

// The windows as the type's record keeps them: "08:00;10:00;14:00;16:00;".
// Reading takes the pieces in pairs; an unpaired last piece is dropped.
std::string JoinWindowPairs(const std::vector<TimeWindow>& windows);
std::vector<TimeWindow> ReadWindowPairs(const std::string& text);
// The windows as a resident's schedule posts them: every start followed by
// ";", and every end ("08:00;14:00;" and "10:00;16:00;"), unescaped.
struct WindowLists {
  std::string starts, ends;
};
WindowLists JoinWindowLists(const std::vector<TimeWindow>& windows);

// What the editor starts from, as loaded (texts as the home sent them).
struct ScheduleStart {
  std::string days, hours, postpone, threshold, shift;
  std::vector<TimeWindow> windows;
  std::optional<ScheduleKind> kind;  // none: from `hours`
};

enum class KindSwitch {
  ResetToDefaults,  // 7 Days, 2 Hours, no windows: what was chosen is lost
  KeepChoices,      // each kind keeps its value and the windows stay
  FromStart,        // the drop-downs go back to the start's values (hours 0 or less: 2); windows stay
};
enum class OffListValue { MadeText, Blank };
enum class ShiftPost { LoadedUnlessChosen, ChosenItem };

struct ScheduleEditorOptions {
  ChoiceList days = ScheduleDayList();
  ChoiceList hours = ScheduleHoursList();
  // The type level's postpone drop-down beside the days and threshold beside the hours.
  bool postponeAndThreshold = false;
  KindSwitch kindSwitch = KindSwitch::ResetToDefaults;
  OffListValue offList = OffListValue::MadeText;
  // A loaded shift above 3 shows "By Day Shift Only"; otherwise it shows none.
  bool shiftAboveThreeIsDay = true;
  ShiftPost shiftPost = ShiftPost::LoadedUnlessChosen;
  std::string frequencyCaption = "Define frequency of monitoring: ";
  std::string shiftCaption = "Define time when monitoring takes place: ";
  std::string everyCaption = "Monitor Every:";
  std::string noWindowsTitle = "No Time Periods Selected";
  std::string noWindowsText =
      "You have selected this monitoring to happen at a specific time, but you have not entered any time periods.";
  double left = 0, top = 0, width = 860;
  // The screen's guard over taps (a request out, an overlay open).
  std::function<bool()> mayAct;
  // After each change of height, with the new height.
  std::function<void(double height)> onResize;
  // After each change the user makes: a kind, a drop-down's row, a shift, a
  // window added or removed.
  std::function<void()> onChange;
  // Where the time picker stands, when the editor lies in a scrolling area.
  platform::DisplayObject pickerParent;
};

// What the controls hold now. An empty value: the drop-down holds none.
struct ScheduleChoice {
  ScheduleKind kind = ScheduleKind::Days;
  platform::Value days, hours, postpone, threshold;
  std::vector<TimeWindow> windows;
  platform::Value shift;  // as posted; empty: none
};

// A resident's or site default's frequency fields: FreqDays and FreqHours
// ("In Days": the day and 0; "In Hours": 1 and the hour; "By Time(s)": 1 and
// -1). An empty drop-down gives `empty` (none: the field is left out).
struct FrequencyFields {
  std::optional<std::string> freqDays, freqHours;
};
FrequencyFields InstanceFrequency(const ScheduleChoice& choice, std::optional<std::string> empty);

// A type's default schedule as its record keeps it; an empty drop-down gives -1.
struct TypeScheduleFields {
  std::string defaultFreqDays, defaultSubFreqHours, customTimes, postponeDays, hoursThreshold;
};
TypeScheduleFields TypeSchedule(const ScheduleChoice& choice);

// A start that gives back what a choice holds (to draw the editor anew
// without losing what was chosen).
ScheduleStart StartFrom(const ScheduleChoice& choice);

// Saving needs a senior: false after the "Access Denied" alert.
bool SeniorMaySave();

class ScheduleEditor {
 public:
  ScheduleEditor() = default;
  ScheduleEditor(const ScheduleEditor&) = delete;
  ScheduleEditor& operator=(const ScheduleEditor&) = delete;

  void Make(platform::DisplayObject parent, ScheduleStart start, ScheduleEditorOptions options);
  ScheduleChoice Choice() const;
  // False after the screen's alert when "By Time(s)" holds no window.
  bool CheckWindows() const;
  double Height() const { return height_; }
  ScheduleKind Kind() const { return kind_; }
  // As a tap on the kind's radio.
  void ChooseKind(ScheduleKind kind);

 private:
  struct Drop {
    platform::Value value;
    std::string text;
  };
  void DrawKindArea();
  void DrawShift();
  void Place();
  platform::DisplayObject DropDown(double left, double y, double width, const ChoiceList& list, Drop& drop);
  Drop Preset(const ChoiceList& list, const std::string& loaded, bool days) const;
  void AddWindow();
  void RemoveWindow(size_t index);
  bool MayAct() const { return !options_.mayAct || options_.mayAct(); }
  void Changed() const {
    if (options_.onChange) options_.onChange();
  }

  ScheduleEditorOptions options_;
  ScheduleStart start_;
  ScheduleKind kind_ = ScheduleKind::Days;
  Drop days_, hours_, postpone_, threshold_;
  std::vector<TimeWindow> windows_;
  std::optional<int> chosenShift_;
  platform::DisplayObject parent_, root_, kindArea_, shiftArea_;
  RadioRow kinds_, shifts_;
  std::unique_ptr<TimeField> startField_, endField_;
  std::vector<std::shared_ptr<DropDownObject>> drops_;
  double kindAreaHeight_ = 0, height_ = 0;
};

}  // namespace core
