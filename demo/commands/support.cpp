// Error reports from the client's error screen.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(support) {
  Save("LogSupportIssue", [](Request& r, Db& db) {
    db.Exec(R"(
      INSERT INTO SupportIssue (Title, Comments, StaffID, Version, PreviousScreen, SiteCode, DeviceName, SystemCode,
                                LoggedAt)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, datetime('now', 'localtime')))",
            {r.Field("IssueTitle"), r.Field("Comments"), r.Field("StaffID"), r.Field("Version"),
             r.Field("PreviousScreen"), r.Field("SiteCode"), r.Field("DeviceName"), r.Field("SystemCode")});
    std::string reference = db.Value("SELECT Reference FROM SupportIssue WHERE IssueID = ?1", {db.LastId()});
    return Join({"COMPLETED", reference}, sep::kField);
  });
}

}  // namespace demo
