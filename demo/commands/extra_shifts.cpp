// Extra shifts: the rota groups a shift may go in, and the shift added to
// the live rota on its day. A covered extra shift is worked by its cover.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(extra_shifts) {
  // The home's rota groups: id, name.
  Portal("GetRotaGroups", [](Request&, Db& db) {
    Rows rows = db.Query("SELECT GroupID, GroupName FROM RotaGroup ORDER BY Position");
    for (auto& row : rows)
      for (auto& field : row) field = EscapedText(field);
    return Join(rows, kPipeRows);
  });

  // O the owner, St the day dd/mm/yyyy, Sh the shift, Co the cover (0 for
  // none), Rg the rota group (0 for the care team).
  Portal("AddShift", [](Request& r, Db& db) -> std::string {
    std::string day = r.Field("St");
    std::string iso = day.size() == 10 ? day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2) : "";
    if (db.Value("SELECT date(?1) = ?1", {iso}) != "1") return "Shift Not Added";
    std::string cover = r.Field("Co"), group = r.Field("Rg");
    std::string worker = cover.empty() || cover == "0" ? r.Field("O") : cover;
    db.Exec(R"(
      INSERT INTO LiveShift (OnDate, GroupID, StaffID, Shift, AllocID, RotaWeek)
      VALUES (?1, CASE WHEN CAST(?2 AS INTEGER) > 0 THEN CAST(?2 AS INTEGER) ELSE 1 END, CAST(?3 AS INTEGER), ?4, NULL,
              COALESCE((SELECT RotaWeek FROM LiveShift WHERE OnDate = ?1 LIMIT 1), 1)))",
            {iso, group, worker, r.Field("Sh")});
    db.Exec(R"(
      INSERT INTO ExtraShift (ShiftID, OwnerID, CoverID, AddedAt)
      VALUES (?1, CAST(?2 AS INTEGER), NULLIF(CAST(?3 AS INTEGER), 0), datetime('now', 'localtime')))",
            {db.LastId(), r.Field("O"), cover});
    return "Shift Added";
  });
}

}  // namespace demo
