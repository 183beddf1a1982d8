// Completing an "other" task, one that is no care record, or putting it off
// by a number of days within its limit, with a written response when the
// task asks for one. A saved task steps back to the screen before, which
// loads its tasks afresh.
#include <algorithm>
#include <optional>

#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

constexpr double kLabelX = 124, kValueX = 320, kValueWidth = 430;

// The first row of the task's details.
struct TaskDetailRow {
  // From fills these fields by position from columns 1 to 8, so a field moved or added here needs
  // the same change there.
  std::string TaskType, TaskName, TaskDescription, Priority;
  double PostponeLimit = 0;
  std::string RequireResponse;
  double PostponeDays = 0;
  std::string ResponsePrompt;

  static TaskDetailRow From(const Row& r) {
    return {r[1], r[2], r[3], r[4], r.Number(5, 0), r[6], r.Number(7, 0), r[8]};
  }
  // With a limit of 7 and 3 days already used, 4 are left; a limit of 3 with 5 used gives 0 rather
  // than -2. Part days are cut off. At 0 the postpone choice is not drawn.
  int DaysLeft() const { return static_cast<int>(std::max(0.0, PostponeLimit - PostponeDays)); }
  // Both answers bring up the response box, but only "Yes" makes Continue insist on text.
  bool HasResponse() const { return RequireResponse == "Yes" || RequireResponse == "Optional"; }
};

// What "Continue >>" posts: "PostponeDays" is 0 unless postponement is chosen.
std::string TaskBody(const Value& staff, const Value& task, int postponeDays, const std::optional<std::string>& text) {
  // The response field is posted even when there is no text, and is then empty. Typed text goes
  // through EscapeForServer before AppendRaw adds it.
  return NetworkParamsBuilder()
      .AppendRaw("StaffID", staff.Text())
      .AppendRaw("TaskID", task.Text())
      .AppendRaw("PostponeDays", std::to_string(postponeDays))
      .AppendRaw("response", text ? platform::EscapeForServer(*text) : "")
      .postString();
}

