// Booking holidays: the staff an administrator may book for, the first
// step (the booking method and its hours), the check against the company's
// rules and the booking itself. The rules: dates that exist, not in the
// past, the end not before the start; no overlap with a booked holiday;
// within the holiday year's entitlement. A booking that breaks a rule is
// only requested, unless a manager forces it through.
#include <cmath>

#include "demo/commands.h"

namespace demo {
namespace {

// dd/mm/yyyy as ISO text, "" when it is no date.
std::string IsoDate(Db& db, const std::string& ddmmyyyy) {
  if (ddmmyyyy.size() != 10 || ddmmyyyy[2] != '/' || ddmmyyyy[5] != '/') return "";
  std::string iso = ddmmyyyy.substr(6, 4) + "-" + ddmmyyyy.substr(3, 2) + "-" + ddmmyyyy.substr(0, 2);
  // SQLite turns 31 February into 3 March; a day that does not exist is no date.
  return db.Value("SELECT CASE WHEN date(?1) = ?1 THEN ?1 ELSE '' END", {iso});
}

// The hours the rota plans for the member between two days: 7.5 a shift.
double PlannedHours(Db& db, const std::string& staff, const std::string& from, const std::string& to) {
  std::string shifts =
      db.Value("SELECT COUNT(*) FROM LiveShift WHERE StaffID = CAST(?1 AS INTEGER) AND OnDate BETWEEN ?2 AND ?3",
               {staff, from, to});
  return 7.5 * std::stod(shifts.empty() ? "0" : shifts);
}

// A week's contract spread over the days of the holiday.
double ContractHours(Db& db, const std::string& staff, const std::string& from, const std::string& to) {
  std::string week = db.Value("SELECT ContractHours FROM HolidayMethod WHERE StaffID = CAST(?1 AS INTEGER)", {staff});
  std::string days = db.Value("SELECT julianday(?2) - julianday(?1) + 1", {from, to});
  return (week.empty() ? 37.5 : std::stod(week)) / 7 * std::stod(days);
}

std::string HolidayNumber(double n) {
  std::string text = std::to_string(std::round(n * 10) / 10);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// What stands against a booking, one line each; "ALL OK" when nothing does.
std::string Issues(Db& db, const std::string& staff, const std::string& from, const std::string& to, double hours) {
  std::string issues;
  for (const auto& clash : db.Query(R"(
        SELECT strftime('%d/%m/%Y', StartDate), strftime('%d/%m/%Y', EndDate) FROM HolidayBooking
        WHERE StaffID = CAST(?1 AS INTEGER) AND StartDate <= ?3 AND EndDate >= ?2)",
                                    {staff, from, to}))
    issues += "You already have a holiday booked from " + clash[0] + " to " + clash[1] + ".\n";
  std::string left = db.Value(R"(
      SELECT e.Hours - COALESCE((SELECT SUM(h.Hours) FROM HolidayBooking h
                                 WHERE h.StaffID = e.StaffID AND h.HolidayYear = e.HolidayYear), 0)
      FROM HolidayEntitlement e WHERE e.StaffID = CAST(?1 AS INTEGER) AND e.HolidayYear = '2026/27')",
                              {staff});
  if (!left.empty() && hours > std::stod(left))
    issues += "This holiday needs " + HolidayNumber(hours) + " hours and only " + HolidayNumber(std::stod(left)) +
              " hours of your entitlement are left.\n";
  return issues.empty() ? "ALL OK" : issues;
}

// The portal's refusals of two days dd/mm/yyyy, or "" when they may be asked for.
std::string PortalRefusal(Db& db, const std::string& start, const std::string& end) {
  std::string from = IsoDate(db, start), to = IsoDate(db, end);
  if (from.empty() || to.empty() || to < from) return "Dates Not Correct";
  if (from < db.Value("SELECT date('now', 'localtime')")) return "Dates Too Early";
  if (to > db.Value("SELECT date('now', 'localtime', '+2 years')")) return "Dates Too Late";
  // The holiday year runs from April.
  auto year = [&](const std::string& iso) { return db.Value("SELECT strftime('%Y', ?1, '-3 months')", {iso}); };
  if (year(from) != year(to)) return "Wrong Holiday Year";
  return "";
}

void RecordRequest(Db& db, const std::string& staff, const std::string& from, const std::string& to, double hours,
                   const std::string& bookingStaff) {
  db.Exec(R"(
    INSERT INTO HolidayRequest (StaffID, StartDate, EndDate, Hours, BookingStaff, RequestedAt)
    VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, CAST(?5 AS INTEGER), datetime('now', 'localtime')))",
          {staff, from, to, hours, bookingStaff});
}

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

}  // namespace

