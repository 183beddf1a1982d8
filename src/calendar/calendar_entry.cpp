// The calendar's entry form, shown over the month: a new entry, or an
// existing one to amend or remove. An entry has a kind of event, a
// description, a date, and either the all-day mark or a start and an end
// time. A save or a removal asks the calendar to load its month again.
#include <optional>

#include "calendar/entry_form.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"

namespace theme = core::theme;

namespace calendar {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The y values are the middles of the rows. The description box, 120 high about 310, covers 250 to
// 370, which leaves room for its caption above and the date row at 426 below.
constexpr double kLabelX = 150, kFieldX = 340;
constexpr double kTypeY = 172, kDescriptionY = 310, kDateY = 426, kAllDayY = 484, kStartY = 542, kEndY = 598;
constexpr double kTypeWidth = 540, kFieldWidth = 180, kTypeRow = 40;
constexpr double kPickerX = 720, kPickerY = 470;

// The order matters: the row picked on the month wheel is used directly as the month number, so
// row 3 must be March.
const std::vector<std::string> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

// Both ends are included: Numbers(0, 55, 5) gives the twelve labels "00", "05" up to "55". The
// step must be above zero or the loop never ends. The leading zero matters because TakePicked
// builds the stored time from these labels.
std::vector<std::string> Numbers(int from, int to, int step = 1, bool twoDigits = true) {
  std::vector<std::string> out;
  for (int n = from; n <= to; n += step) out.push_back((twoDigits && n < 10 ? "0" : "") + std::to_string(n));
  return out;
}

// Reads four characters from position 6 of a day/month/year text, so "05/11/2031" gives 2031. Text
// that is no number there gives 2000.
int CurrentYear() { return ReadNumber<int>(TodayText().substr(6, 4)).value_or(2000); }

// Tells which field the open picker serves, and None means that no picker is open. TakePicked
// reads it to know where the value goes.
enum class Picking { None, Date, Start, End };

// The close closes without a question; what was typed is not kept.
class CalendarEntry final : public OverlayScreen {
 public:
  CalendarEntry() : OverlayScreen({.window = {.left = 112, .top = 64, .width = 800, .height = 640}, .closeMs = 400}) {}

 private:
  // The draft is filled here because the title, and later BuildForm, read their values from it.
  void Opening(const Params& params) override {
    draft_ = CalendarEntryDraft::FromParams(params, TodayText());
    SetTitle(draft_.Existing() ? "Calendar Entry" : "New Calendar Entry");
  }

  // The form is drawn without waiting for the event types. The type list takes its rows from
  // types_ at the moment it is opened, so it has none until the reply has come.
  void DrawStill() override {
    BuildForm();
    FetchText("GetEventTypes", {}, [this](const std::string& reply) { types_ = EventTypesFromReply(reply); });
  }

  void Left() override {
    DestroyMultiLineEdits();
    ClosePicker();
    typeList_.Remove();
  }

  void BuildForm() {
    Body().Insert(Caption("Event Type:", kTypeY));
    typeBox_ = Field(kFieldX, kTypeY, kTypeWidth, draft_.eventTypeName, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) ToggleTypes();
    });
    DisplayObject icon = platform::NewImage("Images/dropDownIcon2.png");
    icon.SetPosition(kFieldX + kTypeWidth - 20, kTypeY);
    Body().Insert(icon);

    Body().Insert(Caption("Event Description:", kTypeY + 52));
    DisplayObject frame = platform::NewRoundedRect(kLabelX + 365, kDescriptionY, 730, 120, 6);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    Body().Insert(frame);
    MultilineEdit description = MultilineLabelEdit({.text = draft_.description,
                                                    .x = kLabelX,
                                                    .y = kDescriptionY,
                                                    .width = 720,
                                                    .height = 110,
                                                    .fontSize = 16,
                                                    .title = "Event Description"});
    // The typed text stays in the edit and does not reach draft_ as it changes. Save uses this
    // number to fetch it.
    descriptionNumber_ = description.number;
    Body().Insert(description.group);

