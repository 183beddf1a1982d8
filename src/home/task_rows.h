#pragma once
// A task row as the task list, the home screen's task pane and the service
// status dashboard show it, and the rules by which a tapped row is opened.
// The three lists the server sends agree from their second field on: what
// the row says, its status, the record it concerns, its task code and its
// progress. Each screen deals with its own set of task codes; the sets are
// tables, the rule that reads them is written once.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace home {

struct TaskRow {
  std::string first;      // field 1: the dashboard's category, else the list's own id
  std::string title;      // field 2: the area, or the resident
  std::string detail;     // field 3
  std::string status;     // field 4: "2" under way; anything else overdue
  std::string recordId;   // field 5: what the task's screen opens (paramData1)
  std::string taskCode;   // field 6 (paramData2)
  std::string extra;      // field 7: the progress count, a checklist's "Manual", or a resident id
  std::string threshold;  // field 8: the progress count at which the task is overdue
  static TaskRow From(const core::Row& row);
};

// How a list turns progress into a status picture.
enum class ProgressRule {
  StatusOnly,  // the task list: under way or overdue, nothing more
  Pane,        // the home screen's pane: a missed task (-1) is overdue before anything else
  Dashboard,   // the dashboard: a count or threshold that is no number shows plain progress first
};
// "Images/overdueIcon.png", "Images/ongoingIcon.png" or, for a count of 1
// to 9 below its threshold, "Images/ongoingIcon<count>.png".
std::string TaskStatusPicture(const TaskRow& row, ProgressRule rule);

// The task codes a screen deals with and the wording it refuses others in.
struct TaskCodeSet {
  std::vector<std::string> basic;   // open for care staff
  std::vector<std::string> senior;  // open for senior staff only
  bool checklists = false;          // "CheckList" rows open their checklist
  bool painAssessments = false;     // "PK" rows point to the pain assessment app
  bool passDetail = false;          // the navigator is told the row's detail too
  bool capacitySection = false;     // the capacity review opens on its third section
  std::string cannotDealTitle, cannotDealText;
  // The wording of a refused row, when not the task lists' own.
  std::string accessDeniedText;
};
const TaskCodeSet& PaneTaskCodes();
const TaskCodeSet& TaskListTaskCodes();
const TaskCodeSet& DashboardTaskCodes();

enum class TaskStep {
  AccessDenied,
  AskPostponement,  // senior staff: the server says whether days are left
  OpenNavigator,
  ReviewCapacity,
  OpenChecklist,
  ScanChecklist,
  PainAssessment,
  CannotDeal,
};

struct TaskRights {
  double basicCare = 0;
  double senior = 0;
  // Rows of the dashboard's "Other Tasks" list open for anybody.
  bool openToAll = false;
  static TaskRights Now(bool openToAll = false);
};

TaskStep DecideTask(const TaskCodeSet& codes, const TaskRow& row, const TaskRights& rights);

// Carries out a tapped row for a screen: the alerts, the postponement
// question, the navigator, the capacity review and the checklists. An
// overlay it opens lies over a dimming cover that it removes again.
struct TaskOpenerOptions {
  const TaskCodeSet* codes = nullptr;
  // Called when an overlay that saved something has ended.
  std::function<void()> reload;
  // The dashboard keeps its load guard up while the server is asked.
  bool guardWhileAsking = false;
  // Whether a task put off by the postponement overlay reloads the screen.
  bool reloadAfterPostponement = true;
};

class TaskOpener {
 public:
  // The dimming cover goes into `view`, the screen's own group. A reply
  // that arrives after the opener has gone is dropped.
  TaskOpener(platform::DisplayObject view, TaskOpenerOptions options);
  void Open(const TaskRow& row, bool openToAll = false);
  // For the screen's overlay-ended handler: removes the dimming and reloads
  // when the overlay reported a change.
  void OverlayEnded();

 private:
  void AskPostponement(const TaskRow& row);
  void ShowOverlay(const std::string& name, platform::Params params);
  void OpenTarget(const std::string& scene, const TaskRow& row, bool withDetail) const;

  platform::DisplayObject view_;
  platform::Lifetime life_;
  TaskOpenerOptions options_;
  platform::DisplayObject fade_;
  std::string overlay_;  // the overlay it opened, while open
};

}  // namespace home
