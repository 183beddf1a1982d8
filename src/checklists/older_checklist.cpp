// The older checklist screen: the checklists the person may view, two
// switches, and a table of tasks with a sign-off button each. It asks the
// server for the chosen checklist's tasks, yet always lists the same six
// sample tasks, and signs those off under their own ids. No control of the
// app opens it.
#include <vector>

#include "checklists/parts.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/http.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The key under which the toolkit keeps the chosen row; Build sets it, Refresh reads it, and Build
// and Destroy clear it.
const char* kChecklistName = "olderChecklistChoice";
constexpr double kTableLeft = 40, kTableTop = 236, kTableWidth = 944, kTableHeight = 522;
// The heading band, a plain task and a task with a text field. The tallest must hold the field's
// frame, which reaches 117 units below the top of its row.
constexpr double kHeadingRow = 44, kTaskRow = 76, kFieldRow = 132;
constexpr double kDataX = 340, kPriorityX = 650, kLastX = 770;

// optional picks the layout: 1 gives the tall row with a text field, anything else the short row.
// An empty completedOn is what gives a task its sign-off button.
struct SampleTask {
  int instanceId;
  std::string description, priority, fieldTitle, value;
  int optional;
  std::string completedBy, completedOn;
};

// Every checklist shows these, whatever the server answers.
const std::vector<SampleTask>& SampleTasks() {
  static const std::vector<SampleTask> tasks = {
      {1, "Mop the floors", "High", "", "", 0, "", ""},
      {2, "Scrub the windows", "Medium", "Field Title", "Existing Text", 1, "5", ""},
      {3, "Take room temperature", "Medium", "Room temperature reading", "Something else", 1, "5", ""},
      {4, "Polish the brass", "Urgent", "Another title", "Another Test", 1, "5", ""},
      {5, "Change the sheets", "Very High", "", "", 0, "5", ""},
      {6, "Clean the toilet", "Very High", "Toilet cleaner used", "", 1, "5", ""},
  };
  return tasks;
}

// Create lays out what never changes, and the first full Show starts the chain LoadNames, Build,
// Refresh, DrawTable. The switches and the drop-down re-enter that chain: "must complete" at
// LoadNames because it changes the list of names, the other two at Refresh because they touch only
// the table.
class OlderChecklist final : public Screen {
  void Create(const Params& params) override {
    auto id = platform::Field(params, "chkid").Text();
    // "-1" is also the id of the "All Your Checklists" row, so opening without an id selects that
    // row.
    chkid_ = id.empty() ? "-1" : id;
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(launcher::look::Panel(512, 412, 984, 700));
    View().Insert(launcher::look::Text("Check Lists You Can View or Amend",
                                       {.x = kTableLeft, .y = 74, .size = 24, .font = "Poppins-SemiBold"}));
    // Holds what Build replaces with each reply. The table is put straight into the view instead,
    // so clearing this group leaves it standing and DrawTable removes it itself.
    body_ = platform::NewGroup();
    View().Insert(body_);
  }

  void Show(platform::Phase phase) override {
    // Show is told of more than one phase and may run again on a return to the screen; entered_
    // lets the names load only once.
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    // On a visiting client the screen leaves before any request is made, so body_ stays empty.
    if (State().ExternalClient.Truthy()) {
      Ready();
      ShowSimpleAlert("Day Centre Visit", "Checklists are currently not supported on visiting clients.");
      GoBack();
      return;
    }
    LoadNames();
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    ClearListValue(kChecklistName);
    DestroyMultiLineEdits();
    table_.View().Remove();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
    // A missing or non-numeric return value counts as 0, so the table is fetched again only after
    // an overlay that left a positive number.
    if (State().ReturnVariable.NumberOr(0) > 0) Refresh();
  }

  void LoadNames() {
    auto& s = State();
    // The last argument carries the "must complete" switch, which is why flipping it needs a new
    // list of names and not just a new table.
    FetchText("GetChecklistNames", {s.StaffIndex.Text(), s.AdminFlag.Text(), mustComplete_ ? "1" : "0"},
              [this](const std::string& reply) { Build(reply); });
  }

