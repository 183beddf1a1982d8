// A resident's monitoring instance: started from a type's default schedule
// ("AddNew"), changed or ended ("Update"). Two generations of one screen,
// told apart by a table:
//
// clang-format off
//   point                  manageMonitoringSetup              manageMonitoringSetup2
//   title                  "Add/Update Monitoring: " type     "Add Monitoring: " type " - " name
//                          " - Client Name: " name
//   switching kind         resets to defaults                 keeps each kind's
//   shift posted           loaded unless chosen               the chosen item
//   end key                ActualEndDAte                      ActualEndDate
//   empty day or hour      "0"                                left out
//   health issue at first  none                               the default's (field 7)
// clang-format on
//
// Both open on "Ongoing" and post `Ongoing` 1, `HealthIssueID` 0 and empty
// reasons for an update that does not end: a loaded time limit is not read
// back, as the home's other devices do. A day or hour value that is no row of
// its list is kept and shown with its made text, so neither generation ever
// starts a schedule without its `FreqDays` or `FreqHours`.
#include <optional>
#include <string>

#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/schedule_editor.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;
using platform::DisplayObject;
using platform::Value;

// What differs between the two screens as plain data. Editors and scene factories keep references
// to these objects, so they must live as long as the program, as the two namespace constants below
// do.
struct Generation {
  const char* scene;
  bool kitLayout;  // the second generation
  const char* limitCaption;
  const char* endKey;
};
constexpr Generation kFirst{"manageMonitoringSetup", false, "Limit to a set No Days", "ActualEndDAte"};
constexpr Generation kSecond{"manageMonitoringSetup2", true, "Limit to set No days", "ActualEndDate"};

constexpr double kFormWidth = 900, kLabelSize = 16;
// The values are also the positions of the radio captions, so the order here and in DrawForm must
// stay the same.
enum Duration { kOngoing = 0, kLimited = 1, kEnding = 2 };

