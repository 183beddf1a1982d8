// Alerts and their sign-off, the month calendar and its entries, and the
// checklists: their lists, their runs, the tasks added from the device and
// the QR codes that open a run where the work is done.
#include <algorithm>
#include <charconv>
#include <optional>

#include "demo/commands.h"

namespace demo {

namespace {

std::optional<int> NoticeWholeNumber(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "dd/mm/yyyy" of a day that exists, as ISO "yyyy-mm-dd"; nothing else.
std::optional<std::string> IsoDate(const std::string& text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  auto d = NoticeWholeNumber(text.substr(0, 2)), m = NoticeWholeNumber(text.substr(3, 2)),
       y = NoticeWholeNumber(text.substr(6, 4));
  if (!d || !m || !y || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int last = kDays[*m - 1] + (*m == 2 && IsLeap(*y) ? 1 : 0);
  if (*d > last) return std::nullopt;
  return text.substr(6, 4) + "-" + text.substr(3, 2) + "-" + text.substr(0, 2);
}

// "HH:MM" on the 24-hour clock.
bool IsTime(const std::string& text) {
  if (text.size() != 5 || text[2] != ':') return false;
  auto h = NoticeWholeNumber(text.substr(0, 2)), m = NoticeWholeNumber(text.substr(3, 2));
  return h && m && *h >= 0 && *h < 24 && *m >= 0 && *m < 60;
}

// The month's rows for the calendar: its entries (those of every member of
// staff when `everyone`, else the notices to all), the birthdays of the
// residents who live here, and the advance tasks. ?1 the month, ?2 the year.
constexpr const char* kMonthRows = R"(
  WITH Bounds AS (SELECT date(printf('%04d-%02d-01', ?2, ?1)) AS First),
  Shown AS (
    SELECT e.EntryID AS calID,
           CASE WHEN e.AllDay = 1 THEN 'All day'
                ELSE strftime('%H:%M', e.StartsAt) || COALESCE(' - ' || strftime('%H:%M', e.EndsAt), '') END
             || '   ' || e.Title AS cDisplay,
           e.Detail AS data,
           'Entered by ' || COALESCE(s.Name, 'the office') || COALESCE(' on ' || strftime('%d/%m/%Y', e.EnteredAt), '')
             AS displayEntered,
           t.Red, t.Green, t.Blue, date(e.StartsAt) AS d, e.StartsAt AS at,
           CASE e.AllDay WHEN 1 THEN '' ELSE strftime('%H:%M', e.StartsAt) END AS startTime,
           CASE e.AllDay WHEN 1 THEN '' ELSE COALESCE(strftime('%H:%M', e.EndsAt), '') END AS endTime,
           e.AllDay AS allDay, t.Name AS eventDesc, t.EventTypeID AS eventTypeID
    FROM CalendarEntry e JOIN EventType t ON t.EventTypeID = e.EventTypeID
         LEFT JOIN Staff s ON s.StaffID = e.EnteredBy, Bounds
    WHERE date(e.StartsAt) BETWEEN First AND date(First, '+1 month', '-1 day') AND (?3 = 1 OR e.Kind = 0)
    UNION ALL
    SELECT 0, 'Birthday:   ' || c.Name,
           r.KnownAs || ' is ' || (CAST(?2 AS INTEGER) - CAST(strftime('%Y', r.BornOn) AS INTEGER)) || ' today.  '
             || c.Room || '.',
           'Born ' || strftime('%d/%m/%Y', r.BornOn), 255, 236, 179, b.d, b.d, '', '', 1, 'Birthday', 0
    FROM Resident r JOIN ResidentCard c ON c.ClientID = r.ClientID,
         (SELECT ClientID, date(printf('%04d', ?2) || strftime('-%m-%d', BornOn)) AS d FROM Resident) b
    WHERE b.ClientID = r.ClientID AND r.Status IN (1, 2) AND CAST(strftime('%m', r.BornOn) AS INTEGER) = ?1
      AND b.d IS NOT NULL AND ?3 = 1
    UNION ALL
    SELECT a.TaskID, strftime('%H:%M', a.DueAt) || '   ' || a.Title || ': ' || c.Name, a.Detail,
           'Advance task for ' || c.Room, 226, 232, 240, date(a.DueAt), a.DueAt, strftime('%H:%M', a.DueAt), '', 0,
           'Advance Task', 0
    FROM AdvanceTask a JOIN ResidentCard c ON c.ClientID = a.ClientID, Bounds
    WHERE date(a.DueAt) BETWEEN First AND date(First, '+1 month', '-1 day') AND ?3 = 1)
  SELECT calID, cDisplay, data, displayEntered, Red, Green, Blue,
         CASE strftime('%w', d)
           WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday' WHEN '3' THEN 'Wednesday'
           WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday' ELSE 'Saturday' END || ' ' || strftime('%d/%m/%Y', d),
         (((CAST((julianday(d) - julianday('2024-01-01')) / 7 AS INTEGER)) % 4) + 4) % 4 + 1,
         CASE WHEN d = date('now', 'localtime') THEN 1 ELSE 0 END,
         startTime, endTime, allDay, eventDesc, eventTypeID, strftime('%d/%m/%Y', d)
  FROM Shown ORDER BY d, allDay DESC, at, calID)";

std::string MonthRows(Request& r, Db& db, bool everyone) {
  auto month = NoticeWholeNumber(r.Param(1)), year = NoticeWholeNumber(r.Param(2));
  if (!month || !year || *month < 1 || *month > 12 || *year < 1900 || *year > 2999) return "";
  return db.Reply(kMonthRows, {*month, *year, everyone ? 1 : 0}, kPipeRows);
}

// Whether a member of staff may see a checklist: through its access rows,
// or as an administrator.
constexpr const char* kMayView = R"(
  (EXISTS (SELECT 1 FROM ChecklistAccess a WHERE a.ChecklistID = c.ChecklistID AND a.StaffID = ?2)
   OR EXISTS (SELECT 1 FROM Staff s WHERE s.StaffID = ?2 AND s.AdminFlag = 1)))";

// A run's completion: 2 every task done, 1 some, 0 none.
constexpr const char* kCompletion = R"(
  CASE WHEN NOT EXISTS (SELECT 1 FROM ChecklistTaskInstance ti
                        WHERE ti.InstanceID = i.InstanceID AND ti.CompletedAt IS NULL) THEN 2
       WHEN EXISTS (SELECT 1 FROM ChecklistTaskInstance ti
                    WHERE ti.InstanceID = i.InstanceID AND ti.CompletedAt IS NOT NULL) THEN 1
       ELSE 0 END)";

// The owner of a run by the checklist's source: the staff member, the
// resident or the care service group.
constexpr const char* kOwnerName = R"(
  CASE c.OwnerSource
    WHEN 'Staff' THEN (SELECT Name FROM Staff WHERE StaffID = i.OwnerID)
    WHEN 'Client' THEN (SELECT Name FROM ResidentCard WHERE ClientID = i.OwnerID)
    ELSE (SELECT Name FROM CareServiceGroup WHERE CSGID = i.OwnerID) END)";

