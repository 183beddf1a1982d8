// The care plan summary, the page a resident's care plan opens on: the
// resident card with the overview of their latest care review, their fast
// facts, their notes of the last three days, and their outstanding tasks
// and monitoring. Opening it is logged first; then one request after
// another fetches what the dashboard shows, and it is drawn once all have
// come.
#include <memory>
#include <utility>

#include "careplan/note_list.h"
#include "careplan/notes_rules.h"
#include "careplan/section_frame.h"
#include "careplan/summary_cards.h"
#include "careplan/summary_rules.h"
#include "core/config.h"
#include "core/link/note_video.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "home/task_rows.h"
#include "platform/device.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using L = SummaryLayout;
using platform::DisplayObject;

// Height of the header strip on the notes card. The title and "Add Note" are centred at half of
// it, the dividing line lies at its lower edge, and the note list starts one unit under that.
constexpr double kNotesHeader = 44;

// What the summary must know of an overlay it opened when the overlay ends.
constexpr const char* kNewMonitoring = "NewMonitoring";
constexpr const char* kBulkStartStop = "BulkStartStop";
// The read-aloud overlay hands nothing back.
constexpr const char* kTextSpeak = "TextSpeak";

// Read from the session at each tap, not kept, so a change to the flag counts from the next tap
// on.
bool Senior() { return core::Is(State().SeniorFlag, 1); }

void RefuseNonSenior() {
  core::ShowSimpleAlert("Access Denied",
                        "Your account does not have the Senior permission to view this. If you believe this is an "
                        "error please contact an administrator");
}

// Nests the rows as plain lists so that they can travel in an overlay's parameters. Row and field
// order are kept and each field stays text: two rows of three fields become a list of two lists of
// three, which the receiver reads by position.
platform::List AsList(const core::Rows& rows) {
  platform::List list;
  for (const core::Row& r : rows) {
    platform::List fields;
    for (const std::string& f : r.fields()) fields.emplace_back(f);
    list.emplace_back(std::move(fields));
  }
  return list;
}

// Each reply's handler starts the next request, so the members below are filled one by one before
// Draw reads them all. A handler that ends the chain early calls Loaded() itself. After the
// dashboard is drawn, FetchMonitoring can also run alone to refresh the one card.
class Summary final : public SectionScreen {
 public:
  Summary()
      : SectionScreen({.look = FrameShape::Look::Card,
                       .pageTitle = "Care Plan Summary",
                       .pageIcon = "essential.png",
                       .card = FrameShape::Card::AfterOwn}) {}

 private:
  // Where the next loading starts: the access log on entering, the summary
  // after a resident switch, the task list after a capacity review.
  enum class Start { LogAccess, Summary, TasksAgain };

  // Clears what an earlier showing may have left: a marker still set would claim the first overlay
  // result that comes. The task opener is made here because it is tied to this View().
  void BuildSection() override {
    State().cplanIndex = 10;
    marker_.clear();
    doneFirstLoad_ = false;
    opener_ = std::make_unique<home::TaskOpener>(
        View(), home::TaskOpenerOptions{.codes = &SummaryTaskCodes(),
                                        .reload = [this] { ReloadAfterCapacityReview(); },
                                        .reloadAfterPostponement = false});
  }

  // Takes the chosen start once and puts Summary back, so a load that nobody prepared fetches
  // everything but logs no second access. Clearing doneFirstLoad_ makes FetchMonitoring carry on
  // to the notes and Draw instead of stopping at the card.
  void LoadSection() override {
    Start start = std::exchange(start_, Start::Summary);
    doneFirstLoad_ = false;
    // TasksAgain enters the chain after the summary and the facts, so Draw then uses summary_ and
    // facts_ as the load before left them. Only tasks, monitoring, notes and the incident setting
    // are fetched anew.
    switch (start) {
      case Start::LogAccess:
        return LogAccess();
      case Start::Summary:
        return FetchSummary();
      case Start::TasksAgain:
        return FetchTasks("GetResidentTaskList");
    }
  }

  // The loading chain.

