// What the developers' screens ask of the home: its database statistics,
// and the structured-log server's raw ingestion page, which the demo home
// stands in for on its own address.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(developer) {
  // The home's records counted, a row a statistic: name, then value.
  Command("GetStats", [](Request&, Db& db) -> std::string {
    return db.Value(R"(
      SELECT group_concat(Name || 'ç' || Value, 'Æ') FROM (
        SELECT 1 AS o, 'Residents in the home' AS Name, (SELECT COUNT(*) FROM Resident WHERE Status = 1) AS Value
        UNION ALL SELECT 2, 'Staff records', (SELECT COUNT(*) FROM Staff)
        UNION ALL SELECT 3, 'Active staff', (SELECT COUNT(*) FROM Staff WHERE Active = 1)
        UNION ALL SELECT 4, 'Care notes', (SELECT COUNT(*) FROM HandoverNote)
        UNION ALL SELECT 5, 'Pictures stored', (SELECT COUNT(*) FROM Picture)
        UNION ALL SELECT 6, 'Maintenance issues', (SELECT COUNT(*) FROM MaintenanceIssue)
        UNION ALL SELECT 7, 'Visits in the visitor book', (SELECT COUNT(*) FROM Visit)
        ORDER BY o))");
  });

  // One event of the compact log format a request; the server answers 201.
  Page("/api/events/raw", [](Request& r, Db&) -> Reply {
    if (r.method != "POST" || r.body.empty()) return {.body = "No event received", .status = 400};
    return {.body = "", .contentType = "application/json", .status = 201};
  });
}

}  // namespace demo