DEMO_AREA(holidays) {
  // Everyone whose holidays are booked here: id, then name and role.
  Command("GetPrimaryStaffListWithRole", [](Request&, Db& db) {
    return db.Reply("SELECT StaffID, Name || ' (' || Role || ')' FROM Staff ORDER BY Name", {}, kDataSet);
  });

  // Param1 the member, Param2 and Param3 the first and last day: the
  // method's word with the planned and the contract hours, or "Failed"
  // and the reason.
  Command("Holiday_BookingStep1", [](Request& r, Db& db) -> std::string {
    std::string from = IsoDate(db, r.Param(2)), to = IsoDate(db, r.Param(3));
    if (from.empty() || to.empty()) return "Failed;The dates you have entered are not valid dates.";
    if (to < from) return "Failed;The end of your holiday is before its start.";
    if (from < db.Value("SELECT date('now', 'localtime')")) return "Failed;You cannot book a holiday in the past.";
    std::string method =
        db.Value("SELECT BookingMethod FROM HolidayMethod WHERE StaffID = CAST(?1 AS INTEGER)", {r.Param(1)});
    if (method.empty()) return "Failed;There is no holiday booking method set up for this member of staff.";
    return "Completed;" + method + ";" + HolidayNumber(PlannedHours(db, r.Param(1), from, to)) + ";" +
           HolidayNumber(ContractHours(db, r.Param(1), from, to));
  });

  // Param1 the member, Param2 and Param3 the days, Param4 the hours.
  Command("CheckHoliday2", [](Request& r, Db& db) -> std::string {
    std::string from = IsoDate(db, r.Param(2)), to = IsoDate(db, r.Param(3));
    if (from.empty() || to.empty()) return "The dates you have entered are not valid dates.";
    double hours = std::atof(r.Param(4).c_str());
    return EscapedText(Issues(db, r.Param(1), from, to, hours));
  });

  // StaffID, HolsStart, HolsEnd, Hours, BookingStaff, MasterOverride.
  Save("ProcessHoliday", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Field("StaffID");
    std::string from = IsoDate(db, r.Field("HolsStart")), to = IsoDate(db, r.Field("HolsEnd"));
    if (from.empty() || to.empty() || staff.empty()) return "Failed";
    double hours = std::atof(r.Field("Hours").c_str());
    bool fine = Issues(db, staff, from, to, hours) == "ALL OK";
    if (fine || r.Field("MasterOverride") == "1") {
      db.Exec(R"(
        INSERT INTO HolidayBooking (StaffID, StartDate, EndDate, Hours, HolidayYear)
        VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, '2026/27'))",
              {staff, from, to, hours});
      return "Holiday Booked";
    }
    RecordRequest(db, staff, from, to, hours, r.Field("BookingStaff"));
    return "Holiday Requested";
  });

  // The manager portal's holiday request. A=0: every member still here, id
  // and name (with their role).
  Portal("GetActiveStaffListWithRole", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query("SELECT StaffID, Name || ' (' || Role || ')' FROM Staff ORDER BY Name")),
                kPipeRows);
  });

  // S the member, St and Et the days: a refusal marker; the booking or a
  // request made at once; or the issues in the home's words.
  Portal("CheckHoliday", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Field("S"), marker = PortalRefusal(db, r.Field("St"), r.Field("Et"));
    if (!marker.empty()) return marker;
    std::string from = IsoDate(db, r.Field("St")), to = IsoDate(db, r.Field("Et"));
    double hours = PlannedHours(db, staff, from, to);
    if (hours == 0) return "No Hours";
    std::string issues = Issues(db, staff, from, to, hours);
    if (issues != "ALL OK") return "Your holiday cannot be booked straight away:\n" + issues;
    std::string method =
        db.Value("SELECT BookingMethod FROM HolidayMethod WHERE StaffID = CAST(?1 AS INTEGER)", {staff});
    if (method == "PlannedWork" || method == "HistoricWork" || method == "PerContractedHours") {
      db.Exec(R"(
        INSERT INTO HolidayBooking (StaffID, StartDate, EndDate, Hours, HolidayYear)
        VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, '2026/27'))",
              {staff, from, to, hours});
      return "Holiday has been booked";
    }
    RecordRequest(db, staff, from, to, hours, r.Field("S"));
    return "Holiday request sent";
  });

  // The same fields: the dates sent to a manager as they stand.
  Portal("RecordHolidayRequest", [](Request& r, Db& db) -> std::string {
    std::string marker = PortalRefusal(db, r.Field("St"), r.Field("Et"));
    if (!marker.empty()) return marker;
    std::string from = IsoDate(db, r.Field("St")), to = IsoDate(db, r.Field("Et"));
    RecordRequest(db, r.Field("S"), from, to, PlannedHours(db, r.Field("S"), from, to), r.Field("S"));
    return "COMPLETED";
  });
}

}  // namespace demo
