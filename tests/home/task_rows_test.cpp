// The rules of a task row: the status picture each list shows, which codes
// each screen opens for whom, and how the dashboard sums its categories up.
#include "home/task_rows.h"

#include <gtest/gtest.h>

#include "home/status_dashboard.h"

namespace home {
using namespace core;
namespace {

TaskRow Task(std::string status, std::string progress, std::string threshold, std::string code = "FL") {
  return {.status = std::move(status),
          .taskCode = std::move(code),
          .extra = std::move(progress),
          .threshold = std::move(threshold)};
}

TEST(TaskStatusPicture, EachListReadsProgressItsOwnWay) {
  struct Case {
    std::string status, progress, threshold;
    std::string pane, dashboard, list;
  };
  const std::string overdue = "Images/overdueIcon.png", ongoing = "Images/ongoingIcon.png";
  const Case cases[] = {
      {"1", "3", "5", overdue, overdue, overdue},
      {"3", "", "", overdue, overdue, overdue},
      {"", "0", "", overdue, overdue, overdue},
      {"2", "3", "5", "Images/ongoingIcon3.png", "Images/ongoingIcon3.png", ongoing},
      {"2", "5", "5", overdue, overdue, ongoing},
      {"2", "12", "20", overdue, overdue, ongoing},
      {"2", "-1", "5", overdue, overdue, ongoing},
      {"2", "-2", "5", ongoing, ongoing, ongoing},
      {"2", "0", "5", ongoing, ongoing, ongoing},
      // A missed task without a threshold: the pane calls it overdue, the
      // dashboard plain progress.
      {"2", "-1", "", overdue, ongoing, ongoing},
      // An allocated task carries the resident's id where progress would be.
      {"2", "17", "", ongoing, ongoing, ongoing},
      // No picture name is made up for counts that have none.
      {"2", "2.5", "5", ongoing, ongoing, ongoing},
      {"2", "-4", "5", ongoing, ongoing, ongoing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status + " " + c.progress + " " + c.threshold);
    TaskRow row = Task(c.status, c.progress, c.threshold);
    EXPECT_EQ(TaskStatusPicture(row, ProgressRule::Pane), c.pane);
    EXPECT_EQ(TaskStatusPicture(row, ProgressRule::Dashboard), c.dashboard);
    EXPECT_EQ(TaskStatusPicture(row, ProgressRule::StatusOnly), c.list);
  }
}

TEST(DecideTask, EachScreenOpensItsOwnCodesForTheRightPeople) {
  const TaskRights carer{.basicCare = 1, .senior = 0};
  const TaskRights senior{.basicCare = 1, .senior = 1};
  const TaskRights manager{.basicCare = 1, .senior = 2};
  const TaskRights kitchen{.basicCare = 0, .senior = 0};
  struct Case {
    const TaskCodeSet& codes;
    std::string code;
    TaskRights rights;
    TaskStep step;
  };
  const Case cases[] = {
      {PaneTaskCodes(), "PC", carer, TaskStep::OpenNavigator},
      {PaneTaskCodes(), "PC", senior, TaskStep::AskPostponement},
      {PaneTaskCodes(), "PC", kitchen, TaskStep::AccessDenied},
      {PaneTaskCodes(), "FR", carer, TaskStep::AccessDenied},
      {PaneTaskCodes(), "FR", manager, TaskStep::OpenNavigator},
      // Risk assessments of these two kinds are senior work on the pane,
      // care work on the task list.
      {PaneTaskCodes(), "GR", carer, TaskStep::AccessDenied},
      {TaskListTaskCodes(), "GR", carer, TaskStep::OpenNavigator},
      {TaskListTaskCodes(), "MR", senior, TaskStep::AskPostponement},
      {PaneTaskCodes(), "MCA", carer, TaskStep::AccessDenied},
      {PaneTaskCodes(), "MCA", senior, TaskStep::ReviewCapacity},
      {PaneTaskCodes(), "HI", senior, TaskStep::CannotDeal},
      {PaneTaskCodes(), "CV", senior, TaskStep::CannotDeal},
      {PaneTaskCodes(), "PK", senior, TaskStep::CannotDeal},
      {TaskListTaskCodes(), "CheckList", senior, TaskStep::CannotDeal},
      {DashboardTaskCodes(), "PK", kitchen, TaskStep::PainAssessment},
      {DashboardTaskCodes(), "COVID", carer, TaskStep::OpenNavigator},
      {DashboardTaskCodes(), "ZZ", manager, TaskStep::CannotDeal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(DecideTask(c.codes, Task("2", "", "", c.code), c.rights), c.step);
  }

  // Checklists open whoever taps them: by hand, or through the code on the wall.
  TaskRow checklist = Task("2", "Manual entry", "", "CheckList");
  EXPECT_EQ(DecideTask(PaneTaskCodes(), checklist, kitchen), TaskStep::OpenChecklist);
  checklist.extra = "Scan";
  EXPECT_EQ(DecideTask(DashboardTaskCodes(), checklist, kitchen), TaskStep::ScanChecklist);

  // The dashboard's "Other Tasks" open for anybody, but senior work stays senior.
  EXPECT_EQ(DecideTask(DashboardTaskCodes(), Task("2", "", "", "FL"), {.openToAll = true}), TaskStep::OpenNavigator);
  EXPECT_EQ(DecideTask(DashboardTaskCodes(), Task("2", "", "", "CR"), {.openToAll = true}), TaskStep::AccessDenied);
}

TEST(Summarise, ACategoryIsAsBadAsItsWorstRow) {
  auto row = [](std::string category, std::string status) {
    return Row({std::move(category), "t", "d", std::move(status)});
  };
  StatusSummary none = Summarise(Rows());
  EXPECT_EQ(none.overall, 1);
  EXPECT_EQ(none.Of("Alerts"), 1);

  StatusSummary s = Summarise(Rows({row("Other Tasks", "1"), row("Other Tasks", "2"), row("Alerts", "3"),
                                    row("ResidentTasks", "two"), row("Somewhere", "2")}));
  EXPECT_EQ(s.Of("Other Tasks"), 2);
  EXPECT_EQ(s.Of("Alerts"), 3);
  EXPECT_EQ(s.Of("ResidentTasks"), 1) << "a status that is no number raises nothing";
  EXPECT_EQ(s.Of("SignInStatus"), 1);
  EXPECT_EQ(s.overall, 3);
  EXPECT_EQ(StatusPictureName(s.overall), "Urgent.png");
}

}  // namespace
}  // namespace home