  void Build(const std::string& reply) {
    // Build runs again after each flip of the "must complete" switch, so the earlier drop-down,
    // its open list and its stored value go first; otherwise two would share one name.
    body_.RemoveChildren();
    SuperDDRemoveListBox();
    ClearListValue(kChecklistName);
    ChoiceList list = {{"-1", "All Your Checklists"}};
    for (const Row& r : GetListDatasetFromResponse(reply, true, kRowSeparator, kColumnSeparator))
      list.push_back({r[1], r[2]});
    // Falls back to the "all" row when chkid_ is not in the list, for instance when the switch has
    // filtered it out. The match is against the id the screen was opened with, so a rebuild
    // returns to that checklist and not to one picked since.
    ChoiceRow chosen = list.front();
    for (const auto& row : list)
      if (row[0].Text() == chkid_) chosen = row;
    body_.Insert(launcher::look::Text("Select a Checklist to View Tasks:",
                                      {.x = kTableLeft, .y = 124, .size = 17, .font = "Poppins-Medium"}));
    body_.Insert(FieldFrame(380, 136, 420, 40));
    body_.Insert(SuperDropDown({.width = 420,
                                .left = 380,
                                .y = 136,
                                .list = list,
                                .name = kChecklistName,
                                .selectFunction = [this](const std::string&, double, double) { Refresh(); },
                                .fontSize = 16,
                                .boxHeight = 40,
                                .modalTitle = "Checklists"}));
    // Must come before the Refresh at the end of Build, which reads the chosen id back from this
    // stored value.
    body_.Insert(SetListValue(
        {.name = kChecklistName, .value = chosen[0], .text = chosen[1].Text(), .x = 380, .y = 136, .fontSize = 16}));
    body_.Insert(launcher::look::Text("Show Only Checklists I Must Complete:",
                                      {.x = kTableLeft, .y = 178, .size = 16, .font = "Poppins-Medium"}));
    body_.Insert(
        launcher::look::Text("Show Completed Tasks:", {.x = 520, .y = 178, .size = 16, .font = "Poppins-Medium"}));
    DrawSwitches();
    Refresh();
  }

  // TickBox draws its tick once, when built, so a changed switch is shown by replacing the whole
  // group. Build also calls this, since clearing body_ takes the switches with it.
  void DrawSwitches() {
    switches_.Remove();
    switches_ = platform::NewGroup();
    switches_.Insert(TickBox(410, 190, mustComplete_, [this] {
      if (State().HaltNav.Truthy()) return;
      mustComplete_ = !mustComplete_;
      // Redrawn before the request, so the tick answers the finger without waiting for the server;
      // Build draws the switches again when the names arrive.
      DrawSwitches();
      LoadNames();
    }));
    switches_.Insert(TickBox(740, 190, showCompleted_, [this] {
      showCompleted_ = !showCompleted_;
      DrawSwitches();
      Refresh();
    }));
    body_.Insert(switches_);
  }

  // A tick box that reacts as soon as a finger touches it.
  static DisplayObject TickBox(double x, double y, bool on, std::function<void()> flip) {
    DisplayObject group = platform::NewGroup();
    DisplayObject box = platform::NewRoundedRect(x, y, 36, 36, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    // Only the Began phase flips, so one touch flips once however long it is held or moved; the
    // later phases are still reported as handled.
    box.SetTouchSize(theme::kTouchTarget).OnTouch([flip = std::move(flip)](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) flip();
      return true;
    });
    group.Insert(box);
    if (on) {
      DisplayObject tick = platform::NewImage("Images/tickBoxTick.png");
      tick.SetPosition(x, y);
      group.Insert(tick);
    }
    return group;
  }

  void Refresh() {
    auto& s = State();
    // A refresh asked for while a request runs is dropped, not queued, and the table stays as it
    // was drawn.
    if (s.NetworkCallOn.Truthy()) return;
    // "-1", the "all" row, stands in when no choice is stored.
    current_ = GetListValue(kChecklistName, "-1").Text();
    FetchText("GetChecklistInstance",
              {current_, s.StaffIndex.Text(), "", "1", s.AdminFlag.Text(), showCompleted_ ? "1" : "0"},
              [this](const std::string&) { DrawTable(); });
  }

