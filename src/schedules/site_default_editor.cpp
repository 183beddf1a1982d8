// One of the home's default monitoring areas for new residents: its
// schedule, shift and the reason for starting it that goes into each new
// resident's care plan. The instance editor's twin without start date,
// health issue or duration; the day list has no 45, saving needs no senior,
// and "Cancel" opens the defaults list anew. Opened without parameters or
// for a default that is gone, it shows no form and saves nothing.
#include <optional>
#include <string>

#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/schedule_editor.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kScheduleTop = 150;

// Opening checks the parameters and queues the reads, the reads fill row_ and windows_, and
// DrawForm builds the fields from them. Check and SaveRequest then take the reason and schedule
// from the fields on screen, while the type id still comes from row_.
class SiteDefaultEditor final : public EditorScreen {
 public:
  SiteDefaultEditor()
      : EditorScreen(
            {.form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 530},
             .foot = {{.caption = "Cancel", .act = [] { ToTheList(); }}, {"Save Default", EditorStep::Save}}}) {}

 private:
  static void ToTheList() {
    // The list is not opened while a call is running, for instance a save that has not been
    // answered.
    if (State().NetworkCallOn.Truthy()) return;
    LoadScreen("manageMonitoringDefaults", {.effect = "slideLeft"});
  }

  void Opening(const platform::Params& params) override {
    id_ = platform::Field(params, "monTypeID").Text();
    std::string action = platform::Field(params, "action").Text();
    adding_ = action == "AddNew";
    // The action must match exactly and the id must be digits alone: "12" passes, while "", "-1"
    // and "1a" do not.
    valid_ =
        (adding_ || action == "Update") && !id_.empty() && id_.find_first_not_of("0123456789") == std::string::npos;
    Options().band.title = adding_ ? "Add Default Monitoring: " : "Update Default Monitoring: ";
    // With no reads queued, row_ stays blank; DrawForm then shows one line of text and Check
    // refuses to save.
    if (!valid_) return;
    // A new default starts from the values of its type, an existing one from its own stored
    // details. The same id_ is sent either way, so the command alone tells the two apart.
    Options().loads.push_back({.command = adding_ ? "GetMonDefaults" : "GetMonDefDetails",
                               .parameters = [this] { return std::vector<std::string>{id_}; },
                               .read =
                                   [this](const std::string& reply) {
                                     std::optional<ScheduleRow> row = FirstScheduleRow(reply);
                                     if (!row) {
                                       ShowSimpleAlert("Default Not Found",
                                                       "This default monitoring area could not be found. It may have "
                                                       "been removed meanwhile.");
                                       return false;
                                     }
                                     row_ = *row;
                                     // Time windows exist only for a schedule by times, so for
                                     // other kinds the window read queued below is dropped before
                                     // its turn. This relies on that read being the last entry in
                                     // loads: one added after it would be removed in its place.
                                     if (KindFromHours(row_.hours) != ScheduleKind::Times) Options().loads.pop_back();
                                     return true;
                                   }});
    // Must be queued after the details read, whose reply decides whether this one is needed. When
    // it is dropped, windows_ stays empty.
    Options().loads.push_back({.command = adding_ ? "GetMonDefTimeFreq" : "GetMonDef2TimeFreq",
                               .parameters = [this] { return std::vector<std::string>{id_}; },
                               .read =
                                   [this](const std::string& reply) {
                                     windows_ = ReadWindowRows(reply);
                                     return true;
                                   }});
  }

  void DrawForm() override {
    DisplayObject form = Form();
    auto label = [&](const std::string& text, double y) {
      DisplayObject l = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
      l.SetAnchor(0, 0.5).SetPosition(20, y);
      form.Insert(l);
    };
    if (!valid_) {
      label("No default monitoring area was chosen.", 30);
      return;
    }
    // The area's description is known only after the read, so the title set in Opening is
    // completed here.
    SetTitle(Options().band.title + row_.description);
    label("Default Reason for starting monitoring (will be used in residents Care Plan:", 22);
    reason_ = NewMultilineTextBox({.width = 600,
                                   .height = 80,
                                   .text = row_.startReason,
                                   .modal = {.title = "Default Reason for starting monitoring"}});
    // Left edge and top plus half the size: 20 + 600 / 2 across and 40 + 80 / 2 down.
    reason_->View().SetPosition(20 + 300, 40 + 40);
    form.Insert(reason_->View());
    // The scroll height follows the schedule's own height: if that is 300, the area becomes 150 +
    // 300 + 40 = 490 high. The last 40 leaves room below the schedule.
    schedule_.Make(form, {.days = row_.days, .hours = row_.hours, .shift = row_.shift, .windows = windows_},
                   {.days = ScheduleDayList({45}),
                    .left = 20,
                    .top = kScheduleTop,
                    .mayAct = [] { return !State().NetworkCallOn.Truthy(); },
                    .onResize = [this](double h) { FormArea().SetScrollSize(924, kScheduleTop + h + 40); },
                    .pickerParent = Page()});
  }

  bool Check() override {
    // Has to come first: for an invalid opening DrawForm returns before it makes reason_, so the
    // next test would use a null pointer.
    if (!valid_) return false;
    // Fewer than five bytes are refused: "Fall" is too short, "Falls" is enough.
    if (reason_->GetText().size() < 5) {
      ShowSimpleAlert("Start Reason Missing", "Please enter a default reason why you are starting this monitoring.");
      return false;
    }
    return schedule_.CheckWindows();
  }

  std::optional<SaveOptions> SaveRequest() override {
    ScheduleChoice choice = schedule_.Choice();
    // A frequency part that does not apply to the chosen kind may have no value; it is posted as
    // "0" below, so both fields are always sent.
    FrequencyFields freq = InstanceFrequency(choice, "0");
    // Windows are joined only for a schedule by times. For other kinds both lists go out empty,
    // even if the choice still carries windows.
    WindowLists times = choice.kind == ScheduleKind::Times ? JoinWindowLists(choice.windows) : WindowLists{};
    NetworkParamsBuilder b;
    // The default is named by its type alone, whether added or changed.
    b.Append("MonitoringTypeID", row_.typeId)
        .Append("FreqDays", freq.freqDays.value_or("0"))
        .Append("FreqHours", freq.freqHours.value_or("0"))
        .Append("StartReason", reason_->GetText())
        .Append("TargetShift", choice.shift.Text())
        .Append("StartTime", "")
        .Append("EndTime", "")
        .Append("StartTimes", times.starts)
        .Append("EndTimes", times.ends)
        .Append("Frequency", std::to_string(static_cast<int>(choice.kind)));
    return SaveOptions{.command = "ManageMonitoringDefault",
                       .postData = b.postString(),
                       .successWords = {"Completed"},
                       .savedText = "Your monitoring records have been updated.",
                       .failedTitle = "unknown Error",
                       .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  std::string id_;
  // False until Opening has accepted the parameters, so nothing can be saved before that.
  bool adding_ = false, valid_ = false;
  ScheduleRow row_;
  std::vector<TimeWindow> windows_;
  std::shared_ptr<TextBoxObject> reason_;
  ScheduleEditor schedule_;
};

platform::SceneRegistrar<SiteDefaultEditor> registrar("manageMonitoringDefSetup");

}  // namespace
}  // namespace schedules
