// Absences on the manager portal: the reasons an absence may have, an
// absence recorded from one day to another (each of the member's shifts in
// those days becomes an absent shift needing cover), one absent shift's
// detail, its cover set, and an absence cancelled with those that belong
// to it (for a booked holiday, the whole holiday).
#include "demo/commands.h"

namespace demo {
namespace {

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

// dd/mm/yyyy as ISO text, "" when it is no date that exists.
std::string IsoDate(Db& db, const std::string& ddmmyyyy) {
  if (ddmmyyyy.size() != 10 || ddmmyyyy[2] != '/' || ddmmyyyy[5] != '/') return "";
  std::string iso = ddmmyyyy.substr(6, 4) + "-" + ddmmyyyy.substr(3, 2) + "-" + ddmmyyyy.substr(0, 2);
  // SQLite takes 31 February for 3 March; such a day is no date.
  return db.Value("SELECT CASE WHEN date(?1) = ?1 THEN ?1 ELSE '' END", {iso});
}

// The booked holiday that an absent shift falls in: its id, or "".
std::string HolidayOf(Db& db, const std::string& absence) {
  return db.Value(R"(
    SELECT h.HolidayID FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
    JOIN HolidayBooking h ON h.StaffID = s.StaffID AND s.OnDate BETWEEN h.StartDate AND h.EndDate
    WHERE a.AbsenceID = CAST(?1 AS INTEGER) AND a.ReasonCode = 'HOL' LIMIT 1)",
                  {absence});
}

}  // namespace