// The pairs of a "SaveString": each record is an id, "¿" and an escaped
// value, closed by "»". The raw body is split before it is unescaped, so
// that a value holding either mark cannot break the records.
std::optional<std::vector<std::pair<int, std::string>>> SaveRecords(const Request& r) {
  std::string raw;
  for (const auto& piece : Split(r.body, "&"))
    if (piece.starts_with("SaveString=")) raw = piece.substr(11);
  std::vector<std::pair<int, std::string>> records;
  auto pieces = Split(raw, sep::kRecordEnd);
  for (size_t n = 0; n < pieces.size(); ++n) {
    if (pieces[n].empty() && n + 1 == pieces.size()) break;
    auto fields = Split(pieces[n], sep::kRecordField);
    auto id = fields.size() == 2 ? NoticeWholeNumber(fields[0]) : std::nullopt;
    if (!id) return std::nullopt;
    records.emplace_back(*id, Unescape(fields[1]));
  }
  return records;
}

}  // namespace

DEMO_AREA(notices) {
  // Param1 the alert id: the alert with the name of its resident.
  Command("GetAlertDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT a.AlertID, a.Category, a.SubCategory, a.ShortName, a.NameTemplate, a.NoteDetail, a.DetailID,
             COALESCE(c.Name, 'All residents'), a.TemplateDetails, a.CreatedBy, a.TargetHomeStatus,
             a.ActualHomeStatus
      FROM CareAlert a LEFT JOIN ResidentCard c ON c.ClientID = a.ClientID
      WHERE a.AlertID = ?1)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the alert id: every member of staff asked to sign it off.
  Command("GetAlertDetailsSignOffList", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT a.PkIndex, a.StaffID, s.Name, a.Status
      FROM CareAlertAssignee a JOIN Staff s ON s.StaffID = a.StaffID
      WHERE a.AlertID = ?1 ORDER BY a.PkIndex)",
                    {r.Param(1)}, kDataSet);
  });

  // Only a member of staff whom the alert names can sign it off.
  Save("SignOffAlert", [](Request& r, Db& db) -> std::string {
    bool assigned = !db.Value("SELECT 1 FROM CareAlertAssignee WHERE AlertID = ?1 AND StaffID = ?2",
                              {r.Field("AlertID"), r.Field("StaffID")})
                         .empty();
    if (!assigned) return "Not Assigned";
    db.Exec(R"(
      UPDATE CareAlertAssignee SET Status = 1, SignedOffAt = datetime('now', 'localtime')
      WHERE AlertID = ?1 AND StaffID = ?2 AND Status <> 1)",
            {r.Field("AlertID"), r.Field("StaffID")});
    return "COMPLETED";
  });

  // Param1 the month, Param2 the year.
  Command("GetCalendarByMonth", [](Request& r, Db& db) { return MonthRows(r, db, true); });

  // Param3 a relative's code: the notices to everyone, and nothing of the
  // staff's own entries or of other residents.
  Command("GetCalendarByMonthFF", [](Request& r, Db& db) -> std::string {
    if (r.Param(3).empty()) return "";
    return MonthRows(r, db, false);
  });

  Command("GetEventTypes", [](Request&, Db& db) {
    return db.Reply("SELECT EventTypeID, Name FROM EventType ORDER BY EventTypeID", {}, kPipeRows);
  });

  // CalID 0 adds an entry; another id amends that entry. The date must be
  // a day that exists and the times, when given, times of day.
  Save("AddAmendCalendarDetails", [](Request& r, Db& db) -> std::string {
    auto day = IsoDate(r.Field("EDate"));
    std::string start = r.Field("STime"), end = r.Field("ETime"), type = r.Field("EType");
    bool allDay = r.Field("AllDay") == "1";
    if (!day || (!start.empty() && !IsTime(start)) || (!end.empty() && !IsTime(end))) return "Invalid Date";
    std::string typeName = db.Value("SELECT Name FROM EventType WHERE EventTypeID = ?1", {type});
    if (typeName.empty() || r.Field("EDesc").empty()) return "Failed";
    if (allDay) start = end = "";
    std::string startsAt = *day + " " + (start.empty() ? "00:00" : start) + ":00";
    Arg endsAt = end.empty() ? Arg(nullptr) : Arg(*day + " " + end + ":00");
    auto id = NoticeWholeNumber(r.Field("CalID"));
    if (!id) return "Failed";
    if (*id <= 0) {
      db.Exec(R"(
        INSERT INTO CalendarEntry (StaffID, Title, Detail, StartsAt, Kind, EventTypeID, AllDay, EndsAt, EnteredBy,
                                   EnteredAt)
        VALUES (?1, ?2, ?3, ?4, 1, ?5, ?6, ?7, ?1, datetime('now', 'localtime')))",
              {r.Field("StaffID"), typeName, r.Field("EDesc"), startsAt, type, allDay ? 1 : 0, endsAt});
      return "COMPLETED";
    }
    int changed = db.Exec(R"(
      UPDATE CalendarEntry SET Detail = ?2, StartsAt = ?3, EventTypeID = ?4, AllDay = ?5, EndsAt = ?6
      WHERE EntryID = ?1)",
                          {*id, r.Field("EDesc"), startsAt, type, allDay ? 1 : 0, endsAt});
    return changed ? "COMPLETED" : "Failed";
  });

  Save("RemoveCalendarDetails", [](Request& r, Db& db) -> std::string {
    return db.Exec("DELETE FROM CalendarEntry WHERE EntryID = ?1", {r.Field("CalID")}) ? "COMPLETED" : "Failed";
  });

  // Param1 the source ("Staff", "Client" or "CSG"), Param2 the owner's id,
  // Param3 the member of staff asking: the owner's runs that are not over.
  Command("CheckList_ActiveOnly", [](Request& r, Db& db) {
    return db.Reply(std::string(R"(
      SELECT i.InstanceID, c.ChecklistID, c.Name, i.Details,
             CASE WHEN i.TargetOn > date('now', 'localtime') THEN 4 ELSE 1 END, i.Status, c.Manual, '', '', )") +
                        kCompletion + R"(, '', '', '', '', '', '', i.StartTime, i.EndTime
      FROM ChecklistInstance i JOIN Checklist c ON c.ChecklistID = i.ChecklistID
      WHERE c.OwnerSource = ?1 AND i.OwnerID = ?2 AND i.Historic = 0
      ORDER BY i.TargetOn, i.InstanceID)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // The owner's runs that are over, latest first.
  Command("CheckList_HistoricOnly", [](Request& r, Db& db) {
    return db.Reply(std::string(R"(
      SELECT i.InstanceID, c.ChecklistID, c.Name, i.Details, '', i.OrderGroup, )") +
                        kCompletion + R"(, strftime('%d/%m/%Y', i.TargetOn),
             strftime('%d/%m/%Y %H:%M', i.StartedOn), COALESCE(strftime('%d/%m/%Y %H:%M', i.EndedOn), ''),
             COALESCE(printf('%.1f', (julianday(i.EndedOn) - julianday(i.StartedOn)) * 24), ''),
             COALESCE(printf('%.1f', julianday(i.EndedOn) - julianday(i.StartedOn)), ''),
             COALESCE((SELECT s.Name FROM ChecklistTaskInstance ti JOIN Staff s ON s.StaffID = ti.CompletedBy
                       WHERE ti.InstanceID = i.InstanceID ORDER BY ti.CompletedAt DESC LIMIT 1), '')
      FROM ChecklistInstance i JOIN Checklist c ON c.ChecklistID = i.ChecklistID
      WHERE c.OwnerSource = ?1 AND i.OwnerID = ?2 AND i.Historic = 1
      ORDER BY i.TargetOn DESC, i.InstanceID DESC)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // Param1 the run, Param2 the staff id: "1" when they may work on it.
  Command("Checklist_CheckStaffMember",
          [](Request& r, Db& db) -> std::string {
            std::string may = db.Value(std::string(R"(
      SELECT 1 FROM ChecklistInstance i JOIN Checklist c ON c.ChecklistID = i.ChecklistID
      WHERE i.InstanceID = ?1 AND )") + kMayView,
                                       {r.Param(1), r.Param(2)});
            return may.empty() ? "0" : "1";
          });

  // Param1 the run: its tasks in the checklist's order, with who did each
  // and when, and the run's owner as the title's second part.
  Command("GetChecklistByInstance", [](Request& r, Db& db) {
    return db.Reply(std::string(R"(
      SELECT c.ChecklistID, c.Name, strftime('%d/%m/%Y', i.StartedOn), ti.TaskInstanceID, t.TaskID, t.Description,
             t.Priority, '', COALESCE(s.Name, ''), COALESCE(strftime('%d/%m/%Y %H:%M:%S', ti.CompletedAt), ''),
             t.OptionalText, t.FreeTextEntry, t.TextEntryTitle, ti.Value, )") +
                        kOwnerName + R"(
      FROM ChecklistTaskInstance ti
        JOIN ChecklistInstance i ON i.InstanceID = ti.InstanceID
        JOIN Checklist c ON c.ChecklistID = i.ChecklistID
        JOIN ChecklistTask t ON t.TaskID = ti.TaskID
        LEFT JOIN Staff s ON s.StaffID = ti.CompletedBy
      WHERE ti.InstanceID = ?1 ORDER BY t.TaskID)",
                    {r.Param(1)}, kDataSet);
  });

  // Marks the tasks of the SaveString done by the member of staff, with the
  // values given. Tasks of runs that are over, and tasks already done, stay
  // as they are.
  Save("SaveCheckList", [](Request& r, Db& db) -> std::string {
    auto records = SaveRecords(r);
    if (!records) return "Failed";
    for (const auto& [id, value] : *records) {
      db.Exec(R"(
        UPDATE ChecklistTaskInstance
        SET CompletedBy = ?2, CompletedAt = datetime('now', 'localtime'), Value = ?3
        WHERE TaskInstanceID = ?1 AND CompletedAt IS NULL
          AND InstanceID IN (SELECT InstanceID FROM ChecklistInstance WHERE Historic = 0))",
              {id, r.Field("StaffID"), value});
    }
    return "Completed";
  });

  // Param1 the staff id, Param2 the administrator flag (the staff record
  // decides), Param3 1 for only the checklists they must complete: id,
  // name, may add tasks, may complete tasks.
  Command("GetChecklistNames", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT c.ChecklistID, c.Name,
             CASE WHEN s.AdminFlag = 1 THEN 1 ELSE COALESCE(a.MayAdd, 0) END,
             CASE WHEN s.AdminFlag = 1 THEN 1 ELSE COALESCE(a.MayComplete, 0) END
      FROM Checklist c JOIN Staff s ON s.StaffID = ?1
           LEFT JOIN ChecklistAccess a ON a.ChecklistID = c.ChecklistID AND a.StaffID = s.StaffID
      WHERE (s.AdminFlag = 1 OR a.StaffID IS NOT NULL) AND (?2 <> '1' OR COALESCE(a.MustComplete, 0) = 1 OR
                                                               s.AdminFlag = 1)
      ORDER BY c.Name)",
                    {r.Param(1), r.Param(3)}, kDataSet);
  });

  // A new task for a checklist that the member of staff may add to; every
  // run not yet over gets it too. The reply is the task's id.
  Save("Checklist_CreateTask", [](Request& r, Db& db) -> std::string {
    std::string checklist = r.Field("ChecklistID"), staff = r.Field("StaffID"), priority = r.Field("Priority");
    bool mayAdd = !db.Value(R"(
      SELECT 1 FROM Staff s LEFT JOIN ChecklistAccess a ON a.StaffID = s.StaffID AND a.ChecklistID = ?1
      WHERE s.StaffID = ?2 AND (s.AdminFlag = 1 OR a.MayAdd = 1))",
                            {checklist, staff})
                       .empty();
    static const std::vector<std::string> kPriorities = {"Urgent", "Very High", "High", "Medium", "Low"};
    bool known = std::find(kPriorities.begin(), kPriorities.end(), priority) != kPriorities.end();
    auto image1 = NoticeWholeNumber(r.Field("Image1ID")), image2 = NoticeWholeNumber(r.Field("Image2ID"));
    if (!mayAdd || !known || r.Field("Description").empty() || !image1 || !image2) return "Failed";
    db.Exec(R"(
      INSERT INTO ChecklistTask (ChecklistID, Description, Priority, Image1ID, Image2ID, CreatedBy)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6))",
            {checklist, r.Field("Description"), priority, *image1, *image2, staff});
    int64_t task = db.LastId();
    db.Exec(R"(
      INSERT INTO ChecklistTaskInstance (InstanceID, TaskID)
      SELECT InstanceID, ?2 FROM ChecklistInstance WHERE ChecklistID = ?1 AND Historic = 0)",
            {checklist, task});
    for (auto [slot, picture] : {std::pair{1, *image1}, std::pair{2, *image2}})
      if (picture > 0)
        db.Exec("INSERT INTO ChecklistTaskImage (TaskID, Slot, PictureID) VALUES (?1, ?2, ?3)", {task, slot, picture});
    return std::to_string(task);
  });

  // The older checklist screen's query: Param1 the checklist (-1 all of the
  // member of staff's), Param2 the staff id, Param6 1 to include tasks done.
  Command("GetChecklistInstance", [](Request& r, Db& db) {
    return db.Reply(std::string(R"(
      SELECT c.ChecklistID, c.Name, strftime('%d/%m/%Y', i.StartedOn), ti.TaskInstanceID, t.Description, t.Priority,
             COALESCE(strftime('%d/%m/%Y %H:%M', ti.CompletedAt), '')
      FROM ChecklistTaskInstance ti
        JOIN ChecklistInstance i ON i.InstanceID = ti.InstanceID
        JOIN Checklist c ON c.ChecklistID = i.ChecklistID
        JOIN ChecklistTask t ON t.TaskID = ti.TaskID
      WHERE i.Historic = 0 AND (?1 = '-1' OR c.ChecklistID = ?1) AND )") +
                        kMayView + R"(
        AND (?3 = '1' OR ti.CompletedAt IS NULL)
      ORDER BY c.ChecklistID, ti.TaskInstanceID)",
                    {r.Param(1), r.Param(2), r.Param(6)}, kDataSet);
  });

  // The older screen's sign-off of one task.
  Save("CheckListSignOff", [](Request& r, Db& db) -> std::string {
    auto task = NoticeWholeNumber(r.Field("TaskID"));
    if (!task) return "Failed";
    db.Exec("INSERT INTO ChecklistSignOff (TaskID, StaffID, SignedAt) VALUES (?1, ?2, datetime('now', 'localtime'))",
            {*task, r.Field("StaffID")});
    return "COMPLETED";
  });

  // Param1 the checklist id, Param2 the tag printed in its QR code:
  // "Completed;" and the latest run not yet over.
  Command("GetActiveChecklistInstanceID", [](Request& r, Db& db) -> std::string {
    std::string run = db.Value(R"(
      SELECT i.InstanceID FROM ChecklistInstance i JOIN Checklist c ON c.ChecklistID = i.ChecklistID
      WHERE c.ChecklistID = ?1 AND c.QRTag = ?2 AND i.Historic = 0
      ORDER BY i.InstanceID DESC LIMIT 1)",
                               {r.Param(1), r.Param(2)});
    return run.empty() ? "Not Found" : "Completed;" + run;
  });
}

}  // namespace demo