  void LogAccess() {
    auto& s = State();
    // The configured demo site logs no access; the chain starts at once with the summary.
    if (s.SiteCode.Text() == core::GetConfig().demoSiteCode) return FetchSummary();
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            // LoadSection has already moved start_ on to Summary. A refusal must
                            // therefore set it back to LogAccess, or the next load of this object
                            // would fetch the summary without an accepted log entry.
                            if (core::SaysSuccess(e.response, "COMPLETED")) return FetchSummary();
                            // A refused opening says nothing and goes back.
                            start_ = Start::LogAccess;
                            Loaded();
                            core::GoBack();
                          },
                          "LogCarePlanAccess", {s.StaffIndex.Text(), ResidentId(), "Summary"});
  }

  void FetchSummary() {
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            // An unusable reply ends the chain here: the loading is closed and
                            // nothing is drawn.
                            if (!core::ReplyIsUsable(e)) {
                              return Loaded();
                            }
                            // The cut rows are kept whole, beside the parsed summary_, because the
                            // badge's overlay is handed all of them.
                            summaryRows_ = CutSummaryReply(e.response);
                            if (summaryRows_.empty()) {
                              // Nothing to draw the card from: the screen stays usable.
                              core::ShowSimpleAlert("No Summary Found", "There is no care plan summary for this " +
                                                                            State().ResidentNounL.Text() + " to show.");
                              return Loaded();
                            }
                            // Each row overwrites the shared name, so the last row's field is the
                            // one that stays in the session.
                            for (const core::Row& row : summaryRows_) State().ClientName = row[2];
                            summary_ = ResidentSummaryRow::From(summaryRows_[1]);
                            // The facts come before the tasks, and the tasks request goes out only
                            // from the facts' handler. This path asks with "GetResidentTaskList2",
                            // the one after a capacity review with "GetResidentTaskList".
                            FetchCut("GetResidentFacts", {ResidentId()}, [this](const core::Rows& rows) {
                              facts_ = ResidentFacts(rows);
                              FetchTasks("GetResidentTaskList2");
                            });
                          },
                          "GetResidentSummary", {ResidentId()});
  }

  // Both commands' replies go through the same ResidentTasks, so their rows must keep a layout
  // that it can read.
  void FetchTasks(const std::string& command) {
    FetchCut(command, {ResidentId()}, [this](const core::Rows& rows) {
      tasks_ = ResidentTasks(rows);
      FetchMonitoring();
    });
  }

  // Serves two callers: the loading chain, and TakeOverlayResult after monitoring was paused or
  // started.
  void FetchMonitoring() {
    FetchCut("GetClientManageMonitoring", {ResidentId()}, [this](const core::Rows& rows) {
      areas_ = MonitoringAreas(rows);
      // With the dashboard standing, only the card gets the new areas. Going on to FetchNotes
      // would end in Draw and build every card a second time. The card receives a copy; areas_
      // stays here for PauseOrStartMonitoring.
      if (doneFirstLoad_) return tasksCard_.ShowAreas(areas_);
      FetchNotes();
    });
  }

  // A relative reads the notes that their configuration allows them.
  void FetchNotes() {
    // The configuration's handler below keeps its own copy of this function, since it runs after
    // FetchNotes has returned.
    auto fetch = [this](const std::string& command) {
      FetchCut(command, {ResidentId(), "3"}, [this](const core::Rows& rows) {
        notes_ = CarePlanNotes(rows);
        FetchHideIncidents();
      });
    };
    // Staff need no configuration, so the command is chosen with a null one. For a relative the
    // configuration must come first, and if it cannot be had the loading ends with nothing drawn.
    if (!RelativesMode()) return fetch(CareNotesCommand(nullptr));
    core::FetchPortalConfig(guard(),
                            {.read = [fetch](const core::PortalConfig& config) { fetch(CareNotesCommand(&config)); },
                             .failed = [this] { Loaded(); }});
  }

  // The last link of the chain. The reply is not tested here: HideIncidentsSetting gets whatever
  // came, and the dashboard is drawn either way.
  void FetchHideIncidents() {
    core::MakeNetworkCall(guard(),
                          [this](const core::NetworkResponseEvent& e) {
                            State().HideIncidents = HideIncidentsSetting(e.response);
                            Draw();
                            Loaded();
                            // Set only after Draw has made the tasks card, because from now on
                            // FetchMonitoring sends its areas straight to that card.
                            doneFirstLoad_ = true;
                          },
                          "GetSystemSetting", {"CarePlan_HideIncidents"});
  }

  // The dashboard.

  void Draw() {
    DisplayObject content = Content();
    // The read-aloud control is always handed over; the card itself leaves the button out when the
    // overview is empty.
    DrawResidentCard(
        content, guard(), summary_,
        {.onBadge =
             [this] {
               OpenOwn("DNRNotes2", {{"clientID", ResidentId()}, {"data", platform::Value(AsList(summaryRows_))}});
             },
         .onMoreInfo =
             [this] {
               OpenOwn("careReviewInfo", {{"clientID", ResidentId()}, {"sectionID", 19}});
             },
         .onViewReview = [this] { ViewCareReview(); },
         .onDirections = [this] { OpenDirections(); },
         .onReadAloud = [this] { ReadOverviewAloud(); }});
    // For home care the resident card also draws a contact card at the top of this column, so the
    // facts start lower. Both places test HomeCare(), and must agree, or the two cards would
    // overlap or leave a gap.
    factsCard_.Make(content, summary_.HomeCare() ? L::kFactsTopHomeCare : L::kTop, facts_);
    DrawNotesCard(content);
    // A relative reads the resident's tasks and monitoring, and records
    // or changes none of them: add buttons and the record's controls are
    // not offered on their device.
    TasksCardControls controls;
    // Empty functions are the signal to TasksCard: it draws no button or view picture for them and
    // ignores a tap on a task. A control added here must likewise be tested there before use.
    if (!RelativesMode())
      controls = {.onTask = [this](const home::TaskRow& task) { OpenTask(task); },
                  .onAddNew = [this] { AddMonitoring(); },
                  .onPauseOrStart = [this] { PauseOrStartMonitoring(); },
                  .onView = [this](const MonitoringArea& area) { ViewMonitoring(area); }};
    // The card takes copies of both lists, so a later change to tasks_ or areas_ does not reach
    // the screen until it is passed on.
    tasksCard_.Make(content, std::move(controls), tasks_, areas_);
    RequestCard();
  }

  void DrawNotesCard(DisplayObject content) {
    const double left = L::kLeft, width = L::kSplit - L::kLeft, top = L::kLowerTop;
    content.Insert(SummaryCard(left, top, width, L::kBottom - top));
    DisplayObject title =
        platform::NewText({.text = "Care Notes", .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    title.SetAnchor(0, 0.5).SetPosition(left + 16, top + kNotesHeader / 2);
    content.Insert(title);
    // "Add Note" at the right of the header, touch-sized. A relative adds
    // notes from the dashboard, where the home's configuration offers it.
    if (!RelativesMode()) {
      DisplayObject add = platform::NewGroup();
      DisplayObject label =
          platform::NewText({.text = "Add Note", .font = "Arial-Bold", .size = 16, .color = theme::kTealInk});
      label.SetAnchor(1, 0.5).SetPosition(left + width - 16, top + kNotesHeader / 2);
      add.Insert(label);
      // The group is laid out from the right, as the label's width depends on its font. For a
      // label 70 wide ending 16 inside the card's edge E, the icon is centred at E - 102 and the
      // touch area runs from E - 116 to E - 10.
      double iconX = label.X() - label.Width() - 16;
      add.Insert(core::StandardImage({.name = "newImages/addNote.png", .x = iconX, .y = top + kNotesHeader / 2}));
      DisplayObject hit = platform::NewRect((iconX - 14 + left + width - 10) / 2, top + kNotesHeader / 2,
                                            left + width - 10 - (iconX - 14), kNotesHeader);
      // The rectangle has no colour, so it must be made hit-testable to receive touches at all.
      hit.SetFill(platform::Color::Clear()).SetHitTestable(true);
      hit.OnTouch([this](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Ended) AddNote();
        return true;
      });
      add.Insert(hit);
      content.Insert(add);
    }
    content.Insert(
        platform::NewLine({{left + 1, top + kNotesHeader}, {left + width - 1, top + kNotesHeader}}, theme::kLine, 1));
    // The list begins one unit under the line and is 8 shorter than what remains, so it ends 7
    // units above the card's lower edge.
    noteList_.Make(content, {.left = left + 2,
                             .top = top + kNotesHeader + 1,
                             .width = width - 4,
                             .height = L::kBottom - top - kNotesHeader - 8,
                             .panels = true,
                             .onPicture =
                                 [this](const std::string& id) {
                                   OpenOwn("imageViewOverlay", {{"NoteIDs", platform::List{id}}}, "fade");
                                 },
                             .onVideo = [this](const std::string& id) { core::AskToPlayNoteVideo(guard(), id); }});
    noteList_.Show(notes_);
    // The empty list stays in place; the message is only laid over it.
    if (!notes_.empty()) return;
    DisplayObject none = platform::NewText({.text = "No notes have been recorded in the last 3 days.",
                                            .size = 15,
                                            .align = platform::Align::Center,
                                            .color = theme::kSoftInk});
    none.SetPosition(left + width / 2, top + kNotesHeader + 40);
    content.Insert(none);
  }

  // The resident card's controls.

  void OpenOwn(const std::string& overlay, std::initializer_list<std::pair<const std::string, platform::Value>> params,
               const std::string& effect = "fromLeft") {
    // A tap is dropped while another overlay shows. No marker is set here, so when such an overlay
    // ends TakeOverlayResult returns false and its code is left to the frame.
    if (State().OverlayShow.Truthy()) return;
    ShowOwnOverlay(overlay, effect, platform::MakeParams(params));
  }

  void ViewCareReview() {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    // An empty overview counts as no review made. The message uses the home's own noun: with
    // "Care" the title reads "No Care Review".
    if (summary_.CareReviewOverview.empty()) {
      std::string care = s.CareNoun.Text();
      return core::ShowSimpleAlert(
          "No " + care + " Review",
          "A " + care + " Review has not yet been created for this " + s.ResidentNounL.Text() + ".");
    }
    core::LoadCarePlanScreen(5);
  }

  void ReadOverviewAloud() {
    if (State().OverlayShow.Truthy() || summary_.CareReviewOverview.empty()) return;
    marker_ = kTextSpeak;
    ShowOwnOverlay("textToSpeak", "fade", platform::MakeParams({{"text", summary_.CareReviewOverview}}));
    // If the overlay did not open, the marker has to go again. Left standing, it would make
    // TakeOverlayResult swallow the result of the next overlay, whichever that is.
    if (!State().OverlayShow.Truthy()) marker_.clear();
  }

  // The page is the configured map service's; the post code goes into its
  // query escaped, whatever the home sent.
  void OpenDirections() {
    if (State().OverlayShow.Truthy()) return;
    // When no address can be made from the summary, the tap does nothing.
    if (auto address = DirectionsAddress(summary_)) platform::OpenInBrowser(*address);
  }

  // The notes card's controls.

  void AddNote() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.GuardUp()) return;
    core::MakeNetworkCall(
        guard(), core::Holding([](const core::NetworkResponseEvent& e) {
          auto& st = State();
          // A reply that is not a number means no staff index for this record: the message is
          // shown and the session stays as it was.
          std::optional<double> index = platform::ParseNumber(core::trim(e.response));
          if (!index)
            return core::ShowSimpleAlert("Staff Record Mapping Error",
                                         "You are not able to access this " + st.ResidentPlural.Text() + " record.");
          // After a switch to a resident of another site the signed-in
          // person's own index is kept already; it must not be lost.
          if (st.StoredStaffIndex.NumberOr(0) == 0) st.StoredStaffIndex = st.StaffIndex;
          // Stored first, overwritten second. With own index 12 and a reply of 40,
          // StoredStaffIndex becomes 12 and StaffIndex 40; a later reply of 41 changes only
          // StaffIndex, as the stored 12 is no longer 0.
          st.StaffIndex = *index;
          core::LoadScreen("generalNote",
                           {.effect = "slideLeft",
                            .params = platform::MakeParams({{"ClientID", st.ClientID}, {"ClientGUID", st.ClientGuid}}),
                            .time = 800});
        }),
        "Staff_ConvertStaffGuid", {s.StaffGuid.Text()});
  }

  // The tasks and monitoring card's controls.

  void OpenTask(const home::TaskRow& task) {
    auto& s = State();
    // Tasks also wait for a running network call, unlike the overlays opened through OpenOwn.
    if (s.NetworkCallOn.Truthy() || s.OverlayShow.Truthy()) return;
    opener_->Open(task);
  }

  void AddMonitoring() {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    if (!Senior()) return RefuseNonSenior();
    s.RecordsChanged = 0;
    marker_ = kNewMonitoring;
    core::OverlayShow("manageMonitoringAdd", "fade",
                      platform::MakeParams({{"pid", ResidentId()}, {"monType", "Client"}}));
    // Withdrawn when nothing opened, for the same reason as in ReadOverviewAloud.
    if (!s.OverlayShow.Truthy()) marker_.clear();
  }

  void PauseOrStartMonitoring() {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    if (!Senior()) return RefuseNonSenior();
    s.RecordsChanged = 0;
    marker_ = kBulkStartStop;
    // No areas means that monitoring is paused, so the action is 2, matching the card's "Start
    // Monitoring"; with areas it is 1, matching "Pause". The test uses this screen's areas_, which
    // must therefore stay in step with the card's.
    ShowOwnOverlay(
        "monitoringBulkStartStop", "fade",
        platform::MakeParams(
            {{"ClientID", ResidentId()}, {"ActionID", areas_.empty() ? 2 : 1}, {"ClientName", summary_.FullName}}));
    if (!s.OverlayShow.Truthy()) marker_.clear();
  }

  void ViewMonitoring(const MonitoringArea& area) {
    // This leads to a screen of its own, not to an overlay, so no marker is needed.
    if (State().OverlayShow.Truthy()) return;
    core::LoadScreen("manageMonitoringSetup", {.effect = "slideLeft",
                                               .params = platform::MakeParams({{"pid", ResidentId()},
                                                                               {"monTypeID", area.MCID},
                                                                               {"action", "Update"},
                                                                               {"ClientName", summary_.FullName}})});
  }

  // When an overlay ends.

  // The monitoring overlays hand back a type id or a done code, which the
  // frame must not read as its own codes.
  bool TakeOverlayResult(int code) override {
    // The note list is told of each ending that arrives here, before it is known whose overlay it
    // was.
    noteList_.OverlayEnded();
    // Taken and cleared in one step, so a marker answers for one overlay only.
    std::string marker = std::exchange(marker_, {});
    if (marker.empty()) return false;
    if (marker == kTextSpeak) return true;
    auto& s = State();
    // For the new-monitoring overlay a positive code is the type chosen: 7 opens the setup screen
    // with monTypeID 7. Zero or less starts nothing, yet true is still returned below, so the
    // frame does not see the code.
    if (code > 0 && marker == kNewMonitoring) {
      s.RecordsChanged = 0;
      core::LoadScreen(
          "manageMonitoringSetup2",
          {.effect = "slideLeft",
           .params = platform::MakeParams(
               {{"pid", ResidentId()}, {"monTypeID", code}, {"action", "AddNew"}, {"ClientName", summary_.FullName}})});
    } else if (code > 0 && marker == kBulkStartStop) {
      s.RecordsChanged = 0;
      // Only the areas are fetched again; doneFirstLoad_ is true by now, so the chain stops at the
      // card.
      FetchMonitoring();
    }
    return true;
  }

  // The postponement and capacity overlays of a task.
  void OnOverlayResult(int) override { opener_->OverlayEnded(); }

  void ReloadAfterCapacityReview() {
    State().RecordsChanged = 0;
    // Set before Reload, because the LoadSection that follows reads it and resets it.
    start_ = Start::TasksAgain;
    Reload();
  }

  void LeaveSection() override { noteList_.Clear(); }

  Start start_ = Start::LogAccess;
  // Names the read-aloud or monitoring overlay now open; empty when there is none, or when the
  // open one came from OpenOwn or the task opener.
  std::string marker_;
  bool doneFirstLoad_ = false;
  core::Rows summaryRows_;
  ResidentSummaryRow summary_;
  std::vector<ResidentFactRow> facts_;
  std::vector<home::TaskRow> tasks_;
  std::vector<MonitoringArea> areas_;
  std::vector<CarePlanNoteRow> notes_;
  FastFactsCard factsCard_;
  NoteList noteList_;
  TasksCard tasksCard_;
  // Null until BuildSection has run; OpenTask and OnOverlayResult use it without a test.
  std::unique_ptr<home::TaskOpener> opener_;
};

// Registers the screen under this name when the program starts; navigation has to use exactly the
// same text.
platform::SceneRegistrar<Summary> registrar("carePlan_Summary");

}  // namespace
}  // namespace careplan
