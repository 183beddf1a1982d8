// The care plan: the log of who opens which section of whose care plan,
// the switches of a relative's portal, a resident's care notes with their
// photos, and the summary's card, fast facts, open tasks and monitoring.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// A resident's notes of the last Param2 days, newest first: when the care
// was given, the text (a record's note after its kind), who wrote it and
// when, whether it was red-flagged, its picture or video, and its id. The
// client unescapes the reply, so a "%" in a note is sent escaped.
std::string CareNotes(Request& r, Db& db, bool activitiesOnly) {
  return db.Reply(R"(
    SELECT strftime('%d/%m/%Y ', n.EventDate) || n.EventTime,
           replace(CASE WHEN n.Area = 'Note' THEN n.NoteText ELSE n.Area || ': ' || n.NoteText END, '%', '%25'),
           COALESCE(s.Name, ''), strftime('%d/%m/%Y %H:%M', n.EnteredAt),
           CASE WHEN n.RedFlagDays > 0 THEN 1 ELSE 0 END,
           CASE WHEN n.PictureID IS NOT NULL THEN 'Has Image!' WHEN v.NoteID IS NOT NULL THEN 'Has Video!' ELSE '' END,
           n.NoteID
    FROM HandoverNote n LEFT JOIN Writer s ON s.WriterID = n.StaffID LEFT JOIN NoteVideo v ON v.NoteID = n.NoteID
    WHERE n.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?2 NOT GLOB '*[^0-9]*'
      AND n.EventDate >= date('now', 'localtime', '-' || CAST(?2 AS INTEGER) || ' days')
      AND (?3 = 0 OR n.Area = 'Activities')
    ORDER BY n.EnteredAt DESC, n.NoteID DESC)",
                  {r.Param(1), r.Param(2), activitiesOnly ? 1 : 0}, kDataSet);
}

}  // namespace

DEMO_AREA(careplan) {
  // Param1 the member of staff (or a relative's account), Param2 the
  // resident, Param3 the section's caption. The home lets staff and
  // relatives it knows open the care plan of a resident it keeps one for.
  Command("LogCarePlanAccess", [](Request& r, Db& db) -> std::string {
    int logged = db.Exec(R"(
      INSERT INTO CarePlanAccess (StaffID, ClientID, Section, OpenedAt)
      SELECT s.ID, c.ClientID, ?3, datetime('now', 'localtime')
      FROM (SELECT StaffID AS ID FROM Staff UNION ALL SELECT AccountID FROM RelativeAccount WHERE Active = 1) s,
           CarePlanResident c
      WHERE s.ID = CAST(?1 AS INTEGER) AND c.ClientID = CAST(?2 AS INTEGER))",
                         {r.Param(1), r.Param(2), r.Param(3)});
    return logged == 1 ? "COMPLETED" : "Access Denied";
  });

  // Param1 the relative's code: area, detail, enabled, needs data, loaded
  // (always 0), section.
  Command("GetFFConfig", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Area, Detail, Enabled, NeedsData, 0, Section
      FROM PortalConfig WHERE FamilyCode = ?1 ORDER BY RowID)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 ClientID, Param2 the number of days; the AC twin gives the notes
  // of activities alone.
  Command("GetCarePlan_Notes", [](Request& r, Db& db) { return CareNotes(r, db, false); });
  Command("GetCarePlan_NotesAC", [](Request& r, Db& db) { return CareNotes(r, db, true); });
  // The same, Param3 a relative's family code: the home shares every note
  // with a code whose configuration shows the care notes, and the notes of
  // activities alone with any other.
  Command("GetCarePlan_NotesFF", [](Request& r, Db& db) {
    std::string shown = db.Value(R"(
      SELECT Enabled FROM PortalConfig WHERE FamilyCode = ?1 AND Area = 'View Care Plan' AND Detail = 'Care Notes'
      ORDER BY RowID DESC LIMIT 1)",
                                 {r.Param(3)});
    return CareNotes(r, db, shown != "1");
  });

  // Param1 ClientID: the summary's one row of 29 fields, read from the
  // resident's file so that what the personal details save shows here. The
  // key contacts are joined by bare commas. The client unescapes the reply,
  // so a "%" in a text is sent escaped.
  Command("GetResidentSummary", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT d.ClientID, d.ClientName, d.PreferKnownAs, d.DOB, d.DOA, d.DOD, d.CauseOfDeath, d.LeavingDate,
             d.ReasonForLeaving, d.Active,
             'Room ' || d.RoomNumber || d.RoomSuffix2 || CASE WHEN d.RoomSuffix = '' THEN '' ELSE ', ' || d.RoomSuffix END,
             d.ResidentType,
             replace(COALESCE((SELECT group_concat(Name, ',') FROM
                                 (SELECT Name FROM ResidentKeyContact k WHERE k.ClientID = d.ClientID ORDER BY Sort)),
                              ''), '%', '%25'),
             d.Surgery, replace(COALESCE(o.Overview, ''), '%', '%25'), COALESCE(o.ReviewID, ''),
             CASE WHEN d.TypeID = '4' THEN d.PreviousAddress1 || ', ' || d.PreviousAddress2 || ', ' || d.PreviousAddress4
                  ELSE '' END,
             d.CPDNR, replace(d.CPDNRDetail, '%', '%25'), CASE WHEN d.TypeID = '4' THEN d.PreviousPostCode ELSE '' END,
             '', '', '', '', '', d.DOMKeySafe, d.DOMNumber, d.DOMEmail, d.DOMMobile
      FROM ResidentDetailsRow d LEFT JOIN CareReviewOverview o ON o.ClientID = d.ClientID
      WHERE d.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 ClientID: id, caption, value and trend of each fast fact.
  Command("GetResidentFacts", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT StatID, StatArea, replace(StatValue, '%', '%25'), Trend FROM ResidentFact
      WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY StatID)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 ClientID: the resident's open tasks, the day's care tasks first
  // by when they are due. The first load and the reload after a capacity
  // review ask under two names for the same list.
  auto openTasks = [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT TaskID, replace(Title, '%', '%25'), replace(Detail, '%', '%25'), Status, RecordID, TaskCode, OtherDesc,
             '', 0, ''
      FROM ResidentOpenTask WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY Sort, SortAt, TaskID)",
                    {r.Param(1)}, kDataSet);
  };
  Command("GetResidentTaskList2", openTasks);
  Command("GetResidentTaskList", openTasks);

  // Param1 ClientID: the monitoring that runs for the resident (not what
  // has ended), each instance's MCID and what it is.
  Command("GetClientManageMonitoring", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT i.MCID, k.Name FROM MonitoringInstance i JOIN MonitoringKind k ON k.Code = i.Code
        LEFT JOIN MonitoringSchedule s ON s.MCID = i.MCID
      WHERE i.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.EndDate IS NULL ORDER BY k.Name)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the number of pictures, Param2 1 for those of activity notes
  // only, Param3 the resident, Param4 StaffIndex: the newest notes with a
  // picture, each with its resident's name.
  Command("GetHandoverImages", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT n.NoteID, c.Forename || ' ' || c.Surname
      FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID
      WHERE n.PictureID IS NOT NULL AND n.ClientID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'
        AND (?2 <> '1' OR n.Area = 'Activities')
      ORDER BY n.EnteredAt DESC, n.NoteID DESC
      LIMIT CASE WHEN ?1 GLOB '[0-9]*' AND ?1 NOT GLOB '*[^0-9]*' THEN CAST(?1 AS INTEGER) ELSE 12 END)",
                    {r.Param(1), r.Param(2), r.Param(3)}, kDataSet);
  });
}

}  // namespace demo
