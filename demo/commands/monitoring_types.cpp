// The monitoring types as the administrators manage them: the lists by
// state, one type's record with its default schedule in words, and
// activating, deactivating and deleting a type; and the lookup lists that
// the home's forms offer as answers.
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {

namespace {

// The filter's state: 1 active, 0 deactivated, 2 draft.
std::string StateOfFilter(const std::string& filter) {
  // Filter and stored State number two of the states the other way round: filter "0" picks the
  // rows with State 2, and filter "2" those with State 0. Anything else, an empty parameter
  // included, lists the active types.
  if (filter == "0") return "2";
  if (filter == "2") return "0";
  return "1";
}

// A scalar subquery that leans on its surroundings: the outer query must call MonitoringType t. It
// counts residents, not schedules, so one with two open schedules for the same code counts once,
// and a schedule with an EndDate no longer counts. GetMonitoringAdminList shows the number and
// DeactivateMonitoring refuses unless it is 0.
constexpr const char* kAssigned = R"(
  (SELECT COUNT(DISTINCT i.ClientID) FROM MonitoringInstance i JOIN MonitoringSchedule s ON s.MCID = i.MCID
   WHERE i.Code = t.Code AND s.EndDate IS NULL))";

// The column name is pasted into the SQL as it stands, since a bound value cannot name a column;
// callers pass fixed names, never request text. A null column or an id with no staff row gives ''.
std::string StaffName(const char* column) {
  return std::string("COALESCE((SELECT Name FROM Staff WHERE StaffID = ") + column + "), '')";
}

}  // namespace

