// The tasks that the shift's allocation gives to the signed-in member of
// staff. A tapped task opens by its code; the sign-out picture signs the
// person out of work, but only once they have been told that tasks remain.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"
#include "home/task_pane.h"
#include "home/task_rows.h"
#include "launcher/sign_out.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

constexpr PanelFrame kList{.left = 40, .top = 120, .width = 944, .height = 520};
constexpr double kHeadingHeight = 44, kRowHeight = 56, kAreaWidth = 250;

// Create lays the screen out unseen; Show then fetches three settings, and their reply starts
// Reload, whose own reply goes to Tasks. Tasks either fills the table and fades the screen in or
// leaves for the home page. Reload is also handed to the opener, so that it can have the list
// fetched again.
class TaskList final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    // Transparent until Shown, so that a person without tasks goes on to the home page without
    // seeing an empty list.
    View().SetAlpha(0);
    RemovePrevious();
    DisplayObject page = platform::NewRect(512, 384, 1024, 768);
    page.SetFill(theme::kMist);
    View().Insert(page);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(Text("Please find below tasks allocated to you.  Touch a Task to complete it:",
                       {.x = kList.left, .y = 78, .size = 18, .font = "Poppins-Medium", .color = theme::kNavy}));
    View().Insert(Card(kList));
    opener_ = std::make_unique<TaskOpener>(
        View(), TaskOpenerOptions{.codes = &TaskListTaskCodes(), .reload = [this] { Reload(); }});
    list_ = platform::TableView({
        .left = kList.left + 6,
        .top = kList.top + 6,
        .width = kList.width - 12,
        .height = kList.height - 12,
        .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
        .onRowTouch =
            [this](const platform::RowTouchEvent& e) {
              if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2) return;
              if (State().NetworkCallOn.Truthy()) return;
              // Rows counts from 1 and table row 1 is the heading, so table row 2 is task 1.
              opener_->Open(TaskRow::From((*rows_)[e.row.index - 1]));
            },
    });
    View().Insert(list_.View());

    DisplayObject bar = platform::NewRect(512, 708, 1024, 120);
    bar.SetFill(theme::kBand);
    View().Insert(bar);
    DisplayObject switchPicture = platform::NewImage("Images/switchResidents.png");
    switchPicture.SetPosition(90, 700);
    OnRelease(switchPicture, [] { SwitchResidents(); });
    View().Insert(switchPicture);
    DisplayObject switchCaption = Text("Switch", {.x = 90,
                                                  .y = 734,
                                                  .size = 13,
                                                  .font = "Poppins-SemiBold",
                                                  .color = theme::kNavy,
                                                  .align = platform::Align::Center});
    OnRelease(switchCaption, [] { SwitchResidents(); });
    View().Insert(switchCaption);
    DisplayObject signOut = platform::NewImage("Images/signOutButton2.png");
    signOut.SetPosition(880, 704);
    OnRelease(signOut, [this] { SignOutTapped(); });
    View().Insert(signOut);
  }

  void Show(platform::Phase phase) override {
    // The calls wait for the Did phase, so that they are made once per showing.
    if (phase != platform::Phase::Did) return;
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      auto values = split(e.response, kRowSeparator);
                      // Counts from 1 in the order of the names requested below, and gives an
                      // empty string for a piece the reply lacks rather than reading past the end.
                      auto value = [&values](size_t n) { return n <= values.size() ? values[n - 1] : std::string(); };
                      forcedReading_ = value(1);
                      method_ = value(2);
                      biometricTaskList_ = value(3);
                      // Started from here so that the sign-out settings are in place before the
                      // list can be seen.
                      Reload();
                    },
                    "GetSystemSetting", {"ForceMessageReadonSignOut;SignInMethod;BiometricTaskList"});
  }

  void OverlayEnded(const std::string&) override {
    // The opener is told first, while RecordsChanged still has its value.
    opener_->OverlayEnded();
    State().RecordsChanged = 0;
  }

  void Destroy() override { rows_->clear(); }

  static void SwitchResidents() {
    if (!State().GuardUp()) LoadScreen("residentSelectImages", {.effect = "slideLeft"});
  }

  void Reload() {
    // The table is emptied at once, while rows_ keeps its old tasks until the reply; with no table
    // rows left, nothing draws or opens them meanwhile.
    list_.DeleteAllRows();
    MakeNetworkCall(guard(), [this](const NetworkResponseEvent& e) { Tasks(e); }, "TaskList",
                    {State().StaffIndex.Text()});
  }

  void Tasks(const NetworkResponseEvent& e) {
    auto& s = State();
    // An account that is no longer active is told so; the header stays usable.
    if (!ReplyIsUsable(e)) return Shown();
    // Tested on the raw reply before it is taken apart as rows. Neither way to the home page calls
    // Shown, so on a first visit the screen stays transparent.
    if (AllocationNotCompleted(e.response)) {
      Ready();
      return LoadScreen(s.HomePage.Text(), {.effect = "slideLeft"});
    }
    *rows_ = GetListDatasetFromResponse(e.response, true);
    // Also reached after a reload, once no task is left.
    if (rows_->empty()) {
      Ready();
      return LoadScreen(s.HomePage.Text(), {.effect = "slideUp"});
    }
    // Emptied again in case two reloads overlap: the second reply would otherwise add its rows,
    // and a second heading, below the first.
    list_.DeleteAllRows();
    // Three tasks make four table rows. rows_ is filled before this, as DrawRow reads it.
    list_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kMist});
    for (size_t i = 0; i < rows_->size(); ++i) list_.InsertRow({.height = kRowHeight, .rowOverColor = theme::kChosen});
    Shown();
  }

  void Shown() {
    platform::TransitionTo(View(), {.alpha = 1, .time = 500});
    Ready();
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject group(row.group);
    double width = kList.width - 12;
    if (row.index == 1) {
      group.Insert(Text("Area", {.x = 20, .y = 11, .size = 16, .font = "Poppins-SemiBold", .color = theme::kNavy}));
      group.Insert(
          Text(State().ResidentNoun.Text() + " / Description",
               {.x = kAreaWidth + 20, .y = 11, .size = 16, .font = "Poppins-SemiBold", .color = theme::kNavy}));
      return;
    }
    TaskRow task = TaskRow::From((*rows_)[row.index - 1]);
    group.Insert(
        RowText(task.title, {.x = 20, .width = kAreaWidth - 20, .size = 15, .font = "Poppins-Medium"}, kRowHeight));
    // The detail starts at 270 and is 592 wide, ending at 862, clear of the icon, which starts at
    // 878.
    group.Insert(
        RowText(task.detail, {.x = kAreaWidth + 20, .width = width - kAreaWidth - 90, .size = 15}, kRowHeight));
    DisplayObject icon = platform::NewImage(TaskStatusPicture(task, ProgressRule::StatusOnly), 36, 36);
    icon.SetPosition(width - 36, kRowHeight / 2);
    group.Insert(icon);
  }

  // Signing out with tasks still on the list.
  void SignOutTapped() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.GuardUp()) return;
    // This setting is tested first, so "0" refuses whatever the sign-in method. The two methods
    // after it send the person elsewhere to sign out, and any other value, an empty one included,
    // leads to the question.
    if (biometricTaskList_ == "0")
      return ShowSimpleAlert("Outstanding tasks.", "You cannot sign out until your tasklist has been completed.");
    if (method_ == "Biometric")
      return ShowSimpleAlert("Biometrics Required.", "Please sign out using Tendwick Biometric.");
    if (method_ == "Facial Recognition")
      return ShowSimpleAlert("Facial Recognition Required.", "Please sign out using Tendwick Facial Recognition.");
    NativeReplaceQuestion(
        guard(), "Outstanding Tasks", "You have outstanding tasks.  Are you sure you want to sign out of work?",
        [this, g = guard()](const DialogAnswer& a) {
          // Only answer 1 signs out; any other leaves the person at work and on this screen.
          if (a.index != 1) return;
          // With forced reading, the message step takes the place of the direct sign-out and is
          // given the facts built from the sign-in method.
          if (forcedReading_ == "1")
            return launcher::TakeSignOutStep(launcher::SignOutStep::ReadMessages, launcher::SignOutFacts::Now(method_));
          // The callback captures nothing and SignedOut is static, so finishing does not use this
          // screen's members.
          launcher::SendSignOut(g, [] { SignedOut(); });
        });
  }

  // The splash screen opens at once with the alert over it: the alert is
  // put up once the splash screen is made, since making it clears dialogs.
  static void SignedOut() {
    auto& s = State();
    // Built before StaffName is cleared, since it is given the name. Five characters cut a time
    // such as 14:05:32 to 14:05.
    std::string text = launcher::SignOutCompletedText(s.StaffName.Text(), NowTimeText().substr(0, 5));
    // Cleared before the splash screen is opened, so that it does not find the former person's
    // index and name.
    s.StaffIndex = 0;
    s.StaffName = "";
    s.StaffStatus = 1;
    platform::GotoScene("splash", {.effect = platform::Effect::SlideLeft, .time = 1200});
    ShowSimpleAlert("Sign Out Completed", text);
  }

  std::shared_ptr<Rows> rows_ = std::make_shared<Rows>();
  std::unique_ptr<TaskOpener> opener_;
  platform::TableView list_;
  // Replaced by each settings reply and empty before the first one.
  std::string forcedReading_, method_, biometricTaskList_;
};

platform::SceneRegistrar<TaskList> registrar("taskList");

}  // namespace
}  // namespace home
