// The rota models on the manager portal: the staff a model row can be given,
// the shifts and their indicators, and the changes of a model week (a new
// row, a cell's shift, a week copied over others).
#include <cstdlib>

#include "demo/commands.h"

namespace demo {
namespace {

std::string Rows2(Db& db, std::string_view sql, Args params = {}) {
  Rows rows = db.Query(sql, params);
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return Join(rows, kPipeRows);
}

}  // namespace

DEMO_AREA(rota_models) {
  // The models by name, the newest first.
  Portal("GetRotaModelList", [](Request&, Db& db) {
    return Rows2(db, "SELECT ModelName, CreatedOn FROM RotaModel ORDER BY CreatedOn DESC, ModelName");
  });

  // The live rotas a model can be made from: the four-week runs of the
  // live rota, by the Monday each begins on.
  Portal("GetLiveRotaList", [](Request&, Db& db) {
    return Rows2(db, R"(
      SELECT OnDate, 'Live Rota from ' || strftime('%d/%m/%Y', OnDate)
      FROM (SELECT DISTINCT OnDate FROM LiveShift WHERE RotaWeek = 1 AND strftime('%w', OnDate) = '1')
      ORDER BY OnDate)");
  });

  // Mn the name, BO '', 'Live' or 'Model', P the live rota's first day or
  // the model copied. A name in use is refused.
  Portal("CreateNewRotaModel", [](Request& r, Db& db) -> std::string {
    std::string name = r.Field("Mn"), kind = r.Field("BO"), from = r.Field("P");
    if (name.empty() || db.Value("SELECT COUNT(*) FROM RotaModel WHERE ModelName = ?1", {name}) != "0")
      return "Name In Use";
    db.Exec("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES (?1, date('now', 'localtime'))", {name});
    if (kind == "Model") {
      db.Exec(R"(
        INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
        SELECT ?1, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow
        WHERE ModelName = ?2 ORDER BY pkIndex)",
              {name, from});
    } else if (kind == "Live") {
      // Each member's shifts of the four weeks from that Monday, a row a
      // member and week.
      db.Exec(R"(
        INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
        SELECT ?1, w, GroupID, StaffID, MAX(AllocID),
               MAX(CASE d WHEN 0 THEN Shift ELSE '' END), MAX(CASE d WHEN 1 THEN Shift ELSE '' END),
               MAX(CASE d WHEN 2 THEN Shift ELSE '' END), MAX(CASE d WHEN 3 THEN Shift ELSE '' END),
               MAX(CASE d WHEN 4 THEN Shift ELSE '' END), MAX(CASE d WHEN 5 THEN Shift ELSE '' END),
               MAX(CASE d WHEN 6 THEN Shift ELSE '' END)
        FROM (SELECT s.*, CAST(julianday(s.OnDate) - julianday(?2) AS INTEGER) / 7 + 1 AS w,
                     CAST(julianday(s.OnDate) - julianday(?2) AS INTEGER) % 7 AS d
              FROM LiveShift s WHERE s.OnDate >= ?2 AND s.OnDate < date(?2, '+28 days'))
        GROUP BY w, GroupID, StaffID ORDER BY w, GroupID, StaffID)",
              {name, from});
    }
    return "Completed";
  });

  // The Mondays a model can start on: the next eight, dd/mm/yyyy, worded
  // for the list.
  Portal("BuildProcessRotaDates", [](Request&, Db& db) {
    return Rows2(db, R"(
      WITH RECURSIVE Monday(n, d) AS (
        SELECT 1, date('now', 'localtime', 'weekday 1')
        UNION ALL SELECT n + 1, date(d, '+7 days') FROM Monday WHERE n < 8)
      SELECT strftime('%d/%m/%Y', d), 'Monday ' || strftime('%d/%m/%Y', d) FROM Monday ORDER BY d)");
  });

  // RI the model, CI the first Monday, dd/mm/yyyy: the live rota from that
  // day on is the model's four weeks, over and over to the rota's end (six
  // weeks ahead of today, or four from the start if later). Absences on the
  // days replaced go with their shifts.
  Portal("ProcessModel", [](Request& r, Db& db) -> std::string {
    std::string model = r.Field("RI"), start = r.Field("CI");
    if (db.Value("SELECT COUNT(*) FROM RotaModel WHERE ModelName = ?1", {model}) == "0") return "No Model";
    std::string day =
        db.Value("SELECT date(substr(?1, 7, 4) || '-' || substr(?1, 4, 2) || '-' || substr(?1, 1, 2))", {start});
    if (day.empty()) return "Bad Date";
    db.Exec("DELETE FROM Absence WHERE ShiftID IN (SELECT ShiftID FROM LiveShift WHERE OnDate >= ?1)", {day});
    db.Exec("DELETE FROM LiveShift WHERE OnDate >= ?1", {day});
    db.Exec(R"(
      WITH RECURSIVE Day(n, d) AS (
        SELECT 0, ?2
        UNION ALL SELECT n + 1, date(d, '+1 days') FROM Day
        WHERE d < MAX(date('now', 'localtime', '+42 days'), date(?2, '+27 days')))
      INSERT INTO LiveShift (OnDate, GroupID, StaffID, Shift, AllocID, RotaWeek)
      SELECT Day.d, m.GroupID, m.StaffID,
             CASE Day.n % 7 WHEN 0 THEN m.D1 WHEN 1 THEN m.D2 WHEN 2 THEN m.D3 WHEN 3 THEN m.D4
                            WHEN 4 THEN m.D5 WHEN 5 THEN m.D6 ELSE m.D7 END,
             m.AllocID, Day.n % 28 / 7 + 1
      FROM Day JOIN RotaModelRow m ON m.ModelName = ?1 AND m.Week = Day.n % 28 / 7 + 1
      WHERE CASE Day.n % 7 WHEN 0 THEN m.D1 WHEN 1 THEN m.D2 WHEN 2 THEN m.D3 WHEN 3 THEN m.D4
                           WHEN 4 THEN m.D5 WHEN 5 THEN m.D6 ELSE m.D7 END <> ''
      ORDER BY Day.d, m.pkIndex)",
            {model, day});
    return "Completed";
  });

  // RI the model: it goes with its rows; the live rota it made stays.
  Portal("RemoveRotaModel", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM RotaModel WHERE ModelName = ?1", {r.Field("RI")}) == "0") return "No Model";
    db.Exec("DELETE FROM RotaModelRow WHERE ModelName = ?1", {r.Field("RI")});
    db.Exec("DELETE FROM RotaModel WHERE ModelName = ?1", {r.Field("RI")});
    return "Completed";
  });

  // The staff that can stand on a rota: id, and the name with the role.
  Portal("GetRotaOnlyStaffListWithRole", [](Request&, Db& db) {
    return Rows2(db, "SELECT StaffID, Name || ' (' || Role || ')' FROM Staff WHERE Active = 1 ORDER BY Name");
  });

  Portal("GetPortalShifts", [](Request&, Db& db) {
    return Rows2(db, "SELECT LookupName, ShiftValue FROM PortalShift ORDER BY Position");
  });

  Portal("GetPortalShiftIndicators", [](Request&, Db& db) {
    return Rows2(db, "SELECT Indicator, Description FROM ShiftIndicator ORDER BY Position");
  });

  // nm the model, rn the week, Sh the staff member: a row of no shifts, in
  // the member's usual rota group.
  Portal("AddRotaModelRow", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM RotaModel WHERE ModelName = ?1", {r.Field("nm")}) == "0") return "No Model";
    if (db.Value("SELECT COUNT(*) FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {r.Field("Sh")}) == "0")
      return "No Staff";
    db.Exec(R"(
      INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID)
      VALUES (?1, CAST(?2 AS INTEGER),
              COALESCE((SELECT GroupID FROM RotaModelRow WHERE StaffID = CAST(?3 AS INTEGER) LIMIT 1),
                       (SELECT MIN(GroupID) FROM RotaGroup)),
              CAST(?3 AS INTEGER)))",
            {r.Field("nm"), r.Field("rn"), r.Field("Sh")});
    return "Completed";
  });

  // RI the row, CI the day column 1 to 7, Sh the shift ('' clears the day).
  Portal("UpdateRotaModelShift", [](Request& r, Db& db) -> std::string {
    int column = std::atoi(r.Field("CI").c_str());
    if (column < 1 || column > 7) return "Bad Column";
    std::string day = "D" + std::to_string(column);
    if (db.Value("SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)", {r.Field("RI")}) == "0")
      return "No Row";
    db.Exec("UPDATE RotaModelRow SET " + day + " = ?2 WHERE pkIndex = CAST(?1 AS INTEGER)",
            {r.Field("RI"), r.Field("Sh")});
    return "Completed";
  });

  // RI the model, CI the week copied, Sh the week it replaces, 0 for every
  // other week.
  Portal("CopyRotaWeek", [](Request& r, Db& db) -> std::string {
    std::string model = r.Field("RI"), from = r.Field("CI"), to = r.Field("Sh");
    if (db.Value("SELECT COUNT(*) FROM RotaModel WHERE ModelName = ?1", {model}) == "0") return "No Model";
    std::string targets = "Week <> CAST(?2 AS INTEGER) AND (CAST(?3 AS INTEGER) = 0 OR Week = CAST(?3 AS INTEGER))";
    db.Exec("DELETE FROM RotaModelRow WHERE ModelName = ?1 AND " + targets, {model, from, to});
    db.Exec(R"(
      WITH Week(w) AS (VALUES (1), (2), (3), (4))
      INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
      SELECT r.ModelName, Week.w, r.GroupID, r.StaffID, r.AllocID, r.D1, r.D2, r.D3, r.D4, r.D5, r.D6, r.D7
      FROM RotaModelRow r JOIN Week ON Week.w <> CAST(?2 AS INTEGER)
                                   AND (CAST(?3 AS INTEGER) = 0 OR Week.w = CAST(?3 AS INTEGER))
      WHERE r.ModelName = ?1 AND r.Week = CAST(?2 AS INTEGER))",
            {model, from, to});
    return "Completed";
  });
}

}  // namespace demo
