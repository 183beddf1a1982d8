// The home's custom types as their staff forms read them (a type's design
// comes from the designer's GetCustomMonitoringData): the residents it
// monitors, the lookup lists its comment uses, the comment that its builder
// makes from the lists' choices, and the entry recorded for several
// residents at once, which writes each of them a handover note.
#include "demo/commands.h"

namespace demo {

namespace {

// "dd/mm/yyyy HH:MM" as the form sends it, or -1 for now: the ISO day and
// the time of the note.
std::pair<std::string, std::string> NoteWhen(Db& db, const std::string& dateValue) {
  Rows when = db.Query(R"(
    SELECT CASE WHEN ?1 GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9]*'
                THEN substr(?1, 7, 4) || '-' || substr(?1, 4, 2) || '-' || substr(?1, 1, 2)
                ELSE date('now', 'localtime') END,
           CASE WHEN ?1 GLOB '*[0-2][0-9]:[0-5][0-9]' THEN substr(?1, -5)
                ELSE strftime('%H:%M', 'now', 'localtime') END)",
                       {dateValue});
  return {when[0][0], when[0][1]};
}

}  // namespace

DEMO_AREA(custom_multi) {
  // Param1 the type, Param2 the staff index, Param3 whether it is tried out,
  // Param4 the care service group (0 or none: every group): the residents
  // living here whose monitoring of the type runs, by name. A type tried out
  // before anyone is monitored (a draft in the designer) offers everyone
  // living here, with no monitoring (0), since nothing tried is saved.
  Command("CustomMonitoringResidents2", [](Request& r, Db& db) {
    return db.Reply(R"(
      WITH running AS (
        SELECT i.MCID, c.Forename, c.Surname, c.ClientID
        FROM MonitoringType t JOIN MonitoringInstance i ON i.Code = t.Code
          JOIN MonitoringSchedule s ON s.MCID = i.MCID JOIN Resident c ON c.ClientID = i.ClientID
        WHERE t.TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.EndDate IS NULL
          AND c.Status IN (1, 2) AND (CAST(?2 AS INTEGER) <= 0 OR c.CSGID = CAST(?2 AS INTEGER)))
      SELECT MCID, Forename || ' ' || Surname, ClientID FROM (
        SELECT * FROM running
        UNION ALL
        SELECT 0, c.Forename, c.Surname, c.ClientID FROM Resident c
        WHERE ?3 NOT IN ('', '0') AND NOT EXISTS (SELECT 1 FROM running) AND c.Status IN (1, 2)
          AND (CAST(?2 AS INTEGER) <= 0 OR c.CSGID = CAST(?2 AS INTEGER))
          AND EXISTS (SELECT 1 FROM CustomMonitoring WHERE CustMonitoringID = CAST(?1 AS INTEGER)
                      AND ?1 NOT GLOB '*[^0-9]*'))
      ORDER BY Surname, Forename)",
                    {r.Param(1), r.Param(4), r.Param(3)}, kDataSet);
  });

  // Param1 the type: every value of the lookup lists its comment names, list
  // by list in order.
  Command("GetCustomMonitoringListData", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT v.Structure, v.PKIndex, v.Value
      FROM CustomMonitoring m JOIN LookupListValue v
        ON instr('|' || m.CommentList || '|', '|' || v.Structure || '|') > 0
      WHERE m.CustMonitoringID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY v.Structure, v.OrderNo)",
                    {r.Param(1)}, kDataSet);
  });

  // The comment of the builder: the type's template with the four choices
  // put in, or, without a template, the choices that were made.
  Save("BuildCustomMonitoringTemplate", [](Request& r, Db& db) -> std::string {
    std::string text =
        db.Value("SELECT CommentTemplate FROM CustomMonitoring WHERE CustMonitoringID = CAST(?1 AS INTEGER)",
                 {r.Field("custMonID")});
    std::vector<std::string> chosen;
    for (int i = 1; i <= 4; ++i) {
      std::string value = r.Field("List" + std::to_string(i));
      std::string key = "{List" + std::to_string(i) + "}";
      std::string shown = value.empty() ? "none" : value;
      for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + shown.size()))
        text.replace(at, key.size(), shown);
      if (!value.empty()) chosen.push_back(value);
    }
    return text.empty() ? Join(chosen, ". ") : text;
  });

  // One entry for every resident of the list "MCID" (each id followed by
  // ","), with the date and time, the comment and up to three pictures; each
  // resident gets a handover note of it.
  Save("MonitoringSaveCustomMulti", [](Request& r, Db& db) -> std::string {
    std::vector<std::string> mcids;
    for (const std::string& id : Split(r.Field("MCID"), ","))
      if (!id.empty() && db.Value(R"(
            SELECT COUNT(*) FROM MonitoringInstance i JOIN CustomMonitoring m
              ON CAST(i.Code AS INTEGER) = m.CustMonitoringID
            WHERE i.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                                  {id}) == "1")
        mcids.push_back(id);
    if (mcids.empty()) return "ERROR: no resident of a custom type";
    std::string type = db.Value("SELECT Code FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER)", {mcids[0]});
    db.Exec(R"(
      INSERT INTO CustomMultiEntry (CustMonitoringID, StaffID, DateValue, Comment, ImageID1, ImageID2, ImageID3, SavedAt)
      VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), ?3, ?4, CAST(?5 AS INTEGER), CAST(?6 AS INTEGER),
              CAST(?7 AS INTEGER), datetime('now', 'localtime')))",
            {type, r.Field("StaffIndex"), r.Field("DateValue"), r.Field("Comment"), r.Field("ImageID1"),
             r.Field("ImageID2"), r.Field("ImageID3")});
    std::string entry = std::to_string(db.LastId());
    auto [day, time] = NoteWhen(db, r.Field("DateValue"));
    for (const std::string& mcid : mcids) {
      db.Exec(
          "INSERT OR IGNORE INTO CustomMultiEntryResident (EntryID, MCID) VALUES (CAST(?1 AS INTEGER), CAST(?2 AS "
          "INTEGER))",
          {entry, mcid});
      db.Exec(R"(
        INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, PictureID)
        SELECT i.ClientID, CAST(?2 AS INTEGER), ?3, ?4, datetime('now', 'localtime'), k.Name,
               CASE WHEN ?5 <> '' THEN ?5 ELSE k.Name || ' recorded.' END,
               (SELECT PictureID FROM Picture WHERE PictureID = CAST(?6 AS INTEGER) AND ?6 <> '0')
        FROM MonitoringInstance i JOIN MonitoringKind k ON k.Code = i.Code
        WHERE i.MCID = CAST(?1 AS INTEGER))",
              {mcid, r.Field("StaffIndex"), day, time, r.Field("Comment"), r.Field("ImageID1")});
      db.Exec(R"(
        UPDATE MonitoringInstance SET LastBy = CAST(?2 AS INTEGER), LastAt = datetime('now', 'localtime')
        WHERE MCID = CAST(?1 AS INTEGER))",
              {mcid, r.Field("StaffIndex")});
    }
    return "Completed";
  });
}

}  // namespace demo