  void DrawTable() {
    // Tick boxes show the switches as they now stand.
    DestroyMultiLineEdits();
    table_.View().Remove();
    // The window ends where a task's row ends.
    std::vector<double> bottoms = {kHeadingRow};
    // The heights must follow the same rule as DrawTask. Here the rows end at 120, 252, 384, 516,
    // 592 and 724; with a limit of 522 the window becomes 516 high and shows four whole tasks, the
    // rest by scrolling.
    for (const SampleTask& task : SampleTasks())
      bottoms.push_back(bottoms.back() + (task.optional == 1 ? kFieldRow : kTaskRow));
    table_ = platform::ScrollView({.left = kTableLeft,
                                   .top = kTableTop,
                                   .width = kTableWidth,
                                   .height = WholeRowsHeight(bottoms, kTableHeight),
                                   .horizontalScrollDisabled = true,
                                   .backgroundColor = std::nullopt,
                                   .bottomPadding = 16});
    View().Insert(table_.View());
    DisplayObject c = table_.Content();
    DisplayObject band = platform::NewRect(kTableWidth / 2, kHeadingRow / 2, kTableWidth, kHeadingRow);
    band.SetFill(theme::kBand);
    c.Insert(band);
    // The last column changes its heading with showCompleted_, matching the branch DrawTask takes
    // for its cells.
    const std::pair<double, const char*> headings[] = {{16, "Task Description"},
                                                       {kDataX, "Data Field (If Applicable)"},
                                                       {kPriorityX, "Priority"},
                                                       {kLastX, showCompleted_ ? "Completed by" : "Sign Off"}};
    for (const auto& [x, text] : headings)
      c.Insert(launcher::look::Text(text, {.x = x, .y = 11, .size = 15, .font = "Poppins-SemiBold"}));
    double top = kHeadingRow;
    // Each call returns the bottom of its row, which is the top of the next, so rows of different
    // heights stack without gaps.
    for (const SampleTask& task : SampleTasks()) top = DrawTask(c, task, top);
  }

  // Draws one row from top downwards and returns where it ends. All positions are relative to top
  // inside the scrolling content, and the dividing line sits on the row's lower edge.
  double DrawTask(DisplayObject c, const SampleTask& task, double top) {
    double height = task.optional == 1 ? kFieldRow : kTaskRow;
    c.Insert(platform::NewLine({{0, top + height}, {kTableWidth, top + height}}, theme::kLine, 1));
    c.Insert(launcher::look::Text(task.description, {.x = 16, .y = top + 14, .width = 300, .size = 16}));
    c.Insert(launcher::look::Text(task.priority, {.x = kPriorityX, .y = top + 14, .width = 110, .size = 16}));
    // With completed tasks shown, the last column holds who and when, and no row has a button.
    // Otherwise it holds the button, and a task with a completion date leaves it empty.
    if (showCompleted_) {
      c.Insert(launcher::look::Text(task.completedBy, {.x = kLastX, .y = top + 14, .width = 160, .size = 15}));
      c.Insert(launcher::look::Text(task.completedOn, {.x = kLastX, .y = top + 38, .width = 160, .size = 15}));
    } else if (task.completedOn.empty()) {
      // A copy of the number, so the button's handler needs no reference to the task.
      int id = task.instanceId;
      // Sign-off acts as soon as the button is touched.
      c.Insert(ColourButton({.text = "Sign Off Task",
                             .x = kLastX + 84,
                             .y = top + 36,
                             .width = 160,
                             .height = 46,
                             .fill = theme::kAccent,
                             .onTap = [this, id] { SignOff(id); },
                             .onPress = true}));
    }
    if (task.optional == 1) {
      c.Insert(launcher::look::Text(
          task.fieldTitle,
          {.x = kDataX, .y = top + 10, .width = 290, .size = 14, .font = "Poppins-Medium", .color = theme::kSoftInk}));
      // FieldFrame takes a left edge and a centre height: 70 units around top + 80, plus the
      // border's 2 on each side, run from top + 43 to top + 117, clear of the title above and the
      // row's end at 132.
      c.Insert(FieldFrame(kDataX, top + 80, 290, 70));
      MultilineEdit edit = MultilineLabelEdit({.text = task.value,
                                               .x = kDataX,
                                               .y = top + 80,
                                               .width = 280,
                                               .height = 60,
                                               .fontSize = 14,
                                               .title = task.fieldTitle});
      c.Insert(edit.group);
    }
    return top + height;
  }

  // Posts the task's id and the signed-in person's id; the text in a task's field is not part of
  // the post. Success is recognised by the word COMPLETED, and the screen then stays open and
  // fetches the table again.
  void SignOff(int taskId) {
    std::string data =
        "TaskID=" + std::to_string(taskId) + "&StaffID=" + platform::EscapeForServer(State().StaffIndex.Text());
    ConfirmAndSave({.command = "CheckListSignOff",
                    .postData = data,
                    .pageIsNoReply = true,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Refresh(); },
                    .failedTitle = kUnknownErrorTitle,
                    .failedText = kUnknownErrorText});
  }

  std::string chkid_, current_;
  // The first request therefore asks for the checklists the person must complete, with completed
  // tasks hidden.
  bool entered_ = false, mustComplete_ = true, showCompleted_ = false;
  DisplayObject body_, switches_, cover_;
  platform::ScrollView table_;
};

platform::SceneRegistrar<OlderChecklist> registrar("checklist");

}  // namespace
}  // namespace checklists
