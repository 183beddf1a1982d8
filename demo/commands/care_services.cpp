// The care service groups: the list with its counts and defaults, and the
// record panel's saves and assignments. The home decides every rule; its
// answer words are the ones the administration screen tells apart.
#include "demo/commands.h"

namespace demo {
namespace {

std::string Deactivate(Db& db, const std::string& group) {
  if (db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER) AND Active = 1", {group}).empty())
    return "ERROR: no such group";
  if (!db.Value(R"(
        SELECT 1 WHERE EXISTS (SELECT 1 FROM Resident WHERE CSGID = CAST(?1 AS INTEGER) AND Status = 1)
                    OR EXISTS (SELECT 1 FROM StaffCareGroup g JOIN Staff s ON s.StaffID = g.StaffID
                               WHERE g.CSGID = CAST(?1 AS INTEGER) AND s.Active = 1))",
                {group})
           .empty())
    return "STILL ASSIGNED";
  if (db.Value("SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 1") == "1") return "ONE ACTIVE ONLY";
  if (!db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER) AND "
                "(ResidentDefault = 1 OR StaffDefault = 1)",
                {group})
           .empty())
    return "NO DEFAULT";
  return "";
}

}  // namespace

DEMO_AREA(care_services) {
  // Param1: 0 lists the groups out of use, anything else (the care service
  // group screen's 1, or the staff index that other screens send) the
  // groups in use. Id, name, number assigned (its residents: each belongs to
  // one group, so the groups add up to the home), resident and staff default,
  // who took it out of use and when, residents, staff, day centre.
  Command("GetCareServicesGroups", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT g.CSGID, g.Name,
             (SELECT COUNT(*) FROM Resident x WHERE x.CSGID = g.CSGID AND x.Status = 1),
             CASE g.ResidentDefault WHEN 1 THEN 'Yes' ELSE 'No' END,
             CASE g.StaffDefault WHEN 1 THEN 'Yes' ELSE 'No' END,
             g.DeactivatedBy, COALESCE(strftime('%d/%m/%Y', g.DeactivatedOn), ''),
             (SELECT COUNT(*) FROM Resident x WHERE x.CSGID = g.CSGID AND x.Status = 1),
             (SELECT COUNT(*) FROM StaffCareGroup y WHERE y.CSGID = g.CSGID),
             g.DayCentre
      FROM CareServiceGroup g
      WHERE g.Active = CASE WHEN ?1 = '0' THEN 0 ELSE 1 END
      ORDER BY g.CSGID)",
                    {r.Param(1)}, kDataSet);
  });

  // GroupName, GroupID (-1 for a new group), StaffID.
  Save("SaveCareServicesGroup2", [](Request& r, Db& db) -> std::string {
    std::string name = r.Field("GroupName"), id = r.Field("GroupID");
    if (name.size() <= 5) return "NAME TOO SHORT";
    if (!db.Value("SELECT 1 FROM CareServiceGroup WHERE lower(Name) = lower(?1) AND CSGID <> CAST(?2 AS INTEGER)",
                  {name, id})
             .empty())
      return "NAME CLASH";
    if (id == "-1") {
      db.Exec("INSERT INTO CareServiceGroup (Name) VALUES (?1)", {name});
      return "COMPLETED NEW";
    }
    return db.Exec("UPDATE CareServiceGroup SET Name = ?1 WHERE CSGID = CAST(?2 AS INTEGER)", {name, id}) == 1
               ? "COMPLETED"
               : "ERROR: no such group";
  });

  Save("DeactivateCareServicesGroup", [](Request& r, Db& db) -> std::string {
    std::string group = r.Field("GroupID");
    std::string refused = Deactivate(db, group);
    if (!refused.empty()) return refused;
    db.Exec(R"(
      UPDATE CareServiceGroup SET Active = 0, DeactivatedOn = datetime('now', 'localtime'),
             DeactivatedBy = COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?2 AS INTEGER)), '')
      WHERE CSGID = CAST(?1 AS INTEGER))",
            {group, r.Field("StaffID")});
    return "COMPLETED DEACTIVATED";
  });

  Save("ReactivateCareServicesGroup", [](Request& r, Db& db) -> std::string {
    return db.Exec(
               "UPDATE CareServiceGroup SET Active = 1, DeactivatedBy = '', DeactivatedOn = NULL "
               "WHERE CSGID = CAST(?1 AS INTEGER) AND Active = 0",
               {r.Field("GroupID")}) == 1
               ? "COMPLETED REACTIVATED"
               : "ERROR: no such group";
  });

  // One group is the default for new residents.
  Save("SetServiceDefaultCareServicesGroup", [](Request& r, Db& db) -> std::string {
    std::string group = r.Field("GroupID");
    if (db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER) AND Active = 1", {group}).empty())
      return "ERROR: no such group";
    db.Exec("UPDATE CareServiceGroup SET ResidentDefault = (CSGID = CAST(?1 AS INTEGER))", {group});
    return "COMPLETED DEFCHANGE";
  });

  // Any number of groups are defaults for new staff, at least one: the
  // command sets a group's flag, or clears it when set.
  Save("SetStaffDefaultCareServicesGroup", [](Request& r, Db& db) -> std::string {
    std::string group = r.Field("GroupID");
    std::string now = db.Value("SELECT StaffDefault FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER)", {group});
    if (now.empty()) return "ERROR: no such group";
    if (now == "1" && db.Value("SELECT COUNT(*) FROM CareServiceGroup WHERE StaffDefault = 1") == "1")
      return "NO STAFF DEF";
    db.Exec("UPDATE CareServiceGroup SET StaffDefault = 1 - StaffDefault WHERE CSGID = CAST(?1 AS INTEGER)", {group});
    return "COMPLETED DEFCHANGE";
  });

  // Param1 the group: the residents living here, 1 for those in it.
  Command("GetAvailableAssignedClients", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ClientID, Forename || ' ' || Surname, CASE WHEN CSGID = CAST(?1 AS INTEGER) THEN 1 ELSE 0 END
      FROM Resident WHERE Status = 1 ORDER BY Forename, Surname)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the group: the staff in work, 1 for those in it.
  Command("GetAvailableAssignedStaff", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT s.StaffID, s.Name,
             CASE WHEN EXISTS (SELECT 1 FROM StaffCareGroup g WHERE g.StaffID = s.StaffID
                               AND g.CSGID = CAST(?1 AS INTEGER)) THEN 1 ELSE 0 END
      FROM Staff s WHERE s.Active = 1 ORDER BY s.Name)",
                    {r.Param(1)}, kDataSet);
  });

  // GroupID, SaveList (ids each followed by ";"), StaffID, SaveType: the
  // residents listed move into the group; the staff listed become the
  // group's staff.
  Save("SaveCSGAssignment", [](Request& r, Db& db) -> std::string {
    std::string group = r.Field("GroupID"), type = r.Field("SaveType");
    if (db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER)", {group}).empty())
      return "ERROR: no such group";
    if (type != "Clients" && type != "Staff") return "ERROR: unknown kind";
    if (type == "Staff") db.Exec("DELETE FROM StaffCareGroup WHERE CSGID = CAST(?1 AS INTEGER)", {group});
    for (const std::string& id : Split(r.Field("SaveList"), ";")) {
      if (type == "Clients")
        db.Exec("UPDATE Resident SET CSGID = CAST(?1 AS INTEGER) WHERE ClientID = CAST(?2 AS INTEGER)", {group, id});
      else
        db.Exec(
            "INSERT OR IGNORE INTO StaffCareGroup (StaffID, CSGID) "
            "SELECT StaffID, CAST(?1 AS INTEGER) FROM Staff WHERE StaffID = CAST(?2 AS INTEGER)",
            {group, id});
    }
    return "SUCCESS";
  });
}

}  // namespace demo
