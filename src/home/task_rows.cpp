/*
 * Decides which picture a task row shows and what a tap on it does. DecideTask is a plain function
 * of a code table, a row and the person's rights; TaskOpener::Open carries out its answer as an
 * alert, a change of screen, an overlay or a question to the server. An overlay runs from
 * ShowOverlay to OverlayEnded, joined by the cover in fade_, the name in overlay_ and the
 * session's RecordsChanged, which is set to 0 before the overlay opens and read when it ends.
 */
#include "home/task_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "platform/scene.h"

namespace home {
using namespace core;
namespace {

constexpr const char* kOverdue = "Images/overdueIcon.png";
constexpr const char* kOngoing = "Images/ongoingIcon.png";

bool Lists(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A count of 1 to 9 has a picture of its own; any other value that reaches
// this point shows plain progress, so that no picture name is made up.
std::string Counted(double count) {
  if (count >= 1 && count <= 9 && std::floor(count) == count)
    return "Images/ongoingIcon" + std::to_string(static_cast<int>(count)) + ".png";
  return kOngoing;
}

}  // namespace

// Row fields count from 1, and the order here must match the order in which TaskRow declares its
// members.
TaskRow TaskRow::From(const Row& row) { return {row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]}; }

// The tests run from special values to the threshold, and their order matters. With status "2"
// under the Pane rule, "3" against "5" gives ongoingIcon3, "5" against "5" is overdue, and "2.5"
// against "5" shows plain progress.
std::string TaskStatusPicture(const TaskRow& row, ProgressRule rule) {
  if (row.status != "2") return kOverdue;
  if (rule == ProgressRule::StatusOnly) return kOngoing;
  std::optional<double> count = platform::ParseNumber(row.extra);
  std::optional<double> threshold = platform::ParseNumber(row.threshold);
  // This early exit is what sets the dashboard apart: a count of -1 with an empty threshold shows
  // progress there, but is overdue in the pane, which goes on to the next test.
  if (rule == ProgressRule::Dashboard && (!count || !threshold)) return kOngoing;
  if (count && *count == -1) return kOverdue;
  // Zero has to be caught before the threshold is compared, or a count of 0 against a threshold of
  // 0 would turn overdue.
  if (count && (*count == -2 || *count == 0)) return kOngoing;
  if (!count || !threshold) return kOngoing;
  if (*count >= *threshold) return kOverdue;
  if (*count <= 9) return Counted(*count);
  // Reached by counts above 9 that are still below their threshold, such as 12 against 20.
  return kOverdue;
}

// The table is built on the first call and lives until the program ends, so an opener can keep a
// plain pointer to it. "HI" and "CV" are not listed here and end in CannotDeal, as does "PK",
// since painAssessments stays false.
const TaskCodeSet& PaneTaskCodes() {
  static const TaskCodeSet codes{
      .basic = {"XX", "AB", "CO", "PA", "WL", "PE", "MA", "FI",        "BA", "WE", "BE",  "FL", "BC", "SC",
                "MC", "IC", "AC", "CM", "PC", "EC", "ME", "OtherTask", "OB", "AM", "CON", "WC", "QS"},
      .senior = {"RI", "MH", "CR", "FR", "GR", "MR", "ZR", "BR"},
      .checklists = true,
      .cannotDealTitle = "Cannot Deal with this Issue",
      .cannotDealText =
          "You cannot presently deal with this issue on the mobile device.  Use a main system terminal "
          "instead.",
  };
  return codes;
}

// Unlike the other two tables, this one has "GR" and "MR" among the basic codes, so basic care
// rights are enough to open them. "CheckList" rows end in CannotDeal because checklists keeps its
// default of false.
const TaskCodeSet& TaskListTaskCodes() {
  static const TaskCodeSet codes{
      .basic = {"XX", "AB", "HI", "CO", "PA", "WL", "PE", "MA", "GR", "MR",        "FI", "BA", "WE",  "BE", "FL",
                "BC", "SC", "MC", "IC", "AC", "CM", "PC", "EC", "ME", "OtherTask", "OB", "AM", "CON", "WC", "CV"},
      .senior = {"RI", "MH", "CR", "FR", "ZR", "BR"},
      .cannotDealTitle = "Cannot Deal with this Issue",
      .cannotDealText =
          "You cannot presently deal with this issue on the mobile device.  Use a main system terminal "
          "instead.",
  };
  return codes;
}

const TaskCodeSet& DashboardTaskCodes() {
  static const TaskCodeSet codes{
      .basic = {"XX",        "AB", "HI", "CO",  "PA", "WL",  "PE", "MA", "FI",   "BA", "WE",
                "BE",        "FL", "BC", "SC",  "MC", "IC",  "AC", "CM", "PC",   "EC", "ME",
                "OtherTask", "OB", "AM", "CON", "WC", "MBX", "QS", "CV", "COVID"},
      .senior = {"RI", "MH", "CR", "FR", "GR", "MR", "ZR", "BR"},
      .checklists = true,
      .painAssessments = true,
      .passDetail = true,
      .capacitySection = true,
      .cannotDealTitle = "Cannot Deal with Issue",
      .cannotDealText = "You cannot presently deal with this issue on the mobile screen.  Use a main system terminal.",
  };
  return codes;
}

// The flags are read afresh for each tap. A flag that is not a number counts as 0, which means no
// right.
TaskRights TaskRights::Now(bool openToAll) {
  auto& s = State();
  return {.basicCare = s.BasicCareFlag.NumberOr(0), .senior = s.SeniorFlag.NumberOr(0), .openToAll = openToAll};
}

// The basic list is searched first, so a code put in both lists would follow the basic rule. For
// "CO" with basicCare 1, a senior value of 0 opens the navigator, 1 asks about postponement and 2
// opens the navigator again.
TaskStep DecideTask(const TaskCodeSet& codes, const TaskRow& row, const TaskRights& rights) {
  const std::string& code = row.taskCode;
  if (Lists(codes.basic, code)) {
    // openToAll is looked at for basic codes alone; senior codes and "MCA" are still decided by
    // the senior flag.
    if (rights.openToAll) return TaskStep::OpenNavigator;
    // Basic care rights are tested before the senior flag, so a senior value does not make up for
    // a missing basicCare.
    if (rights.basicCare < 1) return TaskStep::AccessDenied;
    return rights.senior == 1 ? TaskStep::AskPostponement : TaskStep::OpenNavigator;
  }
  if (Lists(codes.senior, code)) {
    if (rights.senior < 1) return TaskStep::AccessDenied;
    return rights.senior == 1 ? TaskStep::AskPostponement : TaskStep::OpenNavigator;
  }
  if (code == "MCA") return rights.senior < 1 ? TaskStep::AccessDenied : TaskStep::ReviewCapacity;
  if (code == "CheckList" && codes.checklists)
    return row.extra.find("Manual") != std::string::npos ? TaskStep::OpenChecklist : TaskStep::ScanChecklist;
  if (code == "PK" && codes.painAssessments) return TaskStep::PainAssessment;
  return TaskStep::CannotDeal;
}

TaskOpener::TaskOpener(platform::DisplayObject view, TaskOpenerOptions options)
    : view_(std::move(view)), options_(std::move(options)) {}

// options_.codes must point to a table that outlives the opener, as it is followed here and again
// when the postponement reply arrives.
void TaskOpener::Open(const TaskRow& row, bool openToAll) {
  const TaskCodeSet& codes = *options_.codes;
  auto& s = State();
  switch (DecideTask(codes, row, TaskRights::Now(openToAll))) {
    case TaskStep::AccessDenied:
      return ShowSimpleAlert("Access Denied", !codes.accessDeniedText.empty()
                                                  ? codes.accessDeniedText
                                                  : "Your account does not have permission to action this task. If "
                                                    "you believe this is an error please contact an administrator.");
    case TaskStep::AskPostponement:
      return AskPostponement(row);
    case TaskStep::OpenNavigator:
      // On the dashboard "CO" takes its detail along, while a senior code such as "RI" goes
      // without it.
      return OpenTarget("navigator", row, codes.passDetail && !Lists(codes.senior, row.taskCode));
    case TaskStep::ReviewCapacity: {
      // Clears what an earlier overlay reported, so that OverlayEnded reloads for a change made in
      // this one.
      s.RecordsChanged = 0;
      auto params = platform::MakeParams({{"assessmentID", row.recordId}});
      if (codes.capacitySection) params->insert_or_assign("sectionID", 3);
      return ShowOverlay("MentalCapacity", params);
    }
    case TaskStep::OpenChecklist:
      core::ReleaseAllHolds();
      return LoadScreen("checklistInstance",
                        {.effect = "slideLeft", .params = platform::MakeParams({{"chkid", row.recordId}})});
    case TaskStep::ScanChecklist:
      core::ReleaseAllHolds();
      return LoadScreen("scanLanding",
                        {.effect = "slideLeft", .params = platform::MakeParams({{"callSource", "checklist"}})});
    case TaskStep::PainAssessment:
      return ShowSimpleAlert("PainChek",
                             "You cannot record PainChek Pain Assessment on Tendwick Mobile, please open the PainChek "
                             "Pain Assessment app on the device.");
    case TaskStep::CannotDeal:
      return ShowSimpleAlert(codes.cannotDealTitle, codes.cannotDealText);
  }
}

void TaskOpener::AskPostponement(const TaskRow& row) {
  // Nothing else opens while the days are asked for, where the list says so.
  std::optional<core::Hold> hold;
  if (options_.guardWhileAsking) hold.emplace();
  // The row is captured by value, because the caller's row may be a temporary that is gone when
  // the reply comes.
  MakeNetworkCall(life_.guard(),
                  [this, row, hold = std::move(hold)](const NetworkResponseEvent& e) {
                    // Released before the reply is read, so that a refused reply, which returns
                    // just below, does not leave the hold in place.
                    if (hold) hold->Release();
                    auto& s = State();
                    Rows rows;
                    if (!LoadDataSet(e, rows)) return;
                    // A reply without a number of days offers no postponement: the
                    // task itself can still be done.
                    double days = rows[1].Number(1, 0);
                    // Without a positive staff index the person is sent to the login scene, which
                    // receives the same record and task code as the navigator would.
                    std::string target = s.StaffIndex.NumberOr(0) <= 0 ? "login" : "navigator";
                    s.RecordsChanged = 0;
                    if (days <= 0) return OpenTarget(target, row, options_.codes->passDetail);
                    // The overlay receives the reply twice: as raw text, and as a list of rows
                    // that are each a list of field texts.
                    platform::List data;
                    for (const Row& r : rows) {
                      platform::List fields;
                      for (const std::string& f : r.fields()) fields.emplace_back(f);
                      data.emplace_back(std::move(fields));
                    }
                    ShowOverlay("postponeTask", platform::MakeParams({{"moitoringClientID", row.recordId},
                                                                      {"param1", row.recordId},
                                                                      {"param2", row.taskCode},
                                                                      {"postponeDaysAvailable", e.response},
                                                                      {"data", Value(std::move(data))}}));
                  },
                  "GetPostponeDays", {row.recordId});
}

// Any earlier cover is removed first, so two never lie on each other. The name is stored before
// the overlay opens, ready for OverlayEnded.
void TaskOpener::ShowOverlay(const std::string& name, platform::Params params) {
  fade_.Remove();
  fade_ = FadeScreen();
  view_.Insert(fade_);
  overlay_ = name;
  OverlayShow(name, "fromLeft", std::move(params));
  if (!State().OverlayShow.Truthy()) {
    // The overlay is not on this device: its alert says so.
    fade_.Remove();
    // With no overlay up there is no end to wait for, so the cover and the name are dropped here;
    // a name left behind could make a later overlay's end trigger a reload.
    overlay_.clear();
  }
}

void TaskOpener::OpenTarget(const std::string& scene, const TaskRow& row, bool withDetail) const {
  auto params = platform::MakeParams({{"paramData1", row.recordId}, {"paramData2", row.taskCode}});
  if (withDetail) params->insert_or_assign("furtheDetail", row.detail);
  platform::GotoScene(scene, {.effect = platform::Effect::SlideLeft, .time = 800, .params = params});
}

void TaskOpener::OverlayEnded() {
  auto& s = State();
  s.OverlayShow = false;
  fade_.Remove();
  // The screen reports the end of overlays that this opener did not open too; with no name stored
  // they cause no reload.
  if (overlay_.empty()) return;
  // The name is emptied before the reload runs, so a second call for the same overlay stops at the
  // test above.
  std::string overlay = std::exchange(overlay_, {});
  if (overlay == "postponeTask" && !options_.reloadAfterPostponement) return;
  if (s.RecordsChanged.NumberOr(0) > 0 && options_.reload) options_.reload();
}

}  // namespace home
