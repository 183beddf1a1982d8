// The rota: one day of the live rota for staff (command page) and for the
// administrators (manager portal), the cover a member of staff offers, and
// a member's own rota for the coming weeks.
#include "demo/commands.h"

namespace demo {
namespace {

Rows RotaEscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

// The day's rota rows for a date dd/mm/yyyy: the record index (the absence
// for an absent shift), group (the cover's, where one was set), who works
// it (the cover, once there is one), staff id, role, shift (the one the
// cover works, where it differs), cover state, unconfirmed, allocation
// group and its colour, and the rota week.
Rows DayRows(Db& db, const std::string& ddmmyyyy) {
  return RotaEscapedRows(db.Query(R"(
    SELECT COALESCE(a.AbsenceID, s.ShiftID), COALESCE(cg.GroupName, g.GroupName),
           CASE WHEN a.CoverStatus = 2 AND a.CoverStaffID IS NULL THEN w.Name || ' (no cover needed)'
                ELSE COALESCE(c.Name, w.Name) END,
           COALESCE(c.StaffID, w.StaffID), COALESCE(c.Role, w.Role), COALESCE(NULLIF(a.CoverShift, ''), s.Shift),
           COALESCE(a.CoverStatus, -1), COALESCE(a.Unconfirmed, 0),
           COALESCE(an.Text, '~nil~'), COALESCE(CAST(al.Colour AS INTEGER) % 256, 0),
           COALESCE(CAST(al.Colour AS INTEGER) / 256 % 256, 0), COALESCE(CAST(al.Colour AS INTEGER) / 65536 % 256, 0),
           s.RotaWeek
    FROM LiveShift s
    JOIN RotaGroup g ON g.GroupID = s.GroupID
    JOIN Staff w ON w.StaffID = s.StaffID
    LEFT JOIN Absence a ON a.ShiftID = s.ShiftID
    LEFT JOIN Staff c ON c.StaffID = a.CoverStaffID AND a.CoverStatus <> 1
    LEFT JOIN RotaGroup cg ON cg.GroupID = a.CoverGroupID
    LEFT JOIN AllocationGroup al ON al.GroupID = s.AllocID
    LEFT JOIN ClientLookup an ON an.ListName = 'AllocationGroup' AND an.Value = CAST(s.AllocID AS TEXT)
    WHERE s.OnDate = substr(?1, 7, 4) || '-' || substr(?1, 4, 2) || '-' || substr(?1, 1, 2)
    ORDER BY COALESCE(cg.Position, g.Position), substr(s.Shift, -13, 5), w.Name)",
                                  {ddmmyyyy}));
}

}  // namespace

