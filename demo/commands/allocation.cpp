// The allocation builder: the shifts it offers, and the residents and care
// staff with a handover's allocations (HandoverAllocation), the
// residents' list with their outstanding tasks and the allocation groups.
// The builder saves nothing, so nothing here changes the home's data.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(allocation) {
  // Param1 0: today's and the next two days' early, late and night shifts:
  // date, shift, the handover the shift belongs to.
  Command("GetAllocationShifts", [](Request&, Db& db) {
    return db.Reply(R"(
      WITH Day(d) AS (VALUES (0), (1), (2)),
           Shift(n, Name) AS (VALUES (1, 'Early 07:00 - 14:30'), (2, 'Late 14:00 - 21:30'), (3, 'Night 21:00 - 07:30'))
      SELECT strftime('%d/%m/%Y', 'now', 'localtime', '+' || d || ' days'), Name, d * 3 + n
      FROM Day, Shift ORDER BY d, n)",
                    {}, kDataSet);
  });

  // Param1 the staff member, Param2 the handover: each resident living
  // here, how many staff they have, their wing and the staff ids by ";".
  Command("GetAllocationResidents", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT re.ClientID, re.Forename || ' ' || re.Surname, COUNT(a.StaffID), re.RoomSuffix,
             COALESCE(GROUP_CONCAT(a.StaffID, ';'), '')
      FROM Resident re LEFT JOIN HandoverAllocation a ON a.ClientID = re.ClientID AND a.HandoverID = ?1
      WHERE re.Status IN (1, 2)
      GROUP BY re.ClientID ORDER BY re.Surname, re.Forename)",
                    {r.Param(2)}, kDataSet);
  });

  // Param1 the staff member, Param2 the handover: the care staff on the
  // live rota, how many residents each has, their role and the residents'
  // ids by ";".
  Command("GetAllocationStaff", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT s.StaffID, s.Name, COUNT(a.ClientID), s.Role, COALESCE(GROUP_CONCAT(a.ClientID, ';'), '')
      FROM Staff s LEFT JOIN HandoverAllocation a ON a.StaffID = s.StaffID AND a.HandoverID = ?1
      WHERE s.BasicCareFlag = 1 AND s.Active = 1 AND EXISTS (SELECT 1 FROM LiveShift l WHERE l.StaffID = s.StaffID)
      GROUP BY s.StaffID ORDER BY s.Name)",
                    {r.Param(2)}, kDataSet);
  });

  // Param1 the filter (2: every active resident, 1: the staff member's
  // own), Param2 1 for only those with tasks outstanding, Param3 the order
  // (1: most outstanding tasks first), Param4 the staff member: id, the
  // room, name and wing between " - ", outstanding and urgent tasks.
  Command("GetResidentSelectList", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT re.ClientID, re.RoomNumber || ' - ' || re.Forename || ' ' || re.Surname || ' - ' || re.RoomSuffix,
             t.Outstanding, t.Urgent
      FROM Resident re JOIN ResidentTaskCount t ON t.ClientID = re.ClientID
      WHERE re.Status IN (1, 2)
        AND (?1 <> '1' OR EXISTS (SELECT 1 FROM StaffAllocation a WHERE a.ClientID = re.ClientID AND a.StaffID = ?4))
        AND (?2 <> '1' OR t.Outstanding + t.Urgent > 0)
      ORDER BY CASE WHEN ?3 = '1' THEN -(t.Outstanding + t.Urgent) ELSE 0 END, re.Surname)",
                    {r.Param(1), r.Param(2), r.Param(3), r.Param(4)}, kDataSet);
  });

  // The home's allocation groups: id, name, colour (BBGGRR as a number).
  Command("GetAllocationGroups", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT g.GroupID, l.Text, g.Colour
      FROM AllocationGroup g JOIN ClientLookup l ON l.ListName = 'AllocationGroup' AND l.Value = CAST(g.GroupID AS TEXT)
      ORDER BY l.SortOrder)",
                    {}, kDataSet);
  });
}

}  // namespace demo
