// Recording care: the dates and lists the recording screens offer, the
// residents each bulk screen lists, and the saves, each of which files a
// note in the handover (demo/care_notes.h).
#include <cstdlib>
#include <stdexcept>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// The days a record may be given, today first: "dd/mm/yyyy" and how the
// list names the day.
constexpr const char* kDays = R"(
  WITH RECURSIVE Day (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM Day WHERE n < ?1),
  Days AS (
  SELECT n, strftime('%d/%m/%Y', date('now', 'localtime', '-' || n || ' days')) AS DateValue,
         CASE n WHEN 0 THEN 'Today' WHEN 1 THEN 'Yesterday'
           ELSE CASE strftime('%w', date('now', 'localtime', '-' || n || ' days'))
                  WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday' WHEN '3' THEN 'Wednesday'
                  WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday' ELSE 'Saturday' END END AS DayName
  FROM Day))";

// What a stool type of the bowel record stands for, as the note says it.
std::string StoolDescription(const std::string& type) {
  static const char* const kTypes[] = {
      "No bowel movement",
      "Type 1 - separate hard lumps, hard to pass",
      "Type 2 - lumpy and sausage-shaped",
      "Type 3 - sausage-shaped with cracks on the surface",
      "Type 4 - smooth and soft, like a sausage or snake",
      "Type 5 - soft blobs with clear-cut edges",
      "Type 6 - fluffy, mushy pieces with ragged edges",
      "Type 7 - watery, no solid pieces",
  };
  if (type.size() != 1 || type[0] < '0' || type[0] > '7') return "";
  return kTypes[type[0] - '0'];
}

}  // namespace

DEMO_AREA(recording) {
  // No parameters: today and the two days before, each as its day and its
  // night; the second row is this evening's.
  Command("PersonalDates", [](Request&, Db& db) {
    return db.Reply(std::string(kDays) + R"(
      , Shift (Part, Rank) AS (VALUES ('Day', 0), ('Night', 1))
      SELECT d.DateValue, s.Part, d.DayName || ' - ' || s.Part || CASE WHEN d.n > 1 THEN ' (' || d.DateValue || ')' ELSE '' END
      FROM Days d CROSS JOIN Shift s ORDER BY d.n, s.Rank)",
                    {2}, kPipeRows);
  });

  // Param1 an id, Param2 its kind: "FL" a monitoring instance of any kind,
  // "XX", "ZZ" and "MedVisit" a client id. The resident's open issues.
  Command("HealthIssues", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT h.HealthIssueID, h.Title || ' (since ' || strftime('%d/%m/%Y', h.OpenedOn) || ')'
      FROM HealthIssue h
      WHERE h.ClosedOn IS NULL
        AND h.ClientID = CASE WHEN ?2 = 'FL'
                              THEN (SELECT i.ClientID FROM RecordingInstance i WHERE i.MCID = CAST(?1 AS INTEGER)
                                    AND ?1 NOT GLOB '*[^0-9]*' LIMIT 1)
                              ELSE CAST(?1 AS INTEGER) END
      ORDER BY h.OpenedOn DESC)",
                    {r.Param(1), r.Param(2)}, kPipeRows);
  });

  // Param1 DateValue, Param2 the part of the day, Param3 StaffIndex, Param4
  // the care service group (-1 all). Residents of other sites first.
  Command("PersonalResidents3_Guids", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT k.Base + r.ClientID, r.Forename || ' ' || r.Surname, r.ClientID, s.Name, s.SiteGUID, r.ClientGUID,
             CASE WHEN r.Status = 2 THEN 2 ELSE 1 END
      FROM Resident r JOIN Site s ON s.SiteID = r.SiteID JOIN RecordingKind k ON k.Code = 'PC'
      WHERE r.Status IN (1, 2) AND (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR r.CSGID = CAST(?1 AS INTEGER))
      ORDER BY r.Status = 2 DESC, r.Surname, r.Forename)",
                    {r.Param(4)}, kPipeRows);
  });

  // The escaped JSON record, posted with no field name: one note for each
  // ticked resident.
  Save("SavePersonalCareJson", [](Request& r, Db& db) -> std::string {
    return FileBulkRecord(db, r.Field(""), {.kind = "PC"}) ? "SUCCESS" : "FAILED";
  });

  // StaffIndex, DateValue, Time, Comment, MCID, Bowel (0 none, 1 to 7 the
  // stool type), HealthIssueID (-1 none), RedFlag (days).
  Save("SaveBowel2", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "BC");
    std::string stool = StoolDescription(r.Field("Bowel"));
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (!client || stool.empty() || staff.empty()) return "FAILED";
    try {
      IsoDate(r.Field("DateValue"));
    } catch (const std::invalid_argument&) {
      return "FAILED";
    }
    std::string comment = r.Field("Comment");
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = r.Field("DateValue"),
                      .time = r.Field("Time"),
                      .area = "Bowel Movement",
                      .text = stool + "." + (comment.empty() ? "" : "\r\n" + comment),
                      .redFlagDays = std::atoi(r.Field("RedFlag").c_str()),
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });
}

}  // namespace demo
