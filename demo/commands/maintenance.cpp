// Maintenance issues of the building: the counts of the maintenance home
// and the issues of a filter.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// The issues that belong to a filter of the list, as SQL over the table.
std::string Where(const std::string& filter) {
  if (filter == "New Issues") return "Status = 'Open' AND Response = ''";
  if (filter == "Urgent Issues") return "Status = 'Open' AND Priority = 'Urgent'";
  if (filter == "High Issues") return "Status = 'Open' AND Priority = 'High'";
  if (filter == "Medium Issues") return "Status = 'Open' AND Priority = 'Medium'";
  if (filter == "Low Issues") return "Status = 'Open' AND Priority = 'Low'";
  if (filter == "Closed Issues") return "Status <> 'Open'";
  if (filter == "All Issues") return "1";
  return "0";
}

}  // namespace

DEMO_AREA(maintenance) {
  // Param1 the staff member: the new issues, then the open ones by priority
  // from urgent to low.
  Command("Maintenance_LoadHome", [](Request&, Db& db) {
    Rows rows = db.Query(
        "SELECT (SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open' AND Response = ''), "
        "(SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open' AND Priority = 'Urgent'), "
        "(SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open' AND Priority = 'High'), "
        "(SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open' AND Priority = 'Medium'), "
        "(SELECT COUNT(*) FROM MaintenanceIssue WHERE Status = 'Open' AND Priority = 'Low')");
    return Join(rows[0], sep::kPipeRow);
  });
  // Param1 a filter, Param2 the staff member: its issues, most urgent and
  // then most recent first.
  Command("Maintenance_GetIssues", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT i.IssueID, i.Location, i.Description, i.Priority, s.Name, strftime('%d/%m/%Y %H:%M', i.UpdatedAt), "
        "EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Maintenance' AND p.ImageID = CAST(i.IssueID AS TEXT)) "
        "FROM MaintenanceIssue i JOIN Staff s ON s.StaffID = i.AddedBy WHERE " +
            Where(r.Param(1)) +
            " ORDER BY CASE i.Priority WHEN 'Urgent' THEN 1 WHEN 'High' THEN 2 WHEN 'Medium' THEN 3 ELSE 4 END, "
            "i.UpdatedAt DESC",
        {}, kDataSet);
  });
}

}  // namespace demo