DEMO_AREA(monitoring_types) {
  // Param1 the filter: the types in that state, by name.
  Command("GetMonitoringAdminList", [](Request& r, Db& db) {
    std::string filter = r.Param(1);
    // The reply has five columns whatever the filter, but the last three change meaning. These are
    // the values for active types: the id of a custom type or 0, the number of residents
    // monitored, and nothing.
    std::string third = "CASE t.Kind WHEN 'custom' THEN t.TypeID ELSE 0 END", fourth = kAssigned, fifth = "''";
    if (filter == "0") {
      fourth = "COALESCE(strftime('%d/%m/%Y %H:%M', t.DeactivatedAt), '')";
      fifth = StaffName("t.DeactivatedBy");
    } else if (filter == "2") {
      // A custom design has the same number as its type, so TypeID finds its FormKind; a draft
      // with no design row shows 'Custom'.
      third = "COALESCE((SELECT m.FormKind FROM CustomMonitoring m WHERE m.CustMonitoringID = t.TypeID), 'Custom')";
      fourth = "COALESCE(strftime('%d/%m/%Y %H:%M', t.CreatedAt), '')";
      fifth = StaffName("t.CreatedBy");
    }
    // Only the fixed expressions chosen above are joined into the statement. The filter itself
    // reaches it as a bound value, after StateOfFilter has reduced it to one of three states.
    return db.Reply("SELECT t.TypeID, k.Name, " + third + ", " + fourth + ", " + fifth +
                        " FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code"
                        " WHERE t.State = CAST(?1 AS INTEGER) ORDER BY k.Name",
                    {StateOfFilter(filter)}, kDataSet);
  });

  // The home's own forms a new one may start from: every designed kind that
  // is not put away, by name.
  Command("GetCustomMonitoringList", [](Request&, Db& db) {
    // Drafts (0) and active types (1) are offered. The last condition leaves out a custom type
    // whose design row is absent, as there would be nothing to start from.
    return db.Reply(R"(
      SELECT t.TypeID, k.Name FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code
      WHERE t.Kind = 'custom' AND t.State IN (0, 1) AND t.TypeID IN (SELECT CustMonitoringID FROM CustomMonitoring)
      ORDER BY k.Name)",
                    {}, kDataSet);
  });

  // The lookup lists, by the text they show.
  Command("GetListStructures", [](Request&, Db& db) {
    return db.Reply("SELECT Structure, Text FROM LookupList ORDER BY Text", {}, kDataSet);
  });
  // Param1 a list: its values as the home orders them.
  Command("GetListValues", [](Request& r, Db& db) {
    // PKIndex settles the order of values that share an OrderNo.
    return db.Reply(
        "SELECT PKIndex, Value, OrderNo FROM LookupListValue WHERE Structure = ?1 ORDER BY OrderNo, PKIndex",
        {r.Param(1)}, kDataSet);
  });
  // PKIndex (0 a new value), Value (empty: the value goes), OrderNo,
  // Structure (a new name makes the list).
  Save("UpdateListValue", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("PKIndex"), value = r.Field("Value"), structure = r.Field("Structure");
    std::string order = r.Field("OrderNo");
    // This check comes before the kind of change is known, so even a removal must send an order
    // number. Only digits pass: "", "-1" and "2.5" are all refused.
    if (order.empty() || order.find_first_not_of("0123456789") != std::string::npos) return "FAILED: order number";
    if (id == "0") {
      if (value.empty() || structure.empty()) return "FAILED: nothing to add";
      // A new list takes its name as its shown text too. For a list that already exists, the
      // conflicting insert is skipped and its text stays as it was.
      db.Exec("INSERT OR IGNORE INTO LookupList (Structure, Text) VALUES (?1, ?1)", {structure});
      db.Exec("INSERT INTO LookupListValue (Structure, Value, OrderNo) VALUES (?1, ?2, CAST(?3 AS INTEGER))",
              {structure, value, order});
      return "Completed";
    }
    // CAST reads "12abc" as 12, so the GLOB test is needed to keep such an id from reaching value
    // 12.
    if (db.Value("SELECT COUNT(*) FROM LookupListValue WHERE PKIndex = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                 {id}) != "1")
      return "FAILED: no such value";
    // Only the value goes; its list stays in LookupList even when this was the last one.
    if (value.empty()) {
      db.Exec("DELETE FROM LookupListValue WHERE PKIndex = CAST(?1 AS INTEGER)", {id});
      return "Completed";
    }
    // Structure is not written here, so a value cannot be moved to another list.
    db.Exec("UPDATE LookupListValue SET Value = ?2, OrderNo = CAST(?3 AS INTEGER) WHERE PKIndex = CAST(?1 AS INTEGER)",
            {id, value, order});
    return "Completed";
  });

  // Param1 the type, Param2 the filter it was listed under: its record.
  Command("GetMonitoringRecord", [](Request& r, Db& db) {
    // The sign of FreqHours picks the wording: below zero the set times, above zero the hours, and
    // at zero FreqDays decides. FreqHours '0', FreqDays '7' and TargetShift 1 read "Every 7 days,
    // on the day shift."; FreqHours '0.5' with TargetShift 0 reads "Every 30 minutes, day and
    // night." The joins are inner, so a type without a row in CustomTypeTimes gives no record.
    return db.Reply(R"(
      SELECT t.TypeID, k.Name, t.FreqDays, t.FreqHours, '', t.PostponeDays, t.TargetShift,
             CASE WHEN CAST(t.FreqHours AS REAL) < 0 THEN 'At set times of day: ' || (
                    SELECT group_concat(w.StartTime || ' to ' || w.EndTime, ', ')
                    FROM (SELECT * FROM MonitoringTypeWindow x WHERE x.TypeID = t.TypeID ORDER BY x.Sort) w)
                  WHEN CAST(t.FreqHours AS REAL) > 0 THEN 'Every ' || CASE t.FreqHours
                    WHEN '0.25' THEN '15 minutes' WHEN '0.5' THEN '30 minutes' WHEN '0.75' THEN '45 minutes'
                    WHEN '1' THEN 'hour' ELSE t.FreqHours || ' hours' END
                  WHEN t.FreqDays = '9999' THEN 'Never due'
                  WHEN t.FreqDays = '1' THEN 'Every day'
                  ELSE 'Every ' || t.FreqDays || ' days' END
               || CASE t.TargetShift WHEN 1 THEN ', on the day shift.' WHEN 2 THEN ', on the night shift.'
                    ELSE ', day and night.' END,
             t.HoursThreshold, CASE t.State WHEN 1 THEN 1 ELSE 0 END,
             COALESCE(strftime('%d/%m/%Y %H:%M', t.DeactivatedAt), ''), )" +
                        StaffName("t.DeactivatedBy") + ", '', '', " + StaffName("t.CreatedBy") + R"(,
             COALESCE(strftime('%d/%m/%Y %H:%M', t.CreatedAt), ''), w.CustomTimes
      FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code JOIN CustomTypeTimes w ON w.TypeID = t.TypeID
      WHERE t.TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });

  // A type's default schedule: MonID, MonType (the list it was opened
  // from), DefaultFreqDays, DefaultSubFreqHours, CustomTimes ("08:00;10:00;"
  // pairs), PostponeDays, HoursThreshold, TargetShift.
  Save("MonitoringSaveFrequencyData", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("MonID");
    // The minus sign and the point are allowed because "-1" stands for set times and "0.25" for a
    // quarter of an hour.
    auto number = [](const std::string& text) {
      return !text.empty() && text.find_first_not_of("-.0123456789") == std::string::npos;
    };
    for (const char* key : {"DefaultFreqDays", "DefaultSubFreqHours", "PostponeDays", "HoursThreshold", "TargetShift"})
      if (!number(r.Field(key))) return std::string("ERROR: ") + key + " is no number";
    // An UPDATE that matches no row raises no error, so without this check an unknown id would be
    // answered with COMPLETED.
    if (db.Value("SELECT COUNT(*) FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                 {id}) != "1")
      return "ERROR: no such monitoring type";
    std::vector<std::string> pieces;
    std::string piece;
    // A piece counts only once its semicolon arrives: "08:00;10:00;" gives two pieces, while
    // "08:00;10:00" gives one and drops the rest.
    for (char c : r.Field("CustomTimes")) {
      if (c != ';') {
        piece += c;
        continue;
      }
      pieces.push_back(piece);
      piece.clear();
    }
    // Set times need at least one whole pair. With no windows, group_concat yields NULL, and
    // GetMonitoringRecord's whole schedule sentence would become NULL with it.
    if (r.Field("DefaultSubFreqHours") == "-1" && pieces.size() < 2) return "ERROR: no times given";
    db.Exec(R"(
      UPDATE MonitoringType SET FreqDays = ?2, FreqHours = ?3, PostponeDays = CAST(?4 AS INTEGER),
             HoursThreshold = CAST(?5 AS INTEGER), TargetShift = CAST(?6 AS INTEGER)
      WHERE TypeID = CAST(?1 AS INTEGER))",
            {id, r.Field("DefaultFreqDays"), r.Field("DefaultSubFreqHours"), r.Field("PostponeDays"),
             r.Field("HoursThreshold"), r.Field("TargetShift")});
    // The windows are replaced as a set, whatever the frequency, so a save with empty CustomTimes
    // clears them.
    db.Exec("DELETE FROM MonitoringTypeWindow WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    // Pieces 0 and 1 become window 1, pieces 2 and 3 window 2; an odd piece at the end is ignored.
    // The insert names no columns, so it depends on the table's column order.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
      db.Exec("INSERT INTO MonitoringTypeWindow VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4)",
              {id, static_cast<int>(i / 2 + 1), pieces[i], pieces[i + 1]});
    return "COMPLETED";
  });

  // MonID, StaffID: a deactivated type is used again, unless an active type
  // has its name.
  Save("ActivateMonitoring", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID")), id = r.Field("MonID");
    if (staff.empty()) return "ERROR: unknown member of staff";
    if (db.Value("SELECT State FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER)", {id}) != "2")
      return "ERROR: the type is not deactivated";
    // Names live in MonitoringKind, so both sides are reached through their codes. The type being
    // activated has State 2 at this point and cannot clash with itself.
    if (db.Value(R"(
          SELECT COUNT(*) FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code
          WHERE t.State = 1 AND k.Name = (SELECT k2.Name FROM MonitoringType t2 JOIN MonitoringKind k2 ON k2.Code = t2.Code
                                          WHERE t2.TypeID = CAST(?1 AS INTEGER)))",
                 {id}) != "0")
      return "NAME CLASH";
    // Only the state changes: DeactivatedBy and DeactivatedAt keep their values, and
    // GetMonitoringRecord goes on showing them.
    db.Exec("UPDATE MonitoringType SET State = 1 WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    return "COMPLETED";
  });

  // MonID, StaffID: an active type that no resident is monitored for.
  Save("DeactivateMonitoring", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID")), id = r.Field("MonID");
    if (staff.empty()) return "ERROR: unknown member of staff";
    // The State condition gives two different answers: no row, read as empty, when the type is not
    // active, and "0" when it is active with nobody monitored. Empty must therefore be tested
    // first.
    std::string assigned = db.Value(std::string("SELECT ") + kAssigned +
                                        " FROM MonitoringType t WHERE t.TypeID = CAST(?1 AS INTEGER) AND t.State = 1",
                                    {id});
    if (assigned.empty()) return "ERROR: the type is not active";
    if (assigned != "0") return "ERROR: residents are still monitored for this type";
    db.Exec(R"(
      UPDATE MonitoringType SET State = 2, DeactivatedBy = CAST(?2 AS INTEGER),
             DeactivatedAt = datetime('now', 'localtime')
      WHERE TypeID = CAST(?1 AS INTEGER))",
            {id, staff});
    return "COMPLETED";
  });

  // MonitoringID, StaffID: a draft custom type goes, with its design.
  Save("DeleteMonitoringRecord", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID")), id = r.Field("MonitoringID");
    if (staff.empty()) return "ERROR: unknown member of staff";
    // The code is read now because the row holding it is deleted before the MonitoringKind row
    // that needs it.
    std::string code = db.Value(
        "SELECT Code FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER) AND State = 0 AND Kind = 'custom'", {id});
    if (code.empty()) return "ERROR: only a draft can be deleted";
    // The design is removed from the bottom up: responses, questions, then sections. Each step
    // finds its rows through the level above, so deleting sections first would leave their
    // questions and responses behind.
    db.Exec(R"(
      DELETE FROM CustomResponse WHERE QuestionID IN (
        SELECT q.QuestionID FROM CustomQuestion q JOIN CustomSection s ON s.SectionID = q.SectionID
        WHERE s.CustMonitoringID = CAST(?1 AS INTEGER)))",
            {id});
    db.Exec(R"(
      DELETE FROM CustomQuestion WHERE SectionID IN (
        SELECT SectionID FROM CustomSection WHERE CustMonitoringID = CAST(?1 AS INTEGER)))",
            {id});
    for (const char* table : {"CustomSection", "CustomBand", "CustomMonitoring"})
      db.Exec(std::string("DELETE FROM ") + table + " WHERE CustMonitoringID = CAST(?1 AS INTEGER)", {id});
    db.Exec("DELETE FROM MonitoringTypeWindow WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    db.Exec("DELETE FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    // The kind stays if any monitoring instance still carries its code.
    db.Exec("DELETE FROM MonitoringKind WHERE Code = ?1 AND Code NOT IN (SELECT Code FROM MonitoringInstance)", {code});
    return "COMPLETED";
  });
}

}  // namespace demo