    Body().Insert(Caption("Event Date:", kDateY));
    dateBox_ = Field(kFieldX, kDateY, kFieldWidth, draft_.date, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) TogglePicker(Picking::Date);
    });
    Body().Insert(Caption("All Day Event:", kAllDayY));
    DisplayObject tickBox = platform::NewRoundedRect(kFieldX + 20, kAllDayY, 40, 40, 6);
    tickBox.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    tickBox.SetTouchSize(theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) ToggleAllDay();
      return true;
    });
    Body().Insert(tickBox);
    // The tick image is made whether or not the entry is all day; ShowTimes shows or hides it.
    tick_ = platform::NewImage("Images/tickBoxTick.png");
    tick_.SetPosition(kFieldX + 20, kAllDayY);
    Body().Insert(tick_);
    Body().Insert(Caption("Start Time:", kStartY));
    startBox_ = Field(kFieldX, kStartY, kFieldWidth, draft_.startTime, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) TogglePicker(Picking::Start);
    });
    Body().Insert(Caption("End Time:", kEndY));
    endBox_ = Field(kFieldX, kEndY, kFieldWidth, draft_.endTime, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) TogglePicker(Picking::End);
    });
    // Must follow the making of tick_, startBox_ and endBox_, since it sets all three.
    ShowTimes();

    Body().Insert(
        launcher::look::ActionButton({.text = "Save Entry", .x = 800, .y = 655, .onTap = [this] { Save(); }}));
    if (draft_.Existing())
      Body().Insert(
          launcher::look::ActionButton({.text = "Remove Entry", .x = 620, .y = 655, .onTap = [this] { AskRemove(); }}));
  }

  static DisplayObject Caption(const std::string& text, double y) {
    return launcher::look::Text(text, {.x = kLabelX, .y = y - 13, .size = 17, .font = "Poppins-Medium"});
  }

  // A boxed value that reacts to touches; returns its text.
  DisplayObject Field(double left, double y, double width, const std::string& text,
                      std::function<void(const TouchEvent&)> onTouch) {
    // Shapes are placed by their middle while callers give the left edge, hence the half width:
    // left 340 and width 180 put the middle at 430.
    DisplayObject box = platform::NewRoundedRect(left + width / 2, y, width, 44, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    box.OnTouch([onTouch = std::move(onTouch)](const TouchEvent& e) {
      onTouch(e);
      return true;
    });
    Body().Insert(box);
    DisplayObject label = platform::NewText(
        {.text = text, .width = width - 44, .height = 26, .font = "Poppins-Regular", .size = 17, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(left + 12, y);
    Body().Insert(label);
    return label;
  }

  // Brings the tick and both times on screen into line with draft_. Code that changes allDay or a
  // time calls this afterwards, or the form would show old values.
  void ShowTimes() {
    tick_.SetVisible(draft_.allDay);
    startBox_.SetText(draft_.startTime);
    endBox_.SetText(draft_.endTime);
  }

  // The times are cleared in both directions. Setting the mark drops them, as an all-day entry has
  // none, and taking it off leaves both fields empty to be picked afresh.
  void ToggleAllDay() {
    draft_.allDay = !draft_.allDay;
    draft_.startTime.clear();
    draft_.endTime.clear();
    ShowTimes();
  }

  void ToggleTypes() {
    // The handle doubles as the open flag. It is reset to an empty object after removal, so the
    // next tap finds no list and builds a new one.
    if (typeList_) {
      typeList_.Remove();
      typeList_ = DisplayObject();
      return;
    }
    // The type list and the picker are never open together: each closes the other before it opens.
    ClosePicker();
    typeList_ = platform::NewGroup();
    double top = kTypeY + 24;
    // The sheet is as high as its rows and hangs from y 196. With five types it is 200 high and
    // its middle is at 296.
    DisplayObject back =
        platform::NewRect(kFieldX + kTypeWidth / 2, top + kTypeRow * static_cast<double>(types_.size()) / 2, kTypeWidth,
                          kTypeRow * static_cast<double>(types_.size()));
    back.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    typeList_.Insert(back);
    for (size_t i = 0; i < types_.size(); ++i) {
      // The middle of row i: the first row stands at 216, the second at 256, and so on by 40.
      double y = top + kTypeRow * static_cast<double>(i) + kTypeRow / 2;
      DisplayObject row = platform::NewRect(kFieldX + kTypeWidth / 2, y, kTypeWidth - 2, kTypeRow - 2);
      row.SetFill(i % 2 ? theme::kMist : platform::colors::kWhite);
      // Each row's handler keeps its own copy of the type, so it doesn't depend on types_ staying
      // unchanged while the list is open.
      EventType type = types_[i];
      row.OnTouch([this, type](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) ChooseType(type);
        return true;
      });
      typeList_.Insert(row);
      DisplayObject name = platform::NewText({.text = type.name,
                                              .width = kTypeWidth - 24,
                                              .height = 26,
                                              .font = "Poppins-Regular",
                                              .size = 16,
                                              .color = theme::kInk});
      name.SetAnchor(0, 0.5).SetPosition(kFieldX + 12, y);
      typeList_.Insert(name);
    }
    Body().Insert(typeList_);
  }

  // The id is what gets saved, the name is what the field shows, so both are set together.
  // ToggleTypes comes last: the list is open here, so it closes it, and with it goes the row whose
  // handler holds the type passed in.
  void ChooseType(const EventType& type) {
    draft_.eventTypeID = type.id;
    draft_.eventTypeName = type.name;
    typeBox_.SetText(type.name);
    ToggleTypes();
  }

  // A touch on a field closes the picker that is open, or opens the field's.
  void TogglePicker(Picking which) {
    // Returning here means that going from the start time to the end time takes two touches: the
    // first closes the open picker, the second opens the other.
    if (picking_ != Picking::None) return ClosePicker();
    if (typeList_) ToggleTypes();
    picking_ = which;
    picker_ = platform::NewGroup();
    std::vector<WheelColumn> columns;
    if (which == Picking::Date) {
      // Kept in a member because TakePicked needs the same list to turn the chosen row back into a
      // year.
      years_ = YearWheel(DateYear(), CurrentYear());
      DateWheelStart start = DateStart(draft_.date, years_);
      std::vector<std::string> years;
      for (int y : years_) years.push_back(std::to_string(y));
      columns = {{.labels = Numbers(1, 31), .start = start.day, .width = 64},
                 {.labels = kMonths, .start = start.month, .width = 150},
                 {.labels = years, .start = start.year, .width = 90}};
    } else {
      bool start = which == Picking::Start;
      // With no time set yet, the wheel opens at 08 for a start and at 09 for an end.
      TimeWheelStart at = TimeStart(start ? draft_.startTime : draft_.endTime, start ? 8 : 9);
      // A minute of 0 means the field holds no time, and the row last used then stays. After 08:30
      // is picked as the start, row 7, an empty end opens at 09:30.
      if (at.minute > 0) minuteRow_ = at.minute;
      // The colon is a column of its own, so a time has three values like a date, with the hour at
      // 0 and the minute at 2. TakePicked counts on both.
      columns = {{.labels = Numbers(0, 23), .start = at.hour, .width = 80},
                 {.labels = {":"}, .width = 30},
                 {.labels = Numbers(0, 55, 5), .start = minuteRow_, .width = 80}};
    }
    wheel_ = NewWheel({.x = kPickerX, .y = kPickerY, .columns = columns, .font = "Poppins-Medium", .fontSize = 20});
    picker_.Insert(wheel_.View());
    picker_.Insert(launcher::look::ActionButton({.text = "OK",
                                                 .x = kPickerX,
                                                 .y = kPickerY + 130,
                                                 .onTap = [this] { TakePicked(); },
                                                 .style = ButtonStyle::Small}));
    Body().Insert(picker_);
  }

  // The wheel's years are stretched to include the entry's own year, so an old entry opens on its
  // real date. An invalid date falls back to the current year.
  int DateYear() const {
    auto year = is_valid_date(draft_.date) ? ReadNumber<int>(draft_.date.substr(6, 4)) : std::nullopt;
    return year.value_or(CurrentYear());
  }

  // Also called when no picker is open, by ToggleTypes and Left. Nothing is stored here, so
  // closing without OK leaves the draft unchanged.
  void ClosePicker() {
    picking_ = Picking::None;
    picker_.Remove();
    picker_ = DisplayObject();
  }

  void TakePicked() {
    auto values = wheel_.Values();
    if (values.size() != 3) return ClosePicker();
    if (picking_ == Picking::Date) {
      // Wheel rows count from 1, so row 3 is years_[2]. A row outside the list gives year 0
      // instead of reading past the end.
      int year =
          values[2].index >= 1 && values[2].index <= static_cast<int>(years_.size()) ? years_[values[2].index - 1] : 0;
      std::string date = ChosenDate(values[0].index, values[1].index, year);
      // The wheels allow days such as 31 February, for which ChosenDate returns empty text.
      // Returning here keeps the picker open and the old date in the draft.
      if (date.empty()) {
        return ShowSimpleAlert("Invalid Date", "The date you have chosen does not exist.  Please choose another date.");
      }
      draft_.date = date;
      dateBox_.SetText(date);
    } else {
      std::string time = values[0].value + ":" + values[2].value;
      minuteRow_ = values[2].index;
      (picking_ == Picking::Start ? draft_.startTime : draft_.endTime) = time;
      // Picking either time takes off the all-day mark, the counterpart of ToggleAllDay clearing
      // the times.
      draft_.allDay = false;
      ShowTimes();
    }
    ClosePicker();
  }

  // The description is fetched first because the checks and the post read it from draft_. The
  // checks run in order and the first to fail shows its alert and sends nothing.
  void Save() {
    draft_.description = GetMultiLineText(descriptionNumber_);
    if (draft_.eventTypeID.empty() || draft_.eventTypeID == "0") {
      return ShowSimpleAlert("No Event Type Selected",
                             "Please select an event type from the list to save your calendar entry.");
    }
    if (draft_.description.empty()) {
      return ShowSimpleAlert("No Description Entered", "Please enter some comments with regards this calendar event.");
    }
    // A date that is no day of the calendar is never sent.
    if (!is_valid_date(draft_.date)) {
      return ShowSimpleAlert("Invalid Date", "The date you have chosen does not exist.  Please choose another date.");
    }
    Send(EntrySaveData(draft_, State().StaffIndex.Text()), "AddAmendCalendarDetails");
  }

  void AskRemove() {
    platform::Guard g = guard();
    NativeReplaceQuestion(g, "Remove Calendar Entry?", "Are you sure you want to remove this calendar entry?",
                          [this](const DialogAnswer& a) {
                            // Only answer 1 removes the entry; with another answer the form stays
                            // open and nothing is sent.
                            if (a.index != 1) return;
                            Send(EntryRemoveData(draft_.calID, State().StaffIndex.Text()), "RemoveCalendarDetails");
                          });
  }

  // Either post counts as done unless the account is refused or the home
  // says it failed; the form then stays open as it was, with what was typed.
  void Send(const std::string& data, const std::string& command) {
    ConfirmAndSave({.command = command,
                    .postData = data,
                    .accepted = SaysNoFailure,
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // Set before Close, so the request to load the month again already
                          // stands when the form starts to go.
                          State().ForceRefresh = true;
                          Close();
                        },
                    .failedTitle = "Calendar Not Changed",
                    .failedText = "The calendar has not been changed.  Please check the entry and try again."});
  }

  CalendarEntryDraft draft_;
  std::vector<EventType> types_;
  std::vector<int> years_;
  int descriptionNumber_ = 0;
  // The minute row last used, counted from 1, so it starts on "00". It is shared by the start and
  // end pickers.
  int minuteRow_ = 1;
  Picking picking_ = Picking::None;
  platform::PickerWheel wheel_;
  DisplayObject typeBox_, dateBox_, startBox_, endBox_, tick_, typeList_, picker_;
};

platform::SceneRegistrar<CalendarEntry> registrar("calendarEntry");

}  // namespace
}  // namespace calendar
