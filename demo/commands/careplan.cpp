// The care plan: the log of who opens which section of whose care plan,
// and the switches of a relative's portal.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(careplan) {
  // Param1 the member of staff, Param2 the resident, Param3 the section's
  // caption. The home lets staff it knows open the care plan of a resident
  // it keeps one for.
  Command("LogCarePlanAccess", [](Request& r, Db& db) -> std::string {
    int logged = db.Exec(R"(
      INSERT INTO CarePlanAccess (StaffID, ClientID, Section, OpenedAt)
      SELECT s.StaffID, c.ClientID, ?3, datetime('now', 'localtime')
      FROM Staff s, CarePlanResident c
      WHERE s.StaffID = CAST(?1 AS INTEGER) AND c.ClientID = CAST(?2 AS INTEGER))",
                         {r.Param(1), r.Param(2), r.Param(3)});
    return logged == 1 ? "COMPLETED" : "Access Denied";
  });

  // Param1 the relative's code: area, detail, enabled, needs data, loaded
  // (always 0), section.
  Command("GetFFConfig", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Area, Detail, Enabled, NeedsData, 0, Section
      FROM PortalConfig WHERE FamilyCode = ?1 ORDER BY RowID)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
