// Maintenance issues of the building: the counts of the maintenance home,
// the issues of a filter, one issue in full, and logging, answering,
// closing and reopening an issue.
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

bool IsNumber(const std::string& text) {
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsPriority(const std::string& p) { return p == "Low" || p == "Medium" || p == "High" || p == "Urgent"; }

constexpr const char* kHasPicture =
    "EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Maintenance' AND p.ImageID = CAST(i.IssueID AS TEXT))";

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
        "SELECT i.IssueID, i.Location, i.Description, i.Priority, s.Name, strftime('%d/%m/%Y %H:%M', i.UpdatedAt), " +
            std::string(kHasPicture) + " FROM MaintenanceIssue i JOIN Staff s ON s.StaffID = i.AddedBy WHERE " +
            Where(r.Param(1)) +
            " ORDER BY CASE i.Priority WHEN 'Urgent' THEN 1 WHEN 'High' THEN 2 WHEN 'Medium' THEN 3 ELSE 4 END, "
            "i.UpdatedAt DESC",
        {}, kDataSet);
  });
  // Param1 an issue: all ten fields, or nothing for an issue the home does
  // not have.
  Command("Maintenance_GetSpecificIssue", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT i.IssueID, i.Location, i.Description, i.Priority, s.Name, strftime('%d/%m/%Y %H:%M', i.UpdatedAt), " +
            std::string(kHasPicture) +
            ", i.Response, i.Status, COALESCE(c.Name, '') FROM MaintenanceIssue i JOIN Staff s ON s.StaffID = "
            "i.AddedBy LEFT JOIN Staff c ON c.StaffID = i.ClosedBy WHERE i.IssueID = CAST(?1 AS INTEGER) AND ?1 NOT "
            "GLOB '*[^0-9]*'",
        {r.Param(1)}, kDataSet);
  });
  // A new issue: StaffIndex, Location, FurtherDetails, Priority and ImageID,
  // the id of a photo uploaded as "MainIssuePic" (0 or -1 for none), which
  // becomes the issue's photo.
  Save("UpdateMaintenanceIssue", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Field("StaffIndex"), priority = r.Field("Priority"), picture = r.Field("ImageID");
    if (!IsNumber(staff) || db.Value("SELECT COUNT(*) FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff}) == "0")
      return "Unknown staff member";
    if (!IsPriority(priority)) return "Unknown priority";
    db.Exec(
        "INSERT INTO MaintenanceIssue (Location, Description, Priority, AddedBy, UpdatedAt) VALUES (?1, ?2, ?3, "
        "CAST(?4 AS INTEGER), datetime('now', 'localtime'))",
        {r.Field("Location"), r.Field("FurtherDetails"), priority, staff});
    std::string issue = std::to_string(db.LastId());
    if (IsNumber(picture))
      db.Exec(
          "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, "
          "ContentType, Bytes, SavedAt) SELECT 'Maintenance', ?1, StaffIndex, FormGuid, CompressionRate, SiteCode, "
          "DeviceName, ContentType, Bytes, SavedAt FROM Picture WHERE PictureID = CAST(?2 AS INTEGER) AND "
          "ImageType = 'MainIssuePic'",
          {issue, picture});
    return "SUCCESS";
  });
  // An issue changed: IssueID, StaffIndex, Location, FurtherDetails,
  // Priority, CurrentStatus and Response. Closing it names who closed it.
  Save("UpdateMaintenanceIssue2", [](Request& r, Db& db) -> std::string {
    std::string issue = r.Field("IssueID"), staff = r.Field("StaffIndex"), priority = r.Field("Priority");
    std::string status = r.Field("CurrentStatus");
    if (!IsNumber(issue) ||
        db.Value("SELECT COUNT(*) FROM MaintenanceIssue WHERE IssueID = CAST(?1 AS INTEGER)", {issue}) == "0")
      return "Unknown issue";
    if (!IsNumber(staff)) return "Unknown staff member";
    if (!IsPriority(priority)) return "Unknown priority";
    if (status != "Open" && status != "Closed") return "Unknown status";
    db.Exec(
        "UPDATE MaintenanceIssue SET Location = ?2, Description = ?3, Priority = ?4, Response = ?6, "
        "ClosedBy = CASE WHEN ?5 = 'Open' THEN NULL WHEN Status = 'Open' THEN CAST(?7 AS INTEGER) ELSE ClosedBy END, "
        "Status = ?5, UpdatedAt = datetime('now', 'localtime') WHERE IssueID = CAST(?1 AS INTEGER)",
        {issue, r.Field("Location"), r.Field("FurtherDetails"), priority, status, r.Field("Response"), staff});
    return "SUCCESS";
  });
  // IssueID, StaffIndex: a closed issue open again.
  Save("ReopenMaintenanceIssue", [](Request& r, Db& db) -> std::string {
    std::string issue = r.Field("IssueID");
    if (!IsNumber(issue) ||
        db.Value("SELECT COUNT(*) FROM MaintenanceIssue WHERE IssueID = CAST(?1 AS INTEGER)", {issue}) == "0")
      return "Unknown issue";
    db.Exec(
        "UPDATE MaintenanceIssue SET Status = 'Open', ClosedBy = NULL, UpdatedAt = datetime('now', 'localtime') "
        "WHERE IssueID = CAST(?1 AS INTEGER)",
        {issue});
    return "SUCCESS";
  });
}

}  // namespace demo
