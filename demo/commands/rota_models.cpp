// The rota models on the manager portal: the staff a model row can be given,
// the shifts and their indicators, and the changes of a model week (a new
// row, a cell's shift, a week copied over others).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "demo/commands.h"

namespace demo {
namespace {

std::string Rows2(Db& db, std::string_view sql, Args params = {}) {
  Rows rows = db.Query(sql, params);
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return Join(rows, kPipeRows);
}

// The hours of a shift from the time range in its text ("Early 07:00 -
// 14:30", "21:00 - 07:30N"); a range that ends at or before its start runs
// past midnight. A text without a range counts nothing.
double ShiftHours(const std::string& shift) {
  static const std::regex range(R"((\d\d):(\d\d) - (\d\d):(\d\d))");
  std::smatch m;
  if (!std::regex_search(shift, m, range)) return 0;
  int from = std::stoi(m[1]) * 60 + std::stoi(m[2]), to = std::stoi(m[3]) * 60 + std::stoi(m[4]);
  if (to <= from) to += 24 * 60;
  return (to - from) / 60.0;
}

std::string Fixed(double n, const char* format = "%.2f") {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::string Pounds(double n) { return (n < 0 ? "-£" : "£") + Fixed(n < 0 ? -n : n); }

}  // namespace

DEMO_AREA(rota_models) {
  Portal("GetRotaModelGroups",
         [](Request&, Db& db) { return Rows2(db, "SELECT GroupID, GroupName FROM RotaGroup ORDER BY Position"); });

  // The headings of the seven day columns, Monday first.
  Portal("GetRotaWeekDays", [](Request&, Db&) {
    Rows days;
    for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
      days.push_back({d});
    return Join(days, kPipeRows);
  });

  // nm the model, rn the week, ag the rota group: a row a member, in rota
  // order, with the day shifts and the figures of hours and pay (this week,
  // the model's four weeks on average, the contract and the difference;
  // pay this week, on average, a month and a year), then the group's
  // read-only count of staff on each day.
  Portal("GetRotaModel", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
      SELECT m.StaffID, s.Name, m.D1, m.D2, m.D3, m.D4, m.D5, m.D6, m.D7,
             COALESCE(sr.ContractedHours, 0), COALESCE(sr.HourlyRate, 0), m.pkIndex
      FROM RotaModelRow m JOIN Staff s ON s.StaffID = m.StaffID
      LEFT JOIN StaffRecord sr ON sr.StaffID = m.StaffID
      WHERE m.ModelName = ?1 AND m.Week = CAST(?2 AS INTEGER) AND m.GroupID = CAST(?3 AS INTEGER)
      ORDER BY COALESCE(sr.RotaOrder, 99), s.Name, m.pkIndex)",
                         {r.Field("nm"), r.Field("rn"), r.Field("ag")});
    // Each member's hours over the whole model, whatever the week or group.
    std::map<std::string, double> modelHours;
    for (const auto& m :
         db.Query("SELECT StaffID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow WHERE ModelName = ?1", {r.Field("nm")}))
      for (size_t d = 1; d <= 7; ++d) modelHours[m[0]] += ShiftHours(m[d]);
    Rows reply;
    int onDay[7] = {};
    double groupHours = 0, groupAverage = 0, groupContract = 0, groupPay = 0, groupAveragePay = 0;
    for (const auto& m : rows) {
      double hours = 0;
      for (size_t d = 0; d < 7; ++d) {
        hours += ShiftHours(m[2 + d]);
        if (!m[2 + d].empty()) ++onDay[d];
      }
      double average = modelHours[m[0]] / 4, contract = std::atof(m[9].c_str()), rate = std::atof(m[10].c_str());
      groupHours += hours;
      groupAverage += average;
      groupContract += contract;
      groupPay += hours * rate;
      groupAveragePay += average * rate;
      reply.push_back({m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], Fixed(hours), Fixed(average),
                       Fixed(contract), Fixed(average - contract), Pounds(hours * rate), Pounds(average * rate),
                       Pounds(average * rate * 52 / 12), Pounds(average * rate * 52), m[11]});
    }
    if (!rows.empty()) {
      Row total = {"-1", "Staff on Shift"};
      for (int n : onDay) total.push_back(std::to_string(n) + " on");
      for (const std::string& figure :
           {Fixed(groupHours), Fixed(groupAverage), Fixed(groupContract), Fixed(groupAverage - groupContract),
            Pounds(groupPay), Pounds(groupAveragePay), Pounds(groupAveragePay * 52 / 12), Pounds(groupAveragePay * 52)})
        total.push_back(figure);
      total.push_back("0");
      reply.push_back(std::move(total));
    }
    for (auto& row : reply)
      for (auto& field : row) field = EscapedText(field);
    return Join(reply, kPipeRows);
  });

  // SI the member: id, rota display number, hourly rate, rota notes and the
  // three telephone numbers.
  Portal("GetStaffRotaDetails", [](Request& r, Db& db) {
    return Rows2(db, R"(
      SELECT s.StaffID, COALESCE(sr.RotaOrder, ''), printf('£%.2f', COALESCE(sr.HourlyRate, 0)),
             COALESCE(sr.RotaNotes, ''), COALESCE(sr.Tel1, ''), COALESCE(sr.Tel2, ''), COALESCE(sr.Tel3, '')
      FROM Staff s LEFT JOIN StaffRecord sr ON sr.StaffID = s.StaffID
      WHERE s.StaffID = CAST(?1 AS INTEGER))",
                 {r.Field("SI")});
  });

  // RI the row, CI the member's rota display number, Sh another member for
  // the row or 0 to keep the one it has.
  Portal("UpdateRotaModelRow", [](Request& r, Db& db) -> std::string {
    std::string row = r.Field("RI"), number = r.Field("CI"), staff = r.Field("Sh");
    if (db.Value("SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)", {row}) == "0")
      return "No Row";
    if (staff != "0") {
      if (db.Value("SELECT COUNT(*) FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff}) == "0") return "No Staff";
      db.Exec("UPDATE RotaModelRow SET StaffID = CAST(?2 AS INTEGER) WHERE pkIndex = CAST(?1 AS INTEGER)",
              {row, staff});
    }
    if (!number.empty())
      db.Exec(R"(UPDATE StaffRecord SET RotaOrder = CAST(?2 AS INTEGER)
                 WHERE StaffID = (SELECT StaffID FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)))",
              {row, number});
    return "Completed";
  });

  // RI the row: a second row of the same member and shifts in the same week.
  Portal("DuplicateRotaModelRow", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)", {r.Field("RI")}) == "0")
      return "No Row";
    db.Exec(R"(
      INSERT INTO RotaModelRow (ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7)
      SELECT ModelName, Week, GroupID, StaffID, AllocID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow
      WHERE pkIndex = CAST(?1 AS INTEGER))",
            {r.Field("RI")});
    return "Completed";
  });

  Portal("RemoveRotaModelRow", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)", {r.Field("RI")}) == "0")
      return "No Row";
    db.Exec("DELETE FROM RotaModelRow WHERE pkIndex = CAST(?1 AS INTEGER)", {r.Field("RI")});
    return "Completed";
  });

  // nm the model, rn the week, ag the day from 0 (Monday): who works that
  // day of the model and their shift.
  Portal("GetRotaModelDayAnalysis", [](Request& r, Db& db) {
    int day = std::atoi(r.Field("ag").c_str());
    if (day < 0 || day > 6) return std::string();
    std::string column = "D" + std::to_string(day + 1);
    return Rows2(db,
                 "SELECT g.GroupName, s.Name, m." + column +
                     " FROM RotaModelRow m JOIN Staff s ON s.StaffID = m.StaffID JOIN RotaGroup g ON g.GroupID = "
                     "m.GroupID WHERE m.ModelName = ?1 AND m.Week = CAST(?2 AS INTEGER) AND m." +
                     column + " <> '' ORDER BY g.Position, s.Name",
                 {r.Field("nm"), r.Field("rn")});
  });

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