// Anchored at the left edge and the middle of the line: y is the centre of the text, not its top.
DisplayObject Label(DisplayObject parent, const std::string& text, double x, double y, bool bold = true) {
  DisplayObject label = platform::NewText(
      {.text = text, .width = 0, .font = bold ? "Arial-Bold" : "Arial", .size = kLabelSize, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  parent.Insert(label);
  return label;
}

// One form for adding, changing and ending. Opening decides the mode and queues the reads, their
// replies fill row_, issues_ and windows_, DrawForm builds the controls from these, and Check and
// SaveRequest read the controls back. A control that the mode or the duration does not show is a
// null pointer, which is why both test before they read.
class InstanceEditor final : public EditorScreen {
 public:
  explicit InstanceEditor(const Generation& generation)
      : EditorScreen({.form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 530},
                      .foot = {{"Cancel", EditorStep::Cancel}, {"Start Monitoring", EditorStep::Save}}}),
        gen_(generation) {}

 private:
  // The id under "monTypeID" has two meanings: a monitoring type when adding, an existing instance
  // when updating. A resident id is demanded only for adding.
  void Opening(const platform::Params& params) override {
    pid_ = platform::Field(params, "pid").Text();
    typeOrInstance_ = platform::Field(params, "monTypeID").Text();
    name_ = platform::Field(params, "ClientName").Text();
    std::string action = platform::Field(params, "action").Text();
    adding_ = action == "AddNew";
    // Opened without what it edits (the allocation's staff screen does so):
    // nothing to load, nothing to save.
    valid_ = (adding_ || action == "Update") && IsId(typeOrInstance_) && (!adding_ || IsId(pid_));
    // foot[1] is the Save button set up in the constructor, so the order of the buttons there
    // matters.
    Options().foot[1].caption = adding_ ? "Start Monitoring" : "Update Monitoring";
    // A provisional title: the type's description is known only after the reads, when DrawForm
    // sets the full one.
    Options().band.title = adding_ ? "Add Monitoring: " : "Update Monitoring: ";
    // Without loads the form has only its message to show, and Check refuses to save.
    if (!valid_) return;
    auto& loads = Options().loads;
    // Only a new instance may choose its health issue; an update shows the one in its row as text.
    if (adding_)
      loads.push_back({.command = "HealthIssues",
                       .parameters =
                           [this] {
                             return std::vector<std::string>{pid_, "ZZ"};
                           },
                       .read =
                           [this](const std::string& reply) {
                             issues_.clear();
                             // Field 1 is the id that is posted, field 2 the caption. Rows without
                             // an id are dropped, and an empty list is still accepted, since the
                             // link is optional.
                             for (const Row& row : GetListDatasetFromResponse(DecodeReply(reply), true))
                               if (!row[1].empty()) issues_.push_back({Value(row[1]), Value(row[2])});
                             return true;
                           }});
    loads.push_back({.command = adding_ ? "GetMonDefaults" : "GetMonDetails",
                     .parameters = [this] { return std::vector<std::string>{typeOrInstance_}; },
                     .read = [this](const std::string& reply) { return ReadSchedule(reply); }});
    // Must stay the last load queued, and after the schedule itself: ReadSchedule takes it off the
    // end again when the schedule has no times.
    loads.push_back({.command = adding_ ? "GetMonDefTimeFreq" : "GetMonTimeFreq",
                     .parameters = [this] { return std::vector<std::string>{typeOrInstance_}; },
                     .read =
                         [this](const std::string& reply) {
                           windows_ = ReadWindowRows(reply);
                           return true;
                         }});
  }

  // The kit layout shows nothing but its cover until the reads are in: after
  // a refused one it steps back, the alert standing over the screen beneath.
  void LoadRefused() override {
    if (gen_.kitLayout) GoBack();
  }

  // Keeps the first schedule row for the form and the post. A reply without one raises the alert
  // and gives false, leaving row_ untouched.
  bool ReadSchedule(const std::string& reply) {
    std::optional<ScheduleRow> row = FirstScheduleRow(reply);
    if (!row) {
      ShowSimpleAlert("Monitoring Not Found", "This monitoring could not be found. Please go back and try again.");
      return false;
    }
    row_ = *row;
    // The windows are read only for a schedule by times.
    if (KindFromHours(row_.hours) != ScheduleKind::Times) Options().loads.pop_back();
    return true;
  }

  // Lays the form out from top to bottom with a running y. Adding reaches the duration row at 230
  // (20 + 36 + 16 + 90 + 28 + 40), updating at 202, as it has no note under the health issue.
  void DrawForm() override {
    DisplayObject form = Form();
    if (!valid_) {
      Label(form, "No monitoring was chosen to set up.", 20, 30);
      return;
    }
    SetTitle(std::string(adding_ || gen_.kitLayout ? "Add Monitoring: " : "Update Monitoring: ") + row_.description +
             (gen_.kitLayout ? " - " : " - Client Name: ") + name_);
    double y = 20;
    Label(form, "Start Date: ", 20, y);
    Label(form, row_.startDate, 140, y, false);
    y += 36;
    Label(form, "Reason for starting this monitoring", 20, y);
    y += 16;
    // Only a new instance gets a box for the reason. An update shows the saved one as text and
    // leaves reason_ null.
    if (adding_) {
      reason_ = Box(form, 20, y, "Reasons for Starting Monitoring:");
    } else {
      DisplayObject text = platform::NewText(
          {.text = row_.startReason, .width = kFormWidth - 60, .height = 60, .size = 15, .color = theme::kSoftInk});
      text.SetAnchor(0, 0).SetPosition(20, y);
      form.Insert(text);
    }
    y += 90;
    if (adding_) {
      Label(form, "Associate Monitoring with a Health Issue:", 20, y);
      // Stays empty, which means no issue chosen, unless the second generation finds the default's
      // id among the issues read.
      Value start;
      if (gen_.kitLayout)
        for (const auto& issue : issues_)
          if (issue[0].Text() == row_.healthIssue) start = issue[0];
      issue_ = NewDropDown({.field = {.width = 420, .height = 36},
                            .list = issues_,
                            .startValue = start,
                            .listTitle = gen_.kitLayout ? "Associate Monitoring with a Health Issue:" : ""});
      // Placed by its centre: the left edge at 380 plus half the width of 420.
      issue_->View().SetPosition(380 + 210, y);
      form.Insert(issue_->View());
      y += 28;
      Label(form,
            "If you associate this monitoring with a health issue, when the health issue is closed, the monitoring "
            "will also be closed.",
            20, y, false)
          .SetFontSize(13);
    } else {
      Label(form, "Accociated Health Issue:", 20, y);
      Label(form, row_.healthIssue, 240, y, false);
    }
    y += 40;
    Label(form, "Duration: ", 20, y);
    std::vector<std::string> durations = {"Ongoing", gen_.limitCaption};
    // Ending is offered only for an instance that exists, so kEnding cannot be chosen while
    // adding.
    if (!adding_) durations.push_back("End Monitoring");
    duration_.Make(form, {.captions = durations, .left = 110, .centreY = y, .onPress = [this](size_t i) {
                            Duration(static_cast<int>(i));
                          }});
    // A group of its own, so that Duration can empty and refill it without touching the rest of
    // the form.
    durationArea_ = platform::NewGroup();
    durationArea_.SetY(y + 40);
    form.Insert(durationArea_);
    // Has to be set before DrawSchedule, which hands it to the schedule editor as its top.
    scheduleTop_ = y + 34;
    DrawSchedule();
  }

  // Takes the top left corner and adds half of 600 and of 64, as the view is placed by its centre.
  std::shared_ptr<TextBoxObject> Box(DisplayObject parent, double x, double y, const std::string& title) {
    auto box = NewMultilineTextBox({.width = 600, .height = 64, .modal = {.title = title}});
    box->View().SetPosition(x + 300, y + 32);
    parent.Insert(box->View());
    return box;
  }

  // Swaps the rows that belong to the chosen duration and moves the schedule to make room. A
  // change of choice discards what was entered for the former one.
  void Duration(int choice) {
    // Pressing the lit choice again must not rebuild its rows, or a reason already typed would be
    // lost.
    if (choice == durationChoice_) return;
    durationChoice_ = choice;
    duration_.Light(static_cast<size_t>(choice));
    durationArea_.RemoveChildren();
    // Dropped together with their views, so that Check and SaveRequest never read a control that
    // has left the form.
    limit_.reset();
    endReason_.reset();
    durationHeight_ = 0;
    if (choice == kLimited) {
      // Starts at 7 days. The centre at 210 less half of 200 puts the left edge at 110, in line
      // with the radio row.
      limit_ = NewDropDown(
          {.field = {.width = 200, .height = 36}, .list = ScheduleDayList({}, false), .startValue = Value(7)});
      limit_->View().SetPosition(210, 0);
      durationArea_.Insert(limit_->View());
      durationHeight_ = 50;
    } else if (choice == kEnding) {
      Label(durationArea_, "Reason for ending this monitoring:", 20, 0);
      endReason_ = Box(durationArea_, 20, 16, "Reason for ending this monitoring:");
      durationHeight_ = 110;
    }
    PlaceSchedule();
  }

  void DrawSchedule() {
    // Built from the loaded row; the windows are empty unless the schedule goes by times.
    ScheduleStart start{.days = row_.days, .hours = row_.hours, .shift = row_.shift, .windows = windows_};
    scheduleGroup_ = platform::NewGroup();
    Form().Insert(scheduleGroup_);
    schedule_.Make(
        scheduleGroup_, start,
        {.kindSwitch = gen_.kitLayout ? KindSwitch::KeepChoices : KindSwitch::ResetToDefaults,
         .shiftPost = gen_.kitLayout ? ShiftPost::ChosenItem : ShiftPost::LoadedUnlessChosen,
         .frequencyCaption = gen_.kitLayout ? "Define Frequency Monitoring" : "Define frequency of monitoring: ",
         .left = 20,
         .top = scheduleTop_,
         .width = kFormWidth,
         .mayAct = [] { return !State().NetworkCallOn.Truthy(); },
         .onResize = [this](double h) { Resize(h); },
         .pickerParent = Page()});
  }

  // The schedule follows the duration's own rows.
  void PlaceSchedule() {
    // The editor is already drawn at scheduleTop_ inside the group, so the group moves by the
    // extra height alone. With an end reason on an update the schedule starts at 236 + 110 = 346.
    scheduleGroup_.SetY(durationHeight_);
    Resize(schedule_.Height());
  }

  void Resize(double scheduleHeight) {
    // The scroll area covers everything above the schedule, the schedule and 40 units below it.
    // For that same case and a schedule 300 high: 236 + 110 + 300 + 40 = 686.
    FormArea().SetScrollSize(924, scheduleTop_ + durationHeight_ + scheduleHeight + 40);
  }

  // Stops at the first failure, so at most one of the two reason alerts appears per attempt.
  // Reasons need five characters: "Fall" is refused, "Falls" passes. The windows are checked last.
  bool Check() override {
    if (!valid_) return false;
    if (!SeniorMaySave()) return false;
    if (adding_ && reason_ && reason_->GetText().size() < 5) {
      ShowSimpleAlert("Start Reason Missing", "Please enter a reason why you are starting this monitoring.");
      return false;
    }
    if (durationChoice_ == kEnding && endReason_ && endReason_->GetText().size() < 5) {
      ShowSimpleAlert("End Reason Missing", "Please enter a reason why you are ending this monitoring.");
      return false;
    }
    return schedule_.CheckWindows();
  }

  // Builds one request for all three cases; Action tells them apart, and fields that do not apply
  // are sent empty or as "0".
  std::optional<SaveOptions> SaveRequest() override {
    auto& s = State();
    ScheduleChoice choice = schedule_.Choice();
    // The second argument stands in for a day or hour count that the chosen kind lacks: "0" in the
    // first generation, nothing in the second.
    FrequencyFields freq = InstanceFrequency(choice, gen_.kitLayout ? std::nullopt : std::optional<std::string>("0"));
    // Windows are joined only for a schedule by times; with another kind both lists go out empty.
    WindowLists times = choice.kind == ScheduleKind::Times ? JoinWindowLists(choice.windows) : WindowLists{};
    // Taken from whichever reason box is on show: the start reason when adding, the end reason
    // when ending, otherwise empty. The one text fills both StartReason and EndReason below.
    std::string reason = adding_ && reason_                         ? reason_->GetText()
                         : durationChoice_ == kEnding && endReason_ ? endReason_->GetText()
                                                                    : "";
    // 1 adds, 2 changes, 3 ends.
    std::string action = adding_ ? "1" : durationChoice_ == kEnding ? "3" : "2";
    // Keeps a missing value apart from an empty text: no string becomes an empty Value, not "".
    auto opt = [](const std::optional<std::string>& v) { return v ? Value(*v) : Value(); };
    NetworkParamsBuilder b;
    // TargetEndDate carries the chosen number of days, so an untouched limit sends "7". Ongoing is
    // "1" only for the first duration; limiting and ending both send "0". Frequency is the number
    // of the ScheduleKind enumerator, so reordering that enum would change what is posted.
    b.Append("Action", action)
        .Append("MCID", typeOrInstance_)
        .Append("MonitoringTypeID", row_.typeId)
        .Append("ClientID", pid_)
        .Append("FreqDays", opt(freq.freqDays))
        .Append("FreqHours", opt(freq.freqHours))
        .Append("TargetShift", choice.shift.Text().empty() && gen_.kitLayout ? Value() : Value(choice.shift.Text()))
        .Append("StartTime", "")
        .Append("EndTime", "")
        .Append("FrequencyNarrative", "")
        .Append("StartDate", row_.startDate)
        .Append("StartReason", reason)
        .Append("StartStaffIndex", s.StaffIndex.Text())
        .Append("TargetEndDate", durationChoice_ == kLimited && limit_ ? limit_->value.Text() : "")
        .Append("Ongoing", durationChoice_ == kOngoing ? "1" : "0")
        .Append(gen_.endKey, "")
        .Append("EndReason", reason)
        .Append("EndStaffID", s.StaffIndex.Text())
        .Append("HealthIssueID", adding_ && issue_ && !issue_->value.Text().empty() ? issue_->value.Text() : "0")
        .Append("LastUpdatedBy", s.StaffIndex.Text())
        .Append("StartTimes", times.starts)
        .Append("EndTimes", times.ends)
        .Append("Frequency", std::to_string(static_cast<int>(choice.kind)));
    return SaveOptions{.command = "ManageMonitoring",
                       .postData = b.postString(),
                       .successWords = {"Completed"},
                       .savedTitle = "Records Saved",
                       .savedText = "Your monitoring records have been updated.",
                       .failedTitle = "unknown Error",
                       .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  // Digits only and at least one: "42" passes, while "", "-1" and "4a" do not.
  static bool IsId(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  }

  // Refers to one of the two namespace constants and is never reseated.
  const Generation& gen_;
  std::string pid_, typeOrInstance_, name_;
  bool adding_ = false, valid_ = false;
  ScheduleRow row_;
  ChoiceList issues_;
  std::vector<TimeWindow> windows_;
  // Null while the matching box is not on the form.
  std::shared_ptr<TextBoxObject> reason_, endReason_;
  std::shared_ptr<DropDownObject> issue_, limit_;
  RadioRow duration_;
  // Must match the lit radio button; Duration changes both together.
  int durationChoice_ = kOngoing;
  DisplayObject durationArea_;
  double scheduleTop_ = 0, durationHeight_ = 0;
  DisplayObject scheduleGroup_;
  ScheduleEditor schedule_;
};

// Registers a factory at start-up that makes a fresh editor for each opening. It captures the
// generation by reference, which holds because the constants are never destroyed before it.
struct Registrar {
  explicit Registrar(const Generation& g) {
    platform::RegisterScene(g.scene, [&g] { return std::make_unique<InstanceEditor>(g); });
  }
};
const Registrar first(kFirst), second(kSecond);

}  // namespace
}  // namespace schedules
