// Monitoring schedules: a kind's default schedule, a resident's schedules,
// starting, changing and ending one, the kinds that can be added, the
// home's defaults for new residents, and the bulk stop and restart.
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"
#include "demo/line_chart.h"

namespace demo {
namespace {

// "08:00;14:00;" and "10:00;16:00;": the windows, in order.
std::vector<std::pair<std::string, std::string>> Windows(const std::string& starts, const std::string& ends) {
  // Cuts at each ';' and keeps a last piece that has no ';' after it, so "08:00;14:00" and
  // "08:00;14:00;" both give two pieces. An empty piece between two separators is kept: dropping
  // it would move later times to another position and pair a start with the wrong end.
  auto pieces = [](const std::string& text) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
      if (c == ';') {
        out.push_back(piece);
        piece.clear();
      } else {
        piece += c;
      }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
  };
  std::vector<std::string> s = pieces(starts), e = pieces(ends);
  std::vector<std::pair<std::string, std::string>> windows;
  // Pairs by position and stops at the shorter list: starts "08:00;14:00;" with ends "10:00;" give
  // the one window 08:00 to 10:00, and the start without an end is dropped. Times are passed on as
  // text, unchecked.
  for (size_t i = 0; i < s.size() && i < e.size(); ++i) windows.emplace_back(s[i], e[i]);
  return windows;
}

// A plain decimal: an optional leading '-', digits and at most one point, with at least one digit
// somewhere. So "2", "-1", ".5" and "5." pass, while "", "-", ".", "+3", "1e3" and " 4" do not. It
// only tests; the callers store the text as it was sent.
bool Number(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Replaces the windows of one owner, a schedule (MCID) or a home default (ListID), with those of
// the request. Table and key are spliced into the SQL because names cannot be bound as parameters,
// so callers must pass fixed literals, never request text.
void KeepWindows(Db& db, const char* table, const char* key, const std::string& id, Request& r) {
  // The old windows go even when the request has none, so a save without StartTimes or EndTimes
  // leaves the owner with no windows.
  db.Exec(std::string("DELETE FROM ") + table + " WHERE " + key + " = CAST(?1 AS INTEGER)", {id});
  // Sort counts from 1 in the order sent, and the window queries order by it.
  int sort = 0;
  for (const auto& [start, end] : Windows(r.Field("StartTimes"), r.Field("EndTimes")))
    db.Exec(std::string("INSERT INTO ") + table + " (" + key + ", Sort, StartTime, EndTime) VALUES (?1, ?2, ?3, ?4)",
            {id, ++sort, start, end});
}

}  // namespace

// Ids arrive as text, and CAST reads only the leading digits: "12abc" would become 12 and hit a
// real row. The test NOT GLOB '*[^0-9]*' beside the casts refuses text holding anything but
// digits. Empty text passes that test and casts to 0. A schedule counts as running while its
// EndDate is NULL.
DEMO_AREA(schedules) {
  // Param1 a type id: its name and default schedule, starting today.
  Command("GetMonDefaults", [](Request& r, Db& db) {
    // The column order matches GetMonDetails, with '' where that one has the health issue's title.
    // An unknown type id gives no row.
    return db.Reply(R"(
      SELECT k.Name, t.FreqDays, t.FreqHours, t.TargetShift, strftime('%d/%m/%Y', 'now', 'localtime'),
             t.StartReason, '', t.TypeID
      FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code
      WHERE t.TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetMonDefTimeFreq", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT StartTime, EndTime FROM MonitoringTypeWindow
      WHERE TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY Sort)",
                    {r.Param(1)}, kDataSet);
  });
  // Param1 an MCID: the instance's schedule, its reason and health issue.
  Command("GetMonDetails", [](Request& r, Db& db) {
    // The LEFT JOIN keeps a schedule that has no health issue, its title then ''. The type is
    // found through the kind's Code, as an instance holds no TypeID. Ended schedules are returned
    // too, since EndDate is not tested.
    return db.Reply(R"(
      SELECT k.Name, s.FreqDays, s.FreqHours, s.TargetShift, s.StartDate, s.StartReason, COALESCE(h.Title, ''),
             t.TypeID
      FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
        JOIN MonitoringKind k ON k.Code = i.Code JOIN MonitoringType t ON t.Code = i.Code
        LEFT JOIN HealthIssue h ON h.HealthIssueID = s.HealthIssueID
      WHERE s.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetMonTimeFreq", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT StartTime, EndTime FROM MonitoringScheduleWindow
      WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY Sort)",
                    {r.Param(1)}, kDataSet);
  });

  // Action 1 starts the type MCID for ClientID; 2 changes the instance MCID;
  // 3 ends it with EndReason.
  Save("ManageMonitoring", [](Request& r, Db& db) -> std::string {
    std::string action = r.Field("Action"), mcid = r.Field("MCID"),
                staff = StaffOfIndex(db, r.Field("StartStaffIndex"));
    // This stands before the action is looked at, so a change or an end also needs a known
    // StartStaffIndex and numeric FreqDays and FreqHours.
    if (staff.empty() || !Number(r.Field("FreqDays")) || !Number(r.Field("FreqHours"))) return "FAILED";
    std::string shift = r.Field("TargetShift");
    // A missing or unreadable shift does not refuse the save; it falls back to "1".
    if (!Number(shift)) shift = "1";
    std::string ongoing = r.Field("Ongoing") == "1" ? "1" : "0";
    std::string target = r.Field("TargetEndDate");
    if (action == "1") {
      // One query answers two questions: the type exists with State 1, and the resident exists
      // with Status 1 or 2. Either failing leaves the code empty.
      std::string code = db.Value(R"(
        SELECT t.Code FROM MonitoringType t WHERE t.TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
          AND t.State = 1 AND EXISTS (SELECT 1 FROM Resident c WHERE c.ClientID = CAST(?2 AS INTEGER) AND c.Status IN (1, 2)))",
                                  {r.Field("MonitoringTypeID"), r.Field("ClientID")});
      // The length is counted in bytes, so a reason of five plain letters is just enough.
      if (code.empty() || r.Field("StartReason").size() < 5) return "FAILED";
      // A resident has at most one running schedule of a kind. The kind's code is compared, not
      // the type id.
      std::string running = db.Value(R"(
        SELECT i.MCID FROM MonitoringInstance i JOIN MonitoringSchedule s ON s.MCID = i.MCID
        WHERE i.ClientID = CAST(?1 AS INTEGER) AND i.Code = ?2 AND s.EndDate IS NULL)",
                                     {r.Field("ClientID"), code});
      if (!running.empty()) return "FAILED: already monitored";
      // An instance stands for a resident and a kind, and outlives its schedule. Starting a kind
      // again after it ended finds the old MCID here and uses it again, so records kept under that
      // MCID stay with it.
      std::string id = db.Value(R"(
        SELECT MCID FROM MonitoringInstance WHERE ClientID = CAST(?1 AS INTEGER) AND Code = ?2)",
                                {r.Field("ClientID"), code});
      if (id.empty()) {
        db.Exec("INSERT INTO MonitoringInstance (ClientID, Code) VALUES (CAST(?1 AS INTEGER), ?2)",
                {r.Field("ClientID"), code});
        // Must follow the INSERT directly: another insert on the connection in between would
        // change the id this returns.
        id = db.Value("SELECT last_insert_rowid()");
      }
      // Where a row with the same unique key exists, REPLACE deletes it first, so columns not
      // named here, such as the end date and end reason, return to their defaults instead of
      // keeping the ended run's values. A health issue that is empty or no number casts to 0 and
      // is stored as NULL.
      db.Exec(R"(
        INSERT OR REPLACE INTO MonitoringSchedule (MCID, FreqDays, FreqHours, TargetShift, StartDate, StartReason,
          HealthIssueID, Ongoing, TargetDays, StartedBy)
        VALUES (?1, ?2, ?3, ?4, strftime('%d/%m/%Y', 'now', 'localtime'), ?5, NULLIF(CAST(?6 AS INTEGER), 0), ?7,
                NULLIF(?8, ''), ?9))",
              {id, r.Field("FreqDays"), r.Field("FreqHours"), shift, r.Field("StartReason"), r.Field("HealthIssueID"),
               ongoing, target, staff});
      KeepWindows(db, "MonitoringScheduleWindow", "MCID", id, r);
      return "Completed";
    }
    // Actions other than 1 work on a running schedule only, so one that has ended cannot be
    // changed or ended a second time.
    bool running = !db.Value(R"(
      SELECT MCID FROM MonitoringSchedule WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
        AND EndDate IS NULL)",
                             {mcid})
                        .empty();
    if (!running) return "FAILED";
    if (action == "2") {
      // The start date, start reason, health issue and starter are left as they were; only the
      // plan itself changes.
      db.Exec(R"(
        UPDATE MonitoringSchedule SET FreqDays = ?2, FreqHours = ?3, TargetShift = ?4, Ongoing = ?5,
          TargetDays = NULLIF(?6, '') WHERE MCID = CAST(?1 AS INTEGER))",
              {mcid, r.Field("FreqDays"), r.Field("FreqHours"), shift, ongoing, target});
      KeepWindows(db, "MonitoringScheduleWindow", "MCID", mcid, r);
      return "Completed";
    }
    if (action == "3" && r.Field("EndReason").size() >= 5) {
      // Ending fills in the end columns and keeps the row and its windows, so GetMonDetails and
      // GetMonTimeFreq still answer for this MCID.
      db.Exec(R"(
        UPDATE MonitoringSchedule SET EndDate = strftime('%d/%m/%Y', 'now', 'localtime'), EndReason = ?2,
          EndedBy = ?3, Ongoing = 0 WHERE MCID = CAST(?1 AS INTEGER))",
              {mcid, r.Field("EndReason"), StaffOfIndex(db, r.Field("EndStaffID"))});
      return "Completed";
    }
    // Reached by an unknown action, and by action 3 with an EndReason under five bytes.
    return "FAILED";
  });

  // Param1 "RLE": the residents whose monitoring can be kept.
  Command("GetMonResidents", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT ClientID, Forename || ' ' || Surname FROM Resident WHERE Status IN (1, 2) ORDER BY Surname, Forename)",
                    {}, kPipeRows);
  });

  // Param1 a client id: the kinds that are not running for the resident.
  Command("AddMonitoringListClient", [](Request& r, Db& db) {
    // The test for '' is needed here because the list is built on NOT EXISTS: an empty id would
    // cast to 0, match no running schedule and so list every active kind. A kind whose schedule
    // has ended is offered again.
    return db.Reply(R"(
      SELECT t.TypeID, k.Name FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code
      WHERE t.State = 1 AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> '' AND NOT EXISTS (
        SELECT 1 FROM MonitoringInstance i JOIN MonitoringSchedule s ON s.MCID = i.MCID
        WHERE i.ClientID = CAST(?1 AS INTEGER) AND i.Code = t.Code AND s.EndDate IS NULL)
      ORDER BY k.Name)",
                    {r.Param(1)}, kDataSet);
  });
  // The kinds that are no default of the home yet.
  Command("AddMonitoringListDef", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT t.TypeID, k.Name FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code
      WHERE t.State = 1 AND t.TypeID NOT IN (SELECT TypeID FROM SiteDefaultArea) ORDER BY k.Name)",
                    {}, kDataSet);
  });

  // ClientID, Reason, StaffIndex: every running monitoring of the resident
  // ends, marked as stopped in bulk; the restart starts the marked ones again.
  Save("BulkStopMonitoring", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    // Refuses reasons of five bytes or fewer, so six are needed here, one more than
    // ManageMonitoring asks for.
    if (staff.empty() || r.Field("Reason").size() <= 5) return "No reason or member of staff given.";
    // Clears the marks of earlier bulk stops, so that a restart brings back only what this stop
    // ended. It must run before the next update, or it would wipe the marks just set.
    db.Exec(R"(
      UPDATE MonitoringSchedule SET StoppedInBulk = 0
      WHERE MCID IN (SELECT MCID FROM MonitoringInstance WHERE ClientID = CAST(?1 AS INTEGER)))",
            {r.Field("ClientID")});
    // Only running schedules are touched, so one ended earlier keeps its own end date and reason
    // and is not marked. Ongoing is left alone, unlike in action 3, so a restart finds it as it
    // was.
    int stopped = db.Exec(R"(
      UPDATE MonitoringSchedule SET EndDate = strftime('%d/%m/%Y', 'now', 'localtime'), EndReason = ?2,
        EndedBy = ?3, StoppedInBulk = 1
      WHERE EndDate IS NULL AND MCID IN (SELECT MCID FROM MonitoringInstance WHERE ClientID = CAST(?1 AS INTEGER)
        AND ?1 NOT GLOB '*[^0-9]*'))",
                          {r.Field("ClientID"), r.Field("Reason"), staff});
    return stopped > 0 ? "Completed" : "There is no monitoring running for this resident.";
  });
  Save("BulkStartMonitoring", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (staff.empty() || r.Field("Reason").size() <= 5) return "No reason or member of staff given.";
    // Reopens the same rows: frequency, shift, target and windows carry on unchanged, while the
    // start becomes today with the new reason and staff member. Clearing the mark means a second
    // restart finds nothing to do.
    int started = db.Exec(R"(
      UPDATE MonitoringSchedule SET EndDate = NULL, EndReason = '', EndedBy = NULL, StoppedInBulk = 0,
        StartDate = strftime('%d/%m/%Y', 'now', 'localtime'), StartReason = ?2, StartedBy = ?3
      WHERE StoppedInBulk = 1 AND MCID IN (SELECT MCID FROM MonitoringInstance WHERE ClientID = CAST(?1 AS INTEGER)
        AND ?1 NOT GLOB '*[^0-9]*'))",
                          {r.Field("ClientID"), r.Field("Reason"), staff});
    return started > 0 ? "Completed" : "There is no stopped monitoring to restart for this resident.";
  });
  // The home's defaults for new residents: list id and what it is.
  Command("GetDefManageMonitoring", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT a.ListID, k.Name FROM SiteDefaultArea a JOIN MonitoringType t ON t.TypeID = a.TypeID
        JOIN MonitoringKind k ON k.Code = t.Code ORDER BY k.Name)",
                    {}, kDataSet);
  });
  // Param1 a list id: the default's schedule in the layout of GetMonDefaults.
  Command("GetMonDefDetails", [](Request& r, Db& db) {
    // The start date is '' because a default has no day of its own. The last column is the type
    // id, not the list id asked for, as ManageMonitoringDefault names a default by its type.
    return db.Reply(R"(
      SELECT k.Name, a.FreqDays, a.FreqHours, a.TargetShift, '', a.StartReason, '', a.TypeID
      FROM SiteDefaultArea a JOIN MonitoringType t ON t.TypeID = a.TypeID JOIN MonitoringKind k ON k.Code = t.Code
      WHERE a.ListID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetMonDef2TimeFreq", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT StartTime, EndTime FROM SiteDefaultWindow
      WHERE ListID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY Sort)",
                    {r.Param(1)}, kDataSet);
  });
  // Adds or replaces the default of one type, named by the type alone.
  Save("ManageMonitoringDefault", [](Request& r, Db& db) -> std::string {
    std::string type = r.Field("MonitoringTypeID");
    if (db.Value("SELECT TypeID FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                 {type})
            .empty() ||
        !Number(r.Field("FreqDays")) || !Number(r.Field("FreqHours")) || r.Field("StartReason").size() < 5)
      return "FAILED";
    std::string shift = Number(r.Field("TargetShift")) ? r.Field("TargetShift") : "1";
    // The upsert updates the existing row in place, so its ListID, which the windows hang on,
    // stays the same. SQLite accepts ON CONFLICT (TypeID) only with a unique index on that column.
    db.Exec(R"(
      INSERT INTO SiteDefaultArea (TypeID, FreqDays, FreqHours, TargetShift, StartReason)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5)
      ON CONFLICT (TypeID) DO UPDATE SET FreqDays = ?2, FreqHours = ?3, TargetShift = ?4, StartReason = ?5)",
            {type, r.Field("FreqDays"), r.Field("FreqHours"), shift, r.Field("StartReason")});
    // Looked up by type and not by last_insert_rowid(), which would be stale when the upsert
    // updated a row instead of inserting one.
    std::string list = db.Value("SELECT ListID FROM SiteDefaultArea WHERE TypeID = CAST(?1 AS INTEGER)", {type});
    KeepWindows(db, "SiteDefaultWindow", "ListID", list, r);
    return "Completed";
  });
  Save("ManageMonitoringDefRemove", [](Request& r, Db& db) -> std::string {
    db.Exec("DELETE FROM SiteDefaultWindow WHERE ListID = CAST(?1 AS INTEGER)", {r.Field("ListID")});
    int removed = db.Exec("DELETE FROM SiteDefaultArea WHERE ListID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                          {r.Field("ListID")});
    // An unknown list id removes no row and is reported as FAILED.
    return removed == 1 ? "Completed" : "FAILED";
  });
  // The typical set: fluids, bowels, weight monthly, Waterlow and MUST, each
  // on its type's own schedule.
  Save("ManageMonitoringDefLoadTypical", [](Request& r, Db& db) -> std::string {
    // The staff index only decides whether the load may run; it is not stored.
    if (StaffOfIndex(db, r.Field("StaffIndex")).empty()) return "FAILED";
    // All defaults of the home go, not just the typical kinds, so any set up by hand are lost.
    db.Exec("DELETE FROM SiteDefaultWindow");
    db.Exec("DELETE FROM SiteDefaultArea");
    db.Exec(R"(
      INSERT INTO SiteDefaultArea (TypeID, FreqDays, FreqHours, TargetShift, StartReason)
      SELECT TypeID, FreqDays, FreqHours, TargetShift, StartReason FROM MonitoringType
      WHERE Code IN ('FL', 'BC', 'WE', 'WL', 'MA') ORDER BY TypeID)");
    return "Completed";
  });
  // Every resident here is given the defaults they lack.
  Save("ManageMonitoringMissDefaults", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (staff.empty()) return "FAILED";
    // The comma pairs each resident with each default: 20 residents and 5 defaults make 100 pairs,
    // less those that already have an instance.
    db.Exec(R"(
      INSERT INTO MonitoringInstance (ClientID, Code)
      SELECT c.ClientID, t.Code FROM Resident c, SiteDefaultArea a JOIN MonitoringType t ON t.TypeID = a.TypeID
      WHERE c.Status IN (1, 2)
        AND NOT EXISTS (SELECT 1 FROM MonitoringInstance i WHERE i.ClientID = c.ClientID AND i.Code = t.Code))");
    // Needs the instances made just above. Only an instance with no schedule row at all gets one,
    // so monitoring that was ended on purpose is not started again, and a second run adds nothing
    // new.
    db.Exec(R"(
      INSERT INTO MonitoringSchedule (MCID, FreqDays, FreqHours, TargetShift, StartDate, StartReason, StartedBy)
      SELECT i.MCID, a.FreqDays, a.FreqHours, a.TargetShift, strftime('%d/%m/%Y', 'now', 'localtime'),
             a.StartReason, ?1
      FROM MonitoringInstance i JOIN MonitoringType t ON t.Code = i.Code JOIN SiteDefaultArea a ON a.TypeID = t.TypeID
      WHERE i.MCID NOT IN (SELECT MCID FROM MonitoringSchedule))",
            {staff});
    return "Completed";
  });

  // The chart-image service: a line chart of the query, as a picture.
  Page("/chart", [](Request& r, Db&) -> Reply { return {.body = DrawLineChart(r), .contentType = "image/png"}; });
}

}  // namespace demo
