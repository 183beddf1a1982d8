// The home screen, the task list, task action and postponement, and the
// service status dashboards.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// The pipe lists of the task screens travel URL-escaped, with "&" written
// as "&amp;", so that no field can hold a separator.
std::string Escaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      out += "%25";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '|') {
      out += "%7C";
    } else if (text.compare(i, sep::kPipeColumn.size(), sep::kPipeColumn) == 0) {
      out += "%C2%AC";
      i += sep::kPipeColumn.size() - 1;
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapedPipeRows(Rows rows) {
  for (Row& row : rows)
    for (std::string& field : row) field = Escaped(field);
  return Join(rows, kPipeRows);
}

// Outstanding: not done, and not put off past now.
constexpr const char* kOutstanding = R"(
  DoneAt IS NULL AND (PostponedUntil IS NULL OR PostponedUntil <= datetime('now', 'localtime')))";

// '2' while a task is still in time, '3' once it is overdue.
constexpr const char* kDueStatus = "CASE WHEN DueAt >= datetime('now', 'localtime') THEN '2' ELSE '3' END";

std::string CareTasks(const std::string& columns, const std::string& where) {
  return std::string("SELECT ") + columns + " FROM CareTaskShown t JOIN ResidentCard c ON c.ClientID = t.ClientID" +
         " WHERE c.Status IN (1, 2) AND " + kOutstanding + where;
}

std::string OtherTasks(const std::string& columns, const std::string& where) {
  return std::string("SELECT ") + columns + " FROM StaffTask s JOIN Staff p ON p.StaffID = s.StaffID WHERE " +
         kOutstanding + where;
}

// The rows of the dashboards: category, title, detail, status, record,
// task code, progress, threshold. Param1 the staff id, Param2 the group (or
// -1 for every group).
std::string StatusRows(bool withAlerts) {
  std::string due = kDueStatus;
  std::string sql = R"(
    SELECT 'SignInStatus', p.Name,
           CASE WHEN h.SignedOutAt IS NULL THEN 'Signed in at ' || strftime('%H:%M', h.SignedInAt)
                ELSE 'Signed out at ' || strftime('%H:%M', h.SignedOutAt) END,
           '1', p.StaffID, '', '', '', 0 AS SortOrder, h.SignedInAt AS SortTime
    FROM Shift h JOIN Staff p ON p.StaffID = h.StaffID
    WHERE date(h.SignedInAt) = date('now', 'localtime')
    UNION ALL
    SELECT 'SignInStatus', p.Name, 'Allocated today but not signed in', '2', p.StaffID, '', '', '', 0, ''
    FROM Staff p
    WHERE EXISTS (SELECT 1 FROM Allocation a WHERE a.StaffID = p.StaffID AND a.OnDate = date('now', 'localtime'))
      AND NOT EXISTS (SELECT 1 FROM Shift h WHERE h.StaffID = p.StaffID AND h.SignedOutAt IS NULL)
    UNION ALL
    SELECT 'AllocationIssues', strftime('%d/%m/%Y', 'now', 'localtime') || ' - Day Shift',
           c.Room || ' / ' || c.Name || ' has nobody allocated', '2', c.ClientID, '', '', '', 1, c.Name
    FROM ResidentCard c
    WHERE c.Status IN (1, 2) AND c.SiteID = 1 AND (CAST(?2 AS INTEGER) < 0 OR c.CSGID = CAST(?2 AS INTEGER))
      AND NOT EXISTS (SELECT 1 FROM Allocation a WHERE a.ClientID = c.ClientID AND a.OnDate = date('now', 'localtime'))
    UNION ALL
  )";
  sql += CareTasks("'ResidentTasks', t.Area, c.Name || ' - ' || t.Task, " + due +
                       ", t.RecordID, t.TaskCode, t.Progress, t.Threshold, 2, t.DueAt",
                   " AND (CAST(?2 AS INTEGER) < 0 OR c.CSGID = CAST(?2 AS INTEGER))");
  sql += " UNION ALL ";
  sql += OtherTasks("'Other Tasks', s.TaskType, s.TaskName || ' (' || p.Name || ')', " + due +
                        ", s.TaskID, 'OtherTask', '0', '', 3, s.DueAt",
                    "");
  if (withAlerts) {
    sql += R"(
      UNION ALL
      SELECT 'Alerts', Category, Description, CASE WHEN SignedOffAt IS NULL THEN CAST(Status AS TEXT) ELSE '1' END,
             AlertID, '', '', '', 4, RaisedAt
      FROM HomeAlert WHERE ?3 <> '1' OR SignedOffAt IS NULL)";
  }
  return "SELECT * FROM (" + sql + ") ORDER BY SortOrder, SortTime";
}

Rows WithoutSortColumns(Rows rows, size_t keep) {
  for (Row& row : rows) row.resize(keep);
  return rows;
}

}  // namespace

