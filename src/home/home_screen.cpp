// The service status dashboard: how the home stands in five categories,
// the verdict over them, and the rows of one category at a time. The list
// turns to the next category every minute and fetches everything again
// every fifth minute; a task row opens its task, an alert its sign-off.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "home/status_dashboard.h"
#include "home/task_rows.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kRotationMs = 60000;
// The categories the rotation steps through after the sign-in status; the
// step after the last reloads.
const char* const kRotation[] = {"AllocationIssues", "ResidentTasks", "Other Tasks", "Alerts"};
// Steps 2 to 5 show the four entries of kRotation, at index step - 2, and step 6 reloads. With the
// sign-in status shown on loading, a full turn takes five minutes.
constexpr int kFirstStep = 2, kReloadStep = 6;

// Load asks for the rows, Loaded hands them to the dashboard and starts the timer, and Rotate
// moves through the categories until it calls Load again. Presses and taps come back through the
// callbacks given to the dashboard in Create.
class HomeScreen final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    s.ClientID = 0;
    int set = s.HomePage.Text() == "adminMenu" ? 1 : 15;
    DisplayObject back = platform::NewImage("Images/homeStatusBack.png");
    back.SetPosition(512, 415);
    View().Insert(back);
    DisplayObject strap = platform::NewImage("Images/homeStatusStrap.png");
    strap.SetPosition(512, 102);
    View().Insert(strap);
    View().Insert(CreateStandardHeader({.buttonSet = set, .staffName = s.StaffName.Text()}));
    // The callbacks hold a bare pointer to this screen, which owns both the dashboard and the
    // opener.
    dashboard_ = std::make_unique<StatusDashboard>(
        View(), DashboardOptions{.categories = LiveCategories(),
                                 .overallWords = true,
                                 .onCategory = [this](const std::string& key) { CategoryPressed(key); },
                                 .onRow = [this](const TaskRow& row) { RowTapped(row); }});
    opener_ = std::make_unique<TaskOpener>(
        View(),
        TaskOpenerOptions{.codes = &DashboardTaskCodes(), .reload = [this] { Reload(); }, .guardWhileAsking = true});
  }

  void Show(platform::Phase phase) override {
    // Acts only once the screen has fully appeared. Each appearance starts afresh with the
    // unfiltered alerts and the sign-in status.
    if (phase != platform::Phase::Did) return;
    filter_ = 0;
    landOnAlerts_ = false;
    Load();
  }

  void OverlayEnded(const std::string&) override { opener_->OverlayEnded(); }

  void Load() {
    // filter_ goes along as the last parameter, so hiding signed alerts is done by asking again,
    // not by sifting the rows already here.
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) { Loaded(e); }), "HomeStatus4",
                    {State().StaffIndex.Text(), State().CSGID.Text(), std::to_string(filter_)});
  }

  void Reload() {
    dashboard_->EmptyList();
    Load();
  }

  void Loaded(const NetworkResponseEvent& e) {
    if (!ReplyIsUsable(e)) return;
    dashboard_->SetRows(GetListDatasetFromResponse(e.response, true));
    filterButton_.Remove();
    // Set by FilterPressed and good for one reply: the user stays on the alerts after changing the
    // filter, while any other load lands on the sign-in status.
    if (landOnAlerts_) {
      landOnAlerts_ = false;
      ShowAlerts();
    } else {
      dashboard_->ShowCategory("SignInStatus");
    }
    // A running timer is left alone, so a reload in the middle of a turn neither starts a second
    // timer nor resets the step. When none is pending, on the first load or after a cancel, the
    // turn starts from the first step.
    if (!platform::IsPending(rotation_)) {
      step_ = kFirstStep;
      rotation_ = platform::After(
          guard(), kRotationMs, [this] { Rotate(); }, 0);
    }
  }

  void Rotate() {
    if (step_ >= kReloadStep) {
      // Cancelled before loading so that Loaded finds no pending timer and starts a new turn;
      // otherwise step_ would stay at 6 and every minute would reload.
      platform::Cancel(rotation_);
      dashboard_->EmptyList();
      Load();
      return;
    }
    // The rotation shows the alerts without the filter button, which belongs to ShowAlerts.
    filterButton_.Remove();
    dashboard_->ShowCategory(kRotation[step_ - kFirstStep]);
    ++step_;
  }

  void CategoryPressed(const std::string& key) {
    // A category chosen by hand stops the rotation, so the list doesn't turn away while it is
    // being read. The next usable reply starts it again.
    platform::Cancel(rotation_);
    if (key == "Alerts") return ShowAlerts();
    filterButton_.Remove();
    dashboard_->ShowCategory(key);
  }

  // The alerts chosen by the user come with the button that hides or shows
  // the alerts already signed off.
  void ShowAlerts() {
    dashboard_->ShowCategory("Alerts");
    filterButton_.Remove();
    // The caption names what a press will do, not the present state: filter_ 0 shows everything
    // and so offers "Hide Signed".
    filterButton_ = WideButton4({.text = filter_ == 0 ? "Hide Signed" : "Show All",
                                 .listener = core::OnRelease([this] { FilterPressed(); }),
                                 .id = "alertFilter",
                                 .x = 920,
                                 .y = 102});
    dashboard_->ListBar().Insert(filterButton_);
  }

  void FilterPressed() {
    if (State().HaltNav.Truthy()) return;
    filter_ = filter_ == 0 ? 1 : 0;
    // Must be set before the reply arrives, since Loaded reads it to choose the category.
    landOnAlerts_ = true;
    Load();
  }

  // What a tap does depends on the category being shown, not on the row itself. Taps are dropped
  // while a call is running, navigation is halted or an overlay is up.
  void RowTapped(const TaskRow& row) {
    auto& s = State();
    if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy() || s.OverlayShow.Truthy()) return;
    const std::string& category = dashboard_->Shown();
    if (category == "Alerts") {
      return LoadScreen("AlertSignoff",
                        {.effect = "slideLeft", .params = platform::MakeParams({{"pid", row.recordId}})});
    }
    // The second argument tells the opener which of the two task lists the row came from.
    if (category == "ResidentTasks" || category == "Other Tasks") return opener_->Open(row, category == "Other Tasks");
    // Reached for the remaining categories, such as the sign-in status and allocation issues,
    // whose rows open nothing and get a message instead.
    const TaskCodeSet& codes = DashboardTaskCodes();
    ShowSimpleAlert(codes.cannotDealTitle, codes.cannotDealText);
  }

  std::unique_ptr<StatusDashboard> dashboard_;
  std::unique_ptr<TaskOpener> opener_;
  DisplayObject filterButton_;
  platform::TimerHandle rotation_;
  // filter_ is 0 for all alerts and 1 for those not yet signed off.
  int filter_ = 0, step_ = kFirstStep;
  bool landOnAlerts_ = false;
};

platform::SceneRegistrar<HomeScreen> registrar("HomeScreen");

}  // namespace
}  // namespace home
