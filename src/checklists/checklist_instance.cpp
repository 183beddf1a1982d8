// One run of a checklist: its tasks with their priority, whether each is
// done and by whom, and a value where a task asks for one. The person signed
// in ticks tasks, types values and submits what is ticked; a bar counts the
// tasks done. A run that is over opens read-only.
#include "checklists/checklist_tasks.h"
#include "checklists/parts.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kListLeft = 40, kListTop = 160, kListWidth = 944, kListHeight = 508;
// The frame spans 560 to 960 across and 112 to 138 down. The filled part is 8 lower in height and
// starts 5 further in, so the frame shows around it.
constexpr double kBarLeft = 560, kBarTop = 112, kBarWidth = 400, kBarHeight = 26;
// The heights of the parts of a card. TaskHeight adds them up and DrawTask advances by the same
// amounts, so a change to one of the layouts needs the matching change here.
constexpr double kTaskTop = 74, kCompletedLines = 52, kEntryHeight = 110, kSentEntryHeight = 56, kTaskGap = 12,
                 kCompletePanel = 110;
// Text starts at 28 and so ends at 588, just short of the priority badge, which begins at 605.
constexpr double kTextWidth = 560;

// tasks_ is the one source for what is on show. Ticks, typed values and a successful submission
// change it first, and the list and bar are then rebuilt from it. A task is known by its index in
// tasks_, which is carried by the tick handlers and the editors' ids, so the order must not change
// while a drawing is in use.
class ChecklistInstance final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    ClearNetworkCall();
    auto id = platform::Field(params, "chkid").Integer();
    // Without a usable id "-1" goes to the server in both requests, so the permission check still
    // has a value to refuse.
    chkid_ = id ? std::to_string(*id) : "-1";
    historic_ = platform::Field(params, "Historic").Truthy();
    // Decides whether the Submit button is created. A run can be read-only without being historic,
    // and then the notice about a historic checklist is not shown.
    readOnly_ = historic_ || platform::Field(params, "NotDue").Truthy();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    title_ = launcher::look::Text("", {.x = kListLeft, .y = 72, .width = 940, .size = 22, .font = "Poppins-SemiBold"});
    View().Insert(title_);
    DisplayObject frame = platform::NewRoundedRect(kBarLeft + kBarWidth / 2, kBarTop + kBarHeight / 2, kBarWidth,
                                                   kBarHeight, kBarHeight / 2);
    frame.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    View().Insert(frame);
    progress_ = launcher::look::Text(
        "", {.x = kBarLeft - 16, .y = kBarTop, .size = 17, .font = "Poppins-Medium", .align = platform::Align::Right});
    View().Insert(progress_);
    View().Insert(launcher::look::BottomBar());
    if (!readOnly_) {
      submit_ =
          ColourButton({.text = "Submit", .x = 880, .y = launcher::look::kBarY, .fill = theme::kDone, .onTap = [this] {
                          Submit();
                        }});
      View().Insert(submit_);
    }
  }

  void Show(platform::Phase phase) override {
    // Only the first Did phase loads the tasks. Loading again would replace tasks_ and lose ticks
    // and values not yet submitted.
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    ClearNetworkCall();
    Ready();
    auto& s = State();
    if (s.ExternalClient.Truthy()) {
      ShowSimpleAlert("Day Centre Visit", "Checklists are currently not supported on visiting clients.");
      GoBack();
      return;
    }
    FetchText("Checklist_CheckStaffMember", {chkid_, s.StaffIndex.Text()}, [this](const std::string& reply) {
      // Only a reply that reads as exactly 1 lets the person in. An empty or unreadable reply
      // yields no number, which also differs from 1.0 and so counts as a refusal. The tasks are
      // not asked for until this has passed.
      if (platform::ParseNumber(trim(reply)) != 1.0) {
        ShowSimpleAlert("No Permission", "Sorry, you do not have permission to access this Checklist.");
        GoBack();
        return;
      }
      FetchText("GetChecklistByInstance", {chkid_, "1"}, [this](const std::string& tasks) {
        tasks_ = TasksFromReply(tasks);
        Draw();
        if (historic_)
          ShowSimpleAlert("Historic Checklist", "Please note this is an historic checklist cannot be changed.");
      });
    });
  }

  void Destroy() override {
    // The editors are released by a call of their own, before the list that holds them is removed.
    // DrawList keeps the same order.
    DestroyMultiLineEdits();
    list_.View().Remove();
  }

  // The full drawing, used after loading, after the toggle and after a submission whether it
  // worked or not. It rebuilds the buttons and title and starts the list at the top with a fade. A
  // tick or a value goes through Redraw instead, which leaves the buttons and the scroll position
  // alone.
  void Draw() {
    bool all = AllSubmitted(tasks_);
    toggle_.Remove();
    returnButton_.Remove();
    if (all) {
      // Once everything is in, only the way back is left.
      submit_.Remove();
      // Needed because DrawList skips submitted tasks while this is false; with everything
      // submitted the list would hold only the completion panel.
      showCompleted_ = true;
      returnButton_ = ColourButton({.text = "Return to Checklist Selection",
                                    .x = 784,
                                    .y = launcher::look::kBarY,
                                    .width = 380,
                                    .fill = theme::kAccent,
                                    .onTap = [] { GoBack(); }});
      View().Insert(returnButton_);
    } else {
      toggle_ = ColourButton({.text = showCompleted_ ? "Hide Completed" : "Show Completed",
                              .x = 150,
                              .y = launcher::look::kBarY,
                              .fill = showCompleted_ ? theme::kWarning : theme::kAccent,
                              .onTap = [this] {
                                showCompleted_ = !showCompleted_;
                                Draw();
                              }});
      View().Insert(toggle_);
    }
    title_.SetText(ChecklistTitle(tasks_));
    DrawProgress();
    DrawList(all, true);
  }

  void DrawProgress() {
    int done = DoneCount(tasks_), total = static_cast<int>(tasks_.size());
    progress_.SetText("Progress: " + std::to_string(done) + " / " + std::to_string(total) + " ");
    // Removed before the width is tested, so no old bar remains when nothing is done.
    bar_.Remove();
    double width = ProgressWidth(done, total);
    if (width <= 0) return;
    // Shapes are placed by their centre, so half the width is added to keep the left end at 565. A
    // width of 200 gives a centre of 665 and a bar from 565 to 765.
    bar_ = platform::NewRoundedRect(kBarLeft + 5 + width / 2, kBarTop + kBarHeight / 2, width, kBarHeight - 8,
                                    (kBarHeight - 8) / 2);
    bar_.SetFill(theme::kDone);
    View().Insert(bar_);
  }

  // A fresh drawing fades in; the redrawing after a tick or a value does
  // not.
  void DrawList(bool all, bool fade) {
    DestroyMultiLineEdits();
    // A redrawing keeps the place the user scrolled to; a fresh drawing
    // starts at the top.
    double offset = list_.Exists() && !fade ? list_.ContentPosition().y : 0;
    list_.View().Remove();
    // The window ends where a card ends, so that the run opens on whole tasks.
    std::vector<double> bottoms;
    // Starting one gap below zero cancels the gap added before the first card. Two open tasks
    // without a value then end at 74 and 74 + 12 + 74 = 160, just where DrawTask ends them. With
    // the completion panel the count starts at 110 and the first card begins at 122.
    double bottom = all ? kCompletePanel : -kTaskGap;
    if (all) bottoms.push_back(bottom);
    for (const auto& task : tasks_) {
      // The same test as in the drawing loop below. The two must agree, or the window would be
      // measured for cards that are not drawn.
      if (task.submitted && !showCompleted_) continue;
      bottom += kTaskGap + TaskHeight(task);
      bottoms.push_back(bottom);
    }
    // Assigned before any task is drawn, because DrawTick hands list_ to its touch handler.
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = WholeRowsHeight(bottoms, kListHeight),
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .bottomPadding = 16});
    View().Insert(list_.View());
    DisplayObject content = list_.Content();
    double top = 0;
    if (all) {
      content.Insert(launcher::look::Panel(kListWidth / 2, kCompletePanel / 2, kListWidth - 4, kCompletePanel - 4));
      DisplayObject done = platform::NewImage("Images/checklistComplete.png");
      done.SetPosition(90, kCompletePanel / 2);
      content.Insert(done);
      content.Insert(launcher::look::Text(
          "Checklist Complete",
          {.x = 160, .y = kCompletePanel / 2 - 18, .size = 26, .font = "Poppins-SemiBold", .color = theme::kDone}));
      top = kCompletePanel + kTaskGap;
    }
    for (size_t i = 0; i < tasks_.size(); ++i) {
      if (tasks_[i].submitted && !showCompleted_) continue;
      top = DrawTask(content, i, top) + kTaskGap;
    }
    if (offset < 0) list_.ScrollToPosition({.y = offset, .time = 0});
    if (fade) {
      content.SetAlpha(0);
      platform::TransitionTo(content, {.alpha = 1, .time = 600});
    }
  }

  // Draws one card from the given top and returns its lower edge; the caller adds the gap. The
  // caption number comes from the index in the whole list, so hiding a submitted task 2 leaves the
  // others numbered 1 and 3.
  double DrawTask(DisplayObject content, size_t index, double top) {
    const ChecklistTask& task = tasks_[index];
    double height = TaskHeight(task);
    DisplayObject card = platform::NewRoundedRect(kListWidth / 2, top + height / 2, kListWidth - 4, height, 10);
    card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    content.Insert(card);
    DisplayObject strip = platform::NewRect(8, top + height / 2, 12, height - 12);
    strip.SetFill(task.ticked ? theme::kDone : theme::kWarning);
    content.Insert(strip);
    content.Insert(
        launcher::look::Text(std::to_string(index + 1) + ". " + task.TaskDescription,
                             {.x = 28, .y = top + 12, .width = kTextWidth, .size = 17, .font = "Poppins-SemiBold"}));
    DrawBadge(content, task.PriorityLevel, top + 30);
    DrawTick(content, index, top + 37);
    double y = top + kTaskTop;
    if (task.submitted) {
      content.Insert(
          launcher::look::Text("Task completed by: " + task.CompletedBy,
                               {.x = 28, .y = y - 8, .width = kTextWidth, .size = 15, .color = theme::kSoftInk}));
      content.Insert(
          launcher::look::Text("Task completed on: " + task.CompletedDate,
                               {.x = 28, .y = y + 16, .width = kTextWidth, .size = 15, .color = theme::kSoftInk}));
      // Moves the entry below the two completion lines, by the same amount that TaskHeight allows
      // for them.
      y += kCompletedLines;
    }
    if (task.HasEntry()) {
      content.Insert(launcher::look::Text(
          task.EntryCaption(), {.x = 28, .y = y - 6, .width = kTextWidth, .size = 15, .font = "Poppins-Medium"}));
      if (task.submitted) {
        content.Insert(
            launcher::look::Text(task.TextEntryValue, {.x = 28, .y = y + 22, .width = kTextWidth, .size = 15}));
      } else {
        // The editor hands this text back to its listener, which turns it into an index again.
        // Text that is no number is ignored, and Entered checks the range.
        std::string id = std::to_string(index);
        content.Insert(FieldFrame(28, y + 54, kTextWidth + 10, 70));
        MultilineEdit edit = MultilineLabelEdit({.text = task.TextEntryValue,
                                                 .x = 28,
                                                 .y = y + 54,
                                                 .width = kTextWidth,
                                                 .height = 60,
                                                 .fontSize = 15,
                                                 .saveListener =
                                                     [this](int number, const std::string& which) {
                                                       if (auto index = core::ReadNumber<size_t>(which))
                                                         Entered(*index, GetMultiLineText(number));
                                                     },
                                                 .id = id,
                                                 .title = task.EntryCaption()});
        content.Insert(edit.group);
      }
    }
    return top + height;
  }

  static double TaskHeight(const ChecklistTask& task) {
    // A value sent is shown as plain text, which needs less room than its box.
    double entry = !task.HasEntry() ? 0 : task.submitted ? kSentEntryHeight : kEntryHeight;
    return kTaskTop + (task.submitted ? kCompletedLines : 0) + entry;
  }

  static void DrawBadge(DisplayObject content, const std::string& priority, double y) {
    std::string text = priority + " priority";
    // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
    // can have outside ASCII. The colours are looked up with the original spelling, not the
    // capitals.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    PriorityColours colours = BadgeColours(priority);
    DisplayObject badge = platform::NewRoundedRect(700, y, 190, 32, 16);
    badge.SetFill(colours.fill);
    content.Insert(badge);
    content.Insert(platform::NewText({.text = text,
                                      .width = 180,
                                      .height = 22,
                                      .font = "Poppins-SemiBold",
                                      .size = 13,
                                      .align = platform::Align::Center,
                                      .color = colours.text})
                       .SetPosition(700, y));
  }

  void DrawTick(DisplayObject content, size_t index, double y) {
    const ChecklistTask& task = tasks_[index];
    // Submitted is tested before ticked, so a sent task shows the submitted picture whatever its
    // tick says.
    const char* picture = task.submitted ? "Images/checklistSubmitted.png"
                          : task.ticked  ? "Images/checklistTicked.png"
                                         : "Images/checklistUnticked.png";
    DisplayObject box = platform::NewImage(picture);
    box.SetPosition(880, y);
    box.SetName("tick" + std::to_string(index + 1));
    content.Insert(box);
    // A submitted task gets no handler, so its tick can no longer be changed.
    if (task.submitted) return;
    AddTouchTapHandler(box, [this, index](const platform::TouchEvent&) { Tapped(index); },
                       {.scrollTarget = list_, .verticalScroll = true});
  }

  void Tapped(size_t index) {
    ChecklistTask& task = tasks_[index];
    // A refusal means that the task still needs its value. The list is redrawn in either case,
    // from whatever the task now holds.
    if (!ToggleTick(task, State().StaffName.Text(), TickTime()))
      ShowSimpleAlert("Alert", "Please enter a value for the '" + task.TextEntryTitle + "' data entry field!");
    Redraw();
  }

  void Entered(size_t index, const std::string& value) {
    // The index comes from an editor's id text, so it is checked before use.
    if (index >= tasks_.size()) return;
    EnterValue(tasks_[index], value, State().StaffName.Text(), TickTime());
    Redraw();
  }

  // Drawn again once the handler that asked has returned: the editor that
  // calls back is among what the drawing replaces.
  void Redraw() {
    platform::Soon(guard(), [this] {
      DrawProgress();
      DrawList(AllSubmitted(tasks_), false);
    });
  }

  void Submit() {
    auto& s = State();
    if (s.HaltNav.Truthy()) return;
    bool waiting = false;
    // Looks for a task not yet submitted, ticked or not. When there is none, nothing is posted.
    for (const auto& t : tasks_) waiting |= !t.submitted;
    if (!waiting) return;
    // The list is drawn again whatever the answer.
    ConfirmAndSave(
        {.command = "SaveCheckList",
         .postData = "StaffID=" + platform::EscapeForServer(s.StaffIndex.Text()) + "&SaveString=" + SaveString(tasks_),
         .holds = true,
         .successWords = {"Completed"},
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [this](const std::string&) {
               // The tasks are marked before Draw runs, since Draw reads them to choose between
               // the toggle and the way back. After a failure they are left unmarked, so the ticks
               // and values are still there to send again.
               int sent = MarkSubmitted(tasks_);
               ShowSimpleAlert("Checklist Submission",
                               std::to_string(sent) + " task(s) have been submitted successfully!");
               Draw();
             },
         .failedTitle = "Error",
         .failedText = "Your records have not been saved. Please contact support.",
         .onFailed = [this] { Draw(); }});
  }

  std::string chkid_;
  bool historic_ = false, readOnly_ = false, entered_ = false, showCompleted_ = false;
  std::vector<ChecklistTask> tasks_;
  platform::ScrollView list_;
  DisplayObject title_, progress_, bar_, submit_, toggle_, returnButton_;
};

platform::SceneRegistrar<ChecklistInstance> registrar("checklistInstance");

}  // namespace
}  // namespace checklists
