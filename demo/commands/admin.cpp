// The administration home's dashboard and the administration menu.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(admin) {
  // The site's details as one list separated by "~".
  Command("GetMedAdminHome", [](Request&, Db& db) {
    return db.Reply("SELECT Value FROM SiteDetail ORDER BY SortOrder", {}, Shape{.row = "~", .column = sep::kColumn});
  });

  // Param1 the staff id: the five areas, each with its status code.
  Command("HomeStatusSummary", [](Request&, Db& db) {
    return db.Reply("SELECT Area, StatusCode FROM ServiceStatus ORDER BY SortOrder", {}, kDataSet);
  });

  // Param1 the staff id: id, title, detail, day label and kind of every
  // entry of the next two weeks, the person's own and the public ones.
  Command("GetCalendarTwoWeeks", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT EntryID, Title, Detail,
             CASE date(StartsAt)
               WHEN date('now', 'localtime') THEN 'Today'
               WHEN date('now', 'localtime', '+1 days') THEN 'Tomorrow'
               ELSE CASE strftime('%w', StartsAt)
                      WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday'
                      WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday'
                      ELSE 'Saturday' END || ' ' || strftime('%d/%m/%Y', StartsAt)
             END,
             Kind
      FROM CalendarEntry
      WHERE (StaffID = ?1 OR StaffID IS NULL)
        AND date(StartsAt) BETWEEN date('now', 'localtime') AND date('now', 'localtime', '+13 days')
      ORDER BY StartsAt)",
                    {r.Param(1)}, kDataSet);
  });

  // 21 days from today: the day's label and the shifts without cover, the
  // absences that the rota draws as still needing it.
  Command("GetCoverOverview", [](Request&, Db& db) {
    return db.Reply(R"(
      WITH RECURSIVE Day(n, d) AS (
        SELECT 0, date('now', 'localtime')
        UNION ALL SELECT n + 1, date(d, '+1 days') FROM Day WHERE n < 20)
      SELECT CASE strftime('%w', d)
               WHEN '0' THEN 'Sun' WHEN '1' THEN 'Mon' WHEN '2' THEN 'Tue' WHEN '3' THEN 'Wed'
               WHEN '4' THEN 'Thu' WHEN '5' THEN 'Fri' ELSE 'Sat' END || ' ' || CAST(strftime('%d', d) AS INTEGER),
             (SELECT COUNT(*) FROM Absence a JOIN LiveShift s ON s.ShiftID = a.ShiftID
              WHERE s.OnDate = Day.d AND a.CoverStatus = 1)
      FROM Day ORDER BY n)",
                    {}, kDataSet);
  });

  // The incidents of the last 30 days, those that the incident screens
  // record and count: id, who and what, when.
  Command("GetIncidentData30Days", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT IncidentID, Person || ' - ' || TypeText, strftime('%d/%m/%Y %H:%M', OccurredAt)
      FROM IncidentShown
      WHERE OccurredAt >= datetime('now', 'localtime', '-30 days')
      ORDER BY OccurredAt DESC, IncidentID DESC)",
                    {}, kDataSet);
  });

  // Param1 the staff id: id, when, sender and text of recent messages.
  Command("GetRecentMessages", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT MessageID, strftime('%d/%m/%Y %H:%M', SentOn), FromName, Text
      FROM StaffMessage
      WHERE StaffID = ?1 AND SentOn >= datetime('now', 'localtime', '-14 days')
      ORDER BY SentOn DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the folder, Param2 the staff id: the folder's rows, with its
  // parent on every row.
  Command("GetAdminMenuItems", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT i.ItemID, i.Caption, i.ScreenName, '',
             (SELECT COUNT(*) FROM AdminMenuItem c WHERE c.ParentID = i.ItemID),
             CASE WHEN i.ParentID = 0 THEN 0 ELSE 1 END,
             CASE WHEN i.ParentID = 0 THEN ''
                  ELSE '<< Back to ' || COALESCE((SELECT p.Caption FROM AdminMenuItem p
                                                  WHERE p.ItemID = (SELECT ParentID FROM AdminMenuItem
                                                                    WHERE ItemID = i.ParentID)), 'Main Menu') END,
             COALESCE((SELECT ParentID FROM AdminMenuItem WHERE ItemID = i.ParentID), 0),
             i.Parameter
      FROM AdminMenuItem i
      WHERE i.ParentID = CAST(?1 AS INTEGER)
      ORDER BY i.SortOrder)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the keyword: the options whose caption holds it.
  Command("AdminMenuSearch", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT i.Caption, i.ItemID, i.ParentID, i.ScreenName, i.Parameter
      FROM AdminMenuItem i
      WHERE NOT EXISTS (SELECT 1 FROM AdminMenuItem c WHERE c.ParentID = i.ItemID)
        AND ?1 <> '' AND instr(lower(i.Caption), lower(?1)) > 0
      ORDER BY i.Caption)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