DEMO_AREA(absences) {
  // The reasons, in the order the office lists them: code, description.
  Portal("GetAbsenceReasons", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query("SELECT ReasonCode, Description FROM AbsenceReason ORDER BY Position")),
                kPipeRows);
  });

  // S the member, R the reason, St and Et the first and last day, D what
  // was said, Dn 1 when a doctor's note came.
  Portal("ProcessAbsence", [](Request& r, Db& db) -> std::string {
    std::string from = IsoDate(db, r.Field("St")), to = IsoDate(db, r.Field("Et"));
    if (from.empty() || to.empty() || to < from) return "Dates Not Correct";
    std::string staff = r.Field("S"), reason = r.Field("R");
    if (db.Value("SELECT COUNT(*) FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff}) == "0" ||
        db.Value("SELECT COUNT(*) FROM AbsenceReason WHERE ReasonCode = ?1", {reason}) == "0")
      return "Absence Not Recorded";
    db.Exec(R"(
      INSERT INTO AbsenceRecord (StaffID, ReasonCode, StartDate, EndDate, Description, DoctorsNote, RecordedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, CASE WHEN ?6 = '1' THEN 1 ELSE 0 END,
              datetime('now', 'localtime')))",
            {staff, reason, from, to, r.Field("D"), r.Field("Dn")});
    std::string record = std::to_string(db.LastId());
    db.Exec(R"(
      INSERT INTO Absence (ShiftID, ReasonCode, CoverStatus, Unconfirmed, CoverStaffID, Description, DoctorsNote,
                           RecordID)
      SELECT s.ShiftID, r.ReasonCode, 1, 0, NULL, r.Description, r.DoctorsNote, r.RecordID
      FROM AbsenceRecord r JOIN LiveShift s ON s.StaffID = r.StaffID AND s.OnDate BETWEEN r.StartDate AND r.EndDate
      WHERE r.RecordID = CAST(?1 AS INTEGER) AND NOT EXISTS (SELECT 1 FROM Absence a WHERE a.ShiftID = s.ShiftID))",
            {record});
    return "Absence Recorded";
  });

  // One absent shift: who, role, day, rota week, the shift the cover works,
  // its hours, the reason, what belongs with it ("Holiday ..." for a booked
  // holiday), the cover's name and id, the cover's rota group and the two
  // flags.
  Portal("GetAbsenceDetail", [](Request& r, Db& db) {
    std::string absence = r.Field("AbsenceID");
    std::string holiday = HolidayOf(db, absence);
    return Join(EscapedRows(db.Query(R"(
      SELECT w.Name, w.Role, strftime('%d/%m/%Y', s.OnDate), s.RotaWeek, COALESCE(NULLIF(a.CoverShift, ''), s.Shift),
             '7.5', ar.Description,
             CASE WHEN ?2 <> '' THEN
               (SELECT 'Holiday from ' || strftime('%d/%m/%Y', h.StartDate) || ' to ' || strftime('%d/%m/%Y', h.EndDate)
                       || ' (' || h.Hours || ' hours)'
                FROM HolidayBooking h WHERE h.HolidayID = CAST(?2 AS INTEGER))
             ELSE
               (SELECT ar.Description || ' from ' || strftime('%d/%m/%Y', rec.StartDate) || ' to '
                       || strftime('%d/%m/%Y', rec.EndDate) || ': '
                       || (SELECT COUNT(*) FROM Absence o WHERE o.RecordID = rec.RecordID) || ' absent shift(s)'
                FROM AbsenceRecord rec WHERE rec.RecordID = a.RecordID)
             END,
             COALESCE(c.Name, ''), COALESCE(a.CoverStaffID, 0), COALESCE(cg.GroupName, g.GroupName), a.NotRequired,
             a.Unconfirmed
      FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID JOIN Staff w ON w.StaffID = s.StaffID
      JOIN AbsenceReason ar ON ar.ReasonCode = a.ReasonCode JOIN RotaGroup g ON g.GroupID = s.GroupID
      LEFT JOIN RotaGroup cg ON cg.GroupID = a.CoverGroupID
      LEFT JOIN Staff c ON c.StaffID = a.CoverStaffID
      WHERE a.AbsenceID = CAST(?1 AS INTEGER))",
                                     {absence, holiday})),
                kPipeRows);
  });

  // AbsenceID, S the shift the cover works, C the cover (0 for nobody), NR
  // 1 when no cover is needed, UN 1 while the cover is unconfirmed, AG the
  // cover's rota group (0 leaves it as it was). A shift with a cover is
  // covered once confirmed; one without needs cover unless it needs none.
  Portal("UpdateCoverRecord", [](Request& r, Db& db) -> std::string {
    std::string absence = r.Field("AbsenceID");
    if (db.Value("SELECT COUNT(*) FROM Absence WHERE AbsenceID = CAST(?1 AS INTEGER)", {absence}) == "0")
      return "Absence Not Found";
    db.Exec(R"(
      UPDATE Absence SET
        CoverShift = NULLIF(?2, ''),
        CoverStaffID = NULLIF(CAST(?3 AS INTEGER), 0),
        NotRequired = CASE WHEN ?4 = '1' THEN 1 ELSE 0 END,
        Unconfirmed = CASE WHEN ?5 = '1' THEN 1 ELSE 0 END,
        CoverStatus = CASE WHEN CAST(?3 AS INTEGER) > 0 THEN CASE WHEN ?5 = '1' THEN 0 ELSE 2 END
                           WHEN ?4 = '1' THEN 2 ELSE 1 END,
        CoverGroupID = CASE WHEN CAST(?6 AS INTEGER) > 0 THEN CAST(?6 AS INTEGER) ELSE CoverGroupID END
      WHERE AbsenceID = CAST(?1 AS INTEGER))",
            {absence, r.Field("S"), r.Field("C"), r.Field("NR"), r.Field("UN"), r.Field("AG")});
    return "Cover Updated";
  });

  // AbsenceID and StaffID, who cancels it. Every absent shift of the same
  // record goes with it; for a booked holiday, the holiday and its shifts.
  Portal("CancelAbsence", [](Request& r, Db& db) -> std::string {
    std::string absence = r.Field("AbsenceID");
    std::string holiday = HolidayOf(db, absence);
    if (!holiday.empty()) {
      db.Exec(R"(
        DELETE FROM Absence WHERE ReasonCode = 'HOL' AND ShiftID IN (
          SELECT s.ShiftID FROM LiveShift s JOIN HolidayBooking h ON h.StaffID = s.StaffID
          WHERE h.HolidayID = CAST(?1 AS INTEGER) AND s.OnDate BETWEEN h.StartDate AND h.EndDate))",
              {holiday});
      db.Exec("DELETE FROM HolidayBooking WHERE HolidayID = CAST(?1 AS INTEGER)", {holiday});
      return "Absence Cancelled";
    }
    std::string record = db.Value("SELECT RecordID FROM Absence WHERE AbsenceID = CAST(?1 AS INTEGER)", {absence});
    if (record.empty()) {
      db.Exec("DELETE FROM Absence WHERE AbsenceID = CAST(?1 AS INTEGER)", {absence});
      return "Absence Cancelled";
    }
    db.Exec("DELETE FROM Absence WHERE RecordID = CAST(?1 AS INTEGER)", {record});
    db.Exec("DELETE FROM AbsenceRecord WHERE RecordID = CAST(?1 AS INTEGER)", {record});
    return "Absence Cancelled";
  });
}

}  // namespace demo
