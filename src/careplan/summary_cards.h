#pragma once
// The cards of the care plan summary: the resident card with the overview
// of the latest care review, the fast facts, and the card whose two tabs
// list the outstanding tasks and the monitoring areas. The screen lays them
// out in two columns under the resident's header band and answers their
// controls; the notes card is the shared note list in its narrow look.
#include <functional>
#include <string>
#include <vector>

#include "careplan/summary_rules.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace careplan {

// Where the cards lie: two columns, 60 % and 40 % of the width between the
// side tabs, in two rows under the header band.
struct SummaryLayout {
  static constexpr double kLeft = 50, kRight = 974, kGap = 12;
  static constexpr double kSplit = kLeft + (kRight - kLeft - kGap) * 0.6;
  static constexpr double kRightColumn = kSplit + kGap;
  // The cards stand under the resident header card, which ends at 180.
  static constexpr double kTop = 190, kUpperBottom = 490, kLowerTop = kUpperBottom + 10, kBottom = 760;
  // Fast Facts starts here under the domiciliary lines of a resident at home.
  static constexpr double kFactsTopHomeCare = 322;
};

// A white card with rounded corners, its top left at (x, y).
platform::DisplayObject SummaryCard(double x, double y, double w, double h);
// A filled button of the summary, touch-sized, with an optional icon.
platform::DisplayObject SummaryButton(const std::string& text, const std::string& icon, double left, double centreY,
                                      double width, std::function<void()> onTap);

struct ResidentCardControls {
  std::function<void()> onBadge, onMoreInfo, onViewReview, onDirections;
  // Offered beside the overview when there is one.
  std::function<void()> onReadAloud;
};
// The resident card (left column, top) and, for a resident at home, their
// four domiciliary lines at the top of the right column. The picture comes
// from the cache or a download while `owner` lives.
void DrawResidentCard(platform::DisplayObject parent, const platform::Guard& owner, const ResidentSummaryRow& row,
                      const ResidentCardControls& controls);

// Fast Facts (right column, top): its heading and one line a fact.
class FastFactsCard {
 public:
  void Make(platform::DisplayObject parent, double top, const std::vector<ResidentFactRow>& facts);

 private:
  platform::ScrollView list_;
};

// A control left empty is not drawn (a task row is then only read).
struct TasksCardControls {
  std::function<void(const home::TaskRow&)> onTask;
  std::function<void()> onAddNew, onPauseOrStart;
  std::function<void(const MonitoringArea&)> onView;
};

// The tabbed card (right column, below): "Outstanding Tasks" is chosen
// whenever it is drawn; a tap on a title shows that tab alone.
class TasksCard {
 public:
  void Make(platform::DisplayObject parent, TasksCardControls controls, std::vector<home::TaskRow> tasks,
            std::vector<MonitoringArea> areas);
  // After the monitoring was asked for again: the Monitoring Areas tab is
  // built anew, the chosen tab stays.
  void ShowAreas(std::vector<MonitoringArea> areas);

 private:
  void DrawTitles();
  void DrawTab();
  void DrawTasks();
  void DrawAreas();

  TasksCardControls controls_;
  std::vector<home::TaskRow> tasks_;
  std::vector<MonitoringArea> areas_;
  platform::DisplayObject card_, titles_, body_;
  platform::TableView list_;
  bool tasksTab_ = true;
};

}  // namespace careplan
