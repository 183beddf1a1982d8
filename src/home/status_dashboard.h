#pragma once
// The service status dashboard: how the home stands in a few categories
// (staff signed in, shift allocation, resident care tasks, other tasks and,
// on the live screen, alerts), a verdict over all of them, and the list of
// one category at a time. The live screen and the tutorial's copy draw the
// same dashboard from different category tables.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "home/task_rows.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace home {

struct StatusCategory {
  std::string key;      // as the rows name it: "SignInStatus" ...
  std::string caption;  // on its button
  std::string picture;  // the button's picture; "<picture>On" while its list is shown
  std::string firstHeading, secondHeading;
};
// The live screen's five categories and the tutorial's four.
std::vector<StatusCategory> LiveCategories();
std::vector<StatusCategory> TutorialCategories();

// 1 good, 2 under way, 3 urgent: the highest status among a category's
// rows, 1 when it has none, and the highest of all rows overall. A status
// that is no number from 1 to 3 raises nothing.
struct StatusSummary {
  std::map<std::string, int> category;
  int overall = 1;
  int Of(const std::string& key) const;
};
StatusSummary Summarise(const core::Rows& rows);

// The picture of a status: "Good.png", "Ongoing.png" or "Urgent.png".
std::string StatusPictureName(int status);

struct DashboardOptions {
  std::vector<StatusCategory> categories;
  bool overallWords = false;  // "ALL GOOD", "ACTION NEEDED", "URGENT ISSUES"
  // A category button pressed.
  std::function<void(const std::string& key)> onCategory;
  // A row of the list released (not its heading).
  std::function<void(const TaskRow& row)> onRow;
};

class StatusDashboard {
 public:
  // Draws the dashboard into `view`.
  StatusDashboard(platform::DisplayObject view, DashboardOptions options);

  // Keeps the rows and redraws every status.
  void SetRows(const core::Rows& rows);
  // Lists a category's rows under its headings, its button highlighted.
  void ShowCategory(const std::string& key);
  void EmptyList();
  // For a card laid over the whole list.
  void HideList() { list_.View().SetVisible(false); }
  const std::string& Shown() const { return shown_; }
  // The strip above the list, where the alert filter button goes.
  platform::DisplayObject ListBar() const { return bar_; }

 private:
  void DrawStatuses();

  platform::DisplayObject view_, icons_, bar_;
  DashboardOptions options_;
  std::vector<platform::DisplayObject> buttons_;
  platform::TableView list_;
  std::shared_ptr<std::vector<TaskRow>> listed_ = std::make_shared<std::vector<TaskRow>>();
  core::Rows rows_;
  std::string shown_;
};

}  // namespace home