DEMO_AREA(rota) {
  // Param1 the date, dd/mm/yyyy.
  Command("RotaView2", [](Request& r, Db& db) {
    Rows rows = DayRows(db, r.Param(1));
    for (auto& row : rows) row.pop_back();  // the rota week is the administrators'
    return Join(rows, kPipeRows);
  });

  Portal("RotaViewAdmin", [](Request& r, Db& db) { return Join(DayRows(db, r.Field("runDate")), kPipeRows); });

  // The signed-in member offers to cover an absent shift: 0 when booked,
  // else the home's refusal code.
  Save("Absences_AutoBookCover", [](Request& r, Db& db) -> std::string {
    std::string absence = r.Field("AbsenceID"), staff = r.Field("StaffID");
    std::string status = db.Value("SELECT CoverStatus FROM Absence WHERE AbsenceID = CAST(?1 AS INTEGER)", {absence});
    if (status.empty()) return "-409";
    if (status == "2") return "-80";
    std::string day = db.Value(R"(
      SELECT s.OnDate FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
      WHERE a.AbsenceID = CAST(?1 AS INTEGER))",
                               {absence});
    bool absent = db.Value(R"(
      SELECT COUNT(*) FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
      WHERE s.OnDate = ?1 AND s.StaffID = CAST(?2 AS INTEGER))",
                           {day, staff}) != "0";
    if (absent) return "-110";
    bool working = db.Value(R"(
      SELECT COUNT(*) FROM LiveShift s LEFT JOIN Absence a ON a.ShiftID = s.ShiftID
      WHERE s.OnDate = ?1 AND (s.StaffID = CAST(?2 AS INTEGER) AND a.AbsenceID IS NULL
                               OR a.CoverStaffID = CAST(?2 AS INTEGER) AND a.CoverStatus = 2))",
                            {day, staff}) != "0";
    if (working) return "-120";
    db.Exec(
        "UPDATE Absence SET CoverStatus = 2, Unconfirmed = 0, CoverStaffID = CAST(?2 AS INTEGER) "
        "WHERE AbsenceID = CAST(?1 AS INTEGER)",
        {absence, staff});
    return "0";
  });

  // Param1 the staff id, Param2 the weeks, Param3 0: a row a day from
  // today: day number, date, shift, a note on it, '', name, role.
  Command("GenerateStaffRotaView", [](Request& r, Db& db) {
    return Join(RotaEscapedRows(db.Query(R"(
      WITH RECURSIVE Day(n, d) AS (
        SELECT 1, date('now', 'localtime')
        UNION ALL SELECT n + 1, date(d, '+1 days') FROM Day WHERE n < 7 * MAX(1, CAST(?2 AS INTEGER)))
      SELECT Day.n,
             CASE strftime('%w', Day.d) WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday'
               WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday' ELSE 'Saturday' END
               || ' ' || strftime('%d/%m/%Y', Day.d),
             COALESCE((SELECT s.Shift FROM LiveShift s LEFT JOIN Absence a ON a.ShiftID = s.ShiftID
                       WHERE s.OnDate = Day.d AND (s.StaffID = me.StaffID AND a.AbsenceID IS NULL
                             OR a.CoverStaffID = me.StaffID AND a.CoverStatus = 2) LIMIT 1),
                      'Not Working'),
             COALESCE((SELECT 'Absent: ' || ar.Description FROM LiveShift s JOIN Absence a ON a.ShiftID = s.ShiftID
                       JOIN AbsenceReason ar ON ar.ReasonCode = a.ReasonCode
                       WHERE s.OnDate = Day.d AND s.StaffID = me.StaffID LIMIT 1),
                      (SELECT 'Covering for ' || w.Name FROM LiveShift s JOIN Absence a ON a.ShiftID = s.ShiftID
                       JOIN Staff w ON w.StaffID = s.StaffID
                       WHERE s.OnDate = Day.d AND a.CoverStaffID = me.StaffID AND a.CoverStatus = 2 LIMIT 1),
                      ''),
             '', me.Name, me.Role
      FROM Day JOIN Staff me ON me.StaffID = CAST(?1 AS INTEGER)
      ORDER BY Day.n)",
                                         {r.Param(1), r.Param(2)})),
                kDataSet);
  });

  // The absences on the rota, newest first: id, who, start and end, reason
  // and description.
  Portal("GetAbsences", [](Request&, Db& db) {
    return Join(RotaEscapedRows(db.Query(R"(
      SELECT a.AbsenceID, w.Name, strftime('%d/%m/%Y', s.OnDate), strftime('%d/%m/%Y', s.OnDate), ar.Description,
             a.Description
      FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID JOIN Staff w ON w.StaffID = s.StaffID
      JOIN AbsenceReason ar ON ar.ReasonCode = a.ReasonCode
      ORDER BY s.OnDate DESC, a.AbsenceID)")),
                kPipeRows);
  });

  Portal("GetHolidays", [](Request&, Db& db) {
    return Join(RotaEscapedRows(db.Query(R"(
      SELECT h.HolidayID, w.Name, strftime('%d/%m/%Y', h.StartDate), strftime('%d/%m/%Y', h.EndDate), h.Hours,
             h.HolidayYear
      FROM HolidayBooking h JOIN Staff w ON w.StaffID = h.StaffID
      ORDER BY h.StartDate DESC)")),
                kPipeRows);
  });

  // AT "A" an absence, "H" a holiday; AI its id. A record wholly in the past
  // stays.
  Portal("CancelAbsence2", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("AI");
    if (r.Field("AT") == "H") {
      if (db.Value("SELECT COUNT(*) FROM HolidayBooking WHERE HolidayID = CAST(?1 AS INTEGER) "
                   "AND EndDate < date('now', 'localtime')",
                   {id}) != "0")
        return "Historic Holiday";
      db.Exec("DELETE FROM HolidayBooking WHERE HolidayID = CAST(?1 AS INTEGER)", {id});
      return "Completed";
    }
    if (db.Value("SELECT COUNT(*) FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID "
                 "WHERE a.AbsenceID = CAST(?1 AS INTEGER) AND s.OnDate < date('now', 'localtime')",
                 {id}) != "0")
      return "Historic Absence";
    db.Exec("DELETE FROM Absence WHERE AbsenceID = CAST(?1 AS INTEGER)", {id});
    return "Completed";
  });
}

}  // namespace demo