// Create puts up the panel with its close button and asks for the task; Detail stores the reply in
// task_ and Draw builds the form from it. Choose, Stepper and ShowDays keep the form's state,
// which Continue reads back and posts.
class TaskAction final : public Screen {
  void Create(const Params& params) override {
    auto& s = State();
    RemovePrevious();
    DisplayObject page = platform::NewRect(512, 384, 1024, 768);
    page.SetFill(theme::kMist);
    View().Insert(page);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    days_ = 1;
    taskId_ = platform::Field(params, "taskid");
    DisplayObject panel = platform::NewImage("Images/ActionTask.png");
    panel.SetPosition(512, 410);
    View().Insert(panel);
    View().Insert(
        Text("Complete or Postpone a Task",
             {.x = 124, .y = 150, .size = 20, .font = "Poppins-SemiBold", .color = platform::colors::kWhite}));
    DisplayObject close = platform::NewImage("Images/closeWindow.png");
    close.SetPosition(900, 164);
    OnRelease(close, [] { GoBack(); });
    View().Insert(close);
    // The form waits for this reply; until then the panel holds only its title and the close
    // button.
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) { Detail(e); }), "TaskDetail",
                    {taskId_.Text()});
  }

  void Destroy() override { DestroyMultiLineEdits(); }

  void Detail(const NetworkResponseEvent& e) {
    if (!ReplyIsUsable(e)) return;
    Rows rows;
    // The reply is decoded before it is split, so a decoded "a¬b|c¬d" becomes two rows of two
    // fields.
    for (const auto& piece : split(DecodeReply(e.response), "|")) rows.Add(Row(split(piece, "¬")));
    if (rows.empty()) {
      return ShowSimpleAlert("Task Not Found",
                             "This task could not be found.  It may have been completed on another device.");
    }
    // Rows count from 1, so this is the first row; it exists because an empty set has returned
    // above.
    task_ = TaskDetailRow::From(rows[1]);
    Draw();
  }

  DisplayObject Caption(const std::string& text, double y) {
    DisplayObject c = Text(text, {.x = kLabelX, .y = y, .size = 16, .font = "Poppins-SemiBold", .color = theme::kNavy});
    View().Insert(c);
    return c;
  }

  void Draw() {
    Caption("Task Type:", 212);
    View().Insert(Text(task_.TaskType, {.x = kValueX, .y = 212, .width = kValueWidth, .height = 24, .size = 16}));
    Caption("Name of Task:", 244);
    View().Insert(Text(task_.TaskName,
                       {.x = kValueX, .y = 244, .width = 560, .height = 24, .size = 16, .font = "Poppins-Medium"}));
    Caption("Task Priority:", 276);
    View().Insert(Text(task_.Priority, {.x = kValueX, .y = 276, .width = kValueWidth, .height = 24, .size = 16}));
    Caption("Further Details:", 308);
    // The description is given no height, so a long one grows past the 70 that show and is
    // scrolled.
    platform::ScrollView details({.left = kValueX,
                                  .top = 308,
                                  .width = 430,
                                  .height = 70,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kMist});
    details.Content().Insert(Text(task_.TaskDescription, {.x = 2, .y = 0, .width = 426, .size = 14.5}));
    View().Insert(details.View());

    DisplayObject choices = platform::NewGroup();
    View().Insert(choices);
    // Both choices begin in step with the day group: complete is on, postpone is off and the day
    // count is hidden. The captions call Choose too, so a tap on the words works like a tap on the
    // button.
    complete_ = CreateRadioButton(
        {.left = kLabelX, .top = 398, .id = "complete", .initState = 1, .onSwitch = [this](const SwitchEvent&) {
           Choose(false);
         }});
    choices.Insert(complete_.View());
    DisplayObject completeCaption = Text("Mark this task as completed", {.x = kLabelX + 50, .y = 404, .size = 16});
    OnRelease(completeCaption, [this] { Choose(false); });
    View().Insert(completeCaption);

    // Without days left, postpone_ and dayGroup_ stay empty handles and completing is the only
    // choice. The test also gives std::clamp in Stepper the upper bound of at least 1 that it
    // needs.
    if (task_.DaysLeft() > 0) {
      postpone_ = CreateRadioButton(
          {.left = kLabelX, .top = 444, .id = "postpone", .initState = 0, .onSwitch = [this](const SwitchEvent&) {
             Choose(true);
           }});
      choices.Insert(postpone_.View());
      DisplayObject caption =
          Text("Postpone this task a set number of days: ", {.x = kLabelX + 50, .y = 450, .size = 16});
      OnRelease(caption, [this] { Choose(true); });
      View().Insert(caption);
      dayGroup_ = platform::NewGroup();
      dayGroup_.SetVisible(false);
      View().Insert(dayGroup_);
      Stepper(dayGroup_, 612, "-", -1);
      Stepper(dayGroup_, 772, "+", 1);
      ShowDays();
    }

    if (task_.HasResponse()) {
      std::string need = task_.RequireResponse == "Yes" ? " (Required):" : " (Optional):";
      Caption(task_.ResponsePrompt + need, 500);
      View().Insert(Card({.left = kLabelX - 10, .top = 522, .width = 592, .height = 116}, theme::kMist));
      // The card runs from 522 to 638, so a box of 96 centred on 580 leaves 10 above and below.
      MultilineEdit box = MultilineLabelEdit(
          {.x = kLabelX, .y = 580, .width = 560, .height = 96, .fontSize = 15, .title = task_.ResponsePrompt + need});
      responseBox_ = box.number;
      View().Insert(box.group);
    }
    continue_ = WideButton4({.text = "Continue >>",
                             .listener = core::OnRelease([this] { Continue(); }),
                             .id = "continue",
                             .x = 820,
                             .y = 640});
    View().Insert(continue_);
    Ready();
  }

  // A round "-" or "+" beside the day count.
  void Stepper(DisplayObject group, double x, const std::string& sign, int step) {
    DisplayObject button = platform::NewCircle(x, 462, 22);
    button.SetFill(theme::kTealInk);
    group.Insert(button);
    group.Insert(Text(sign, {.x = x,
                             .y = 445,
                             .size = 24,
                             .font = "Poppins-Bold",
                             .color = platform::colors::kWhite,
                             .align = platform::Align::Center}));
    OnRelease(button, [this, step] {
      // Stays between 1 and the days left: with 4 left, "+" at 4 stays at 4 and "-" at 1 stays at
      // 1.
      days_ = std::clamp(days_ + step, 1, task_.DaysLeft());
      ShowDays();
    });
  }

  void ShowDays() {
    // The text is made anew for each count and put into dayGroup_, so that it hides and shows with
    // the buttons.
    dayText_.Remove();
    dayText_ = Text(days_ <= 1 ? "1 Day" : std::to_string(days_) + " Days",
                    {.x = 692, .y = 450, .size = 17, .font = "Poppins-SemiBold", .align = platform::Align::Center});
    dayGroup_.Insert(dayText_);
  }

  void Choose(bool postpone) {
    // Both switches are set outright, so the choice stays exclusive even when a caption, not a
    // switch, was tapped.
    complete_.SetState(!postpone);
    if (postpone_.Exists()) postpone_.SetState(postpone);
    dayGroup_.SetVisible(postpone);
  }

  void Continue() {
    if (State().GuardUp()) return;
    std::optional<std::string> response;
    if (task_.HasResponse()) response = GetMultiLineText(responseBox_);
    // Counts characters rather than bytes: a single "é" takes two bytes in UTF-8 but is still
    // refused as too short. The check also applies to a postponement, and it runs before the
    // button is hidden so that the user can add text and press again.
    if (task_.RequireResponse == "Yes" && Utf8Characters(response.value_or("")).size() < 2) {
      return ShowSimpleAlert("Response Required", "You have to enter a response in order to complete these task.");
    }
    // days_ keeps its value when the user goes back to completing, so it counts only while
    // postponing: 3 days chosen and then dropped post 0.
    bool postponing = !complete_.IsOn() && dayGroup_.IsVisible();
    // Hidden while the save runs so that the task is not posted twice; onFailed brings it back.
    continue_.SetVisible(false);
    // The response typed stays after a failure, and can be sent again.
    ConfirmAndSave({.command = "UT",
                    .postData = TaskBody(State().StaffIndex, taskId_, postponing ? days_ : 0, response),
                    .savedTitle = "",
                    .failedTitle = "Error Saving Task",
                    .failedText = "There was a problem saving your task.  Please contact technical support.",
                    .onFailed = [this] { continue_.SetVisible(true); }});
  }

  Value taskId_;
  int days_ = 1;
  // The number by which Continue reads the typed text back. It is set only when the task has a
  // response box, so HasResponse is tested before it is used.
  int responseBox_ = 0;
  TaskDetailRow task_;
  platform::Switch complete_, postpone_;
  DisplayObject dayGroup_, dayText_, continue_;
};

platform::SceneRegistrar<TaskAction> registrar("taskAction");

}  // namespace
}  // namespace home