DEMO_AREA(home) {
  // Param1 the staff id: the number of the person's unread messages.
  Command("GetMessageCount", [](Request& r, Db& db) {
    return db.Value("SELECT COUNT(*) FROM StaffMessage WHERE StaffID = CAST(?1 AS INTEGER) AND ReadOn IS NULL",
                    {r.Param(1)});
  });

  // Param1 the staff id: the care tasks of every resident and the person's
  // own other tasks, overdue first. Fields: id, resident or area, task,
  // status, record, task code, progress, threshold.
  Command("GetAllResidentTaskLists2", [](Request& r, Db& db) {
    std::string due = kDueStatus;
    std::string sql =
        CareTasks("t.TaskID, c.Name, t.Area || ': ' || t.Task, " + due +
                      " AS Status, t.RecordID, t.TaskCode, t.Progress, t.Threshold, t.DueAt",
                  " AND EXISTS (SELECT 1 FROM Staff p WHERE p.StaffID = CAST(?1 AS INTEGER) AND p.BasicCareFlag = 1)") +
        " UNION ALL " +
        OtherTasks("s.TaskID, s.TaskType, s.TaskName, " + due + ", s.TaskID, 'OtherTask', '0', '', s.DueAt",
                   " AND s.StaffID = CAST(?1 AS INTEGER)") +
        " ORDER BY Status DESC, 9";
    return Join(WithoutSortColumns(db.Query(sql, {r.Param(1)}), 8), kDataSet);
  });

  // Param1 the staff id: the tasks of the residents allocated to the person
  // on today's shift, and the person's other tasks. Fields: id, area,
  // resident and task, status, record, task code, resident id.
  Command("TaskList", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM Allocation WHERE OnDate = date('now', 'localtime')") == "0")
      return "The allocation for this shift has not yet been completed.";
    std::string due = kDueStatus;
    std::string sql =
        CareTasks("t.TaskID, t.Area, c.Name || ' - ' || t.Task, " + due +
                      " AS Status, t.RecordID, t.TaskCode, t.ClientID, t.DueAt",
                  " AND t.ClientID IN (SELECT ClientID FROM Allocation WHERE StaffID = CAST(?1 AS INTEGER)"
                  " AND OnDate = date('now', 'localtime'))") +
        " UNION ALL " +
        OtherTasks("s.TaskID, s.TaskType, s.TaskName, " + due + ", s.TaskID, 'OtherTask', '0', s.DueAt",
                   " AND s.StaffID = CAST(?1 AS INTEGER)") +
        " ORDER BY Status DESC, 8";
    return EscapedPipeRows(WithoutSortColumns(db.Query(sql, {r.Param(1)}), 7));
  });

  // Param1 a care task's record: the days it may still be put off, the
  // resident and the task.
  Command("GetPostponeDays", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT t.PostponeLimit - t.PostponedDays, c.Name, t.Area || ': ' || t.Task
      FROM CareTaskShown t JOIN ResidentCard c ON c.ClientID = t.ClientID WHERE t.RecordID = ?1)",
                    {r.Param(1)}, kDataSet);
  });

  // MCID the record, DaysToPostpone 1 up to what is left.
  Save("postponeTask", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(R"(
      UPDATE CareTask
      SET PostponedDays = PostponedDays + CAST(?2 AS INTEGER),
          PostponedUntil = datetime('now', 'localtime', '+' || CAST(?2 AS INTEGER) || ' days')
      WHERE RecordID = ?1 AND CAST(?2 AS INTEGER) >= 1
        AND CAST(?2 AS INTEGER) <= PostponeLimit - PostponedDays)",
                          {r.Field("MCID"), r.Field("DaysToPostpone")});
    return changed == 1 ? "Success" : "Failed: the task cannot be postponed by that many days";
  });

  // Param1 the task: type, name, description, priority, postponement limit,
  // whether a response is needed, days postponed so far, response prompt.
  Command("TaskDetail", [](Request& r, Db& db) {
    return EscapedPipeRows(db.Query(R"(
      SELECT TaskType, TaskName, Description, Priority, PostponeLimit, RequireResponse, PostponedDays, ResponsePrompt
      FROM StaffTask WHERE TaskID = CAST(?1 AS INTEGER))",
                                    {r.Param(1)}));
  });

  // StaffID, TaskID, PostponeDays (0 completes the task) and response.
  Save("UT", [](Request& r, Db& db) -> std::string {
    std::string days = r.Field("PostponeDays");
    int changed = 0;
    if (days == "0") {
      changed = db.Exec(R"(
        UPDATE StaffTask SET DoneAt = datetime('now', 'localtime'), DoneBy = CAST(?1 AS INTEGER), Response = ?3
        WHERE TaskID = CAST(?2 AS INTEGER) AND DoneAt IS NULL
          AND (RequireResponse <> 'Yes' OR length(trim(?3)) >= 2))",
                        {r.Field("StaffID"), r.Field("TaskID"), r.Field("response")});
    } else {
      changed = db.Exec(R"(
        UPDATE StaffTask
        SET PostponedDays = PostponedDays + CAST(?2 AS INTEGER), Response = ?3,
            PostponedUntil = datetime('now', 'localtime', '+' || CAST(?2 AS INTEGER) || ' days')
        WHERE TaskID = CAST(?1 AS INTEGER) AND DoneAt IS NULL AND CAST(?2 AS INTEGER) >= 1
          AND CAST(?2 AS INTEGER) <= PostponeLimit - PostponedDays)",
                        {r.Field("TaskID"), days, r.Field("response")});
    }
    return changed == 1 ? "SUCCESS" : "FAILED";
  });

  // Param1 the staff id, Param2 the group, Param3 1 to leave out signed-off
  // alerts: the five categories of the service status dashboard.
  Command("HomeStatus4", [](Request& r, Db& db) {
    return EscapedPipeRows(WithoutSortColumns(
        db.Query(StatusRows(true), {r.Param(1), r.Param(2).empty() ? "-1" : r.Param(2), r.Param(3)}), 8));
  });

  // Param1 the staff id: the four categories of the tutorial's copy, six
  // fields a row.
  Command("HomeStatus2", [](Request& r, Db& db) {
    return EscapedPipeRows(WithoutSortColumns(db.Query(StatusRows(false), {r.Param(1), "-1"}), 6));
  });
}

}  // namespace demo
