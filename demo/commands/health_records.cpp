// The care plan's health records: a resident's health issues and the notes
// linked to each, their consents and capacity assessments, and the memories
// recorded for one or more residents, which the memory box then lists.
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

constexpr const char* kIsId = "?1 <> '' AND ?1 NOT GLOB '*[^0-9]*'";

bool IsWhole(const std::string& text) {
  std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  return !digits.empty() && digits.size() < 12 && digits.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

DEMO_AREA(health_records) {
  // Param1 ClientID, Param2 0 for the open issues, 1 for the closed ones,
  // oldest first: id, headline, review days, description, treatment, the
  // mark in stored units, started, who recorded it and when, who closed it
  // and when, why, the last review's time and who made it, the number.
  Command("GetHealthIssueIDs", [](Request& r, Db& db) {
    Rows rows = db.Query(std::string(R"(
      SELECT h.HealthIssueID, h.Title, d.ReviewFrequency, d.Description, d.Treatment,
             CAST(CAST(round(d.BodyMapX) AS INTEGER) AS TEXT), CAST(CAST(round(d.BodyMapY) AS INTEGER) AS TEXT),
             strftime('%d/%m/%Y', h.OpenedOn), COALESCE(rb.Name, ''), strftime('%d/%m/%Y %H:%M', d.RecordedAt),
             COALESCE(cb.Name, ''), COALESCE(strftime('%d/%m/%Y', h.ClosedOn), ''), COALESCE(d.ClosedReason, ''),
             COALESCE(strftime('%d/%m/%Y %H:%M', d.LastReviewedAt), ''), COALESCE(lb.Name, ''),
             'HI-' || printf('%05d', h.HealthIssueID)
      FROM HealthIssue h JOIN HealthIssueRecord d ON d.HealthIssueID = h.HealthIssueID
      LEFT JOIN Staff rb ON rb.StaffID = d.RecordedBy LEFT JOIN Staff lb ON lb.StaffID = d.LastReviewedBy
      LEFT JOIN Staff cb ON cb.StaffID = d.ClosedBy
      WHERE h.ClientID = CAST(?1 AS INTEGER) AND )") +
                             kIsId + R"( AND (h.ClosedOn IS NOT NULL) = (?2 = '1')
      ORDER BY h.OpenedOn, h.HealthIssueID)",
                         {r.Param(1), r.Param(2)});
    for (Row& row : rows)
      for (size_t c : {1, 3, 4, 12}) row[c] = EscapedText(row[c]);
    return Join(rows, kDataSet);
  });

  // Param1 the issue's id: its notes, newest first, as the care plan's
  // notes are sent.
  Command("HealthIssueNote", [](Request& r, Db& db) {
    return db.Reply(std::string(R"(
      SELECT strftime('%d/%m/%Y ', n.EventDate) || n.EventTime, replace(n.NoteText, '%', '%25'),
             COALESCE(s.Name, ''), strftime('%d/%m/%Y %H:%M', n.EnteredAt),
             CASE WHEN n.RedFlagDays > 0 THEN 1 ELSE 0 END,
             CASE WHEN n.PictureID IS NOT NULL THEN 'Has Image!' ELSE '' END, n.NoteID
      FROM HandoverNote n LEFT JOIN Staff s ON s.StaffID = n.StaffID
      WHERE n.HealthIssueID = CAST(?1 AS INTEGER) AND )") +
                        kIsId + R"(
      ORDER BY n.EnteredAt DESC, n.NoteID DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 ClientID: one JSON object with the consents and the capacity
  // assessments, each in the order they were recorded.
  Command("CarePlan_GetCapacityAndConsents", [](Request& r, Db& db) -> std::string {
    nlohmann::ordered_json reply = {{"Consents", nlohmann::ordered_json::array()},
                                    {"MCAs", nlohmann::ordered_json::array()}};
    for (const Row& c : db.Query(std::string(R"(
          SELECT c.ConsentType, CASE WHEN c.ExpiredOn IS NULL THEN 'Active' ELSE 'Expired' END, c.Detail, c.Method,
                 COALESCE(s.Name, ''), c.WitnessedBy, strftime('%d/%m/%Y', c.AgreedOn)
          FROM CarePlanConsent c LEFT JOIN Staff s ON s.StaffID = c.RecordedBy
          WHERE c.ClientID = CAST(?1 AS INTEGER) AND )") +
                                     kIsId + " ORDER BY c.AgreedOn, c.ConsentID",
                                 {r.Param(1)}))
      reply["Consents"].push_back({{"ConsentType", c[0]},
                                   {"ConsentStatus", c[1]},
                                   {"ConsentDetail", c[2]},
                                   {"MethodOfConsent", c[3]},
                                   {"RecordedBy", c[4]},
                                   {"WitnessedBy", c[5]},
                                   {"DateRecorded", c[6]}});
    for (const Row& a : db.Query(std::string(R"(
          SELECT a.DecisionArea, CASE WHEN a.ExpiredOn IS NULL THEN 'Active' ELSE 'Expired' END, a.Detail, a.Outcome,
                 strftime('%d/%m/%Y', a.AssessedOn, '+1 year'), COALESCE(s.Name, ''), strftime('%d/%m/%Y', a.AssessedOn),
                 '10:30', a.ActionTaken
          FROM CarePlanCapacity a LEFT JOIN Staff s ON s.StaffID = a.CompletedBy
          WHERE a.ClientID = CAST(?1 AS INTEGER) AND )") +
                                     kIsId + " ORDER BY a.AssessedOn, a.AssessmentID",
                                 {r.Param(1)}))
      reply["MCAs"].push_back({{"DecisionArea", a[0]},
                               {"AssessmentStatus", a[1]},
                               {"DecisionUnderReview", a[2]},
                               {"CapacityOutcome", a[3]},
                               {"ReviewDate", a[4]},
                               {"CompletedBy", a[5]},
                               {"CompletedDate", a[6]},
                               {"CompletedTime", a[7]},
                               {"AnyActionTaken", a[8]}});
    return reply.dump();
  });

  // StaffIndex, FFUser (1 a relative), MCID (client ids, each followed by
  // ","), Comment, URL (without "http://www."), ImageID1 and ImageID2 (0
  // none, an uploaded picture's id, or minus a video's id less 100): one
  // memory for each resident named, sharing its pictures.
  Save("SaveMemory", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (staff.empty() && r.Field("FFUser") == "1") staff = RelativeOf(db, r.Field("StaffIndex"), "");
    std::string mcid = r.Field("MCID"), comment = r.Field("Comment");
    std::vector<std::string> clients;
    for (size_t from = 0, comma; (comma = mcid.find(',', from)) != std::string::npos; from = comma + 1)
      clients.push_back(mcid.substr(from, comma - from));
    if (staff.empty() || clients.empty() || comment.empty() || !mcid.ends_with(",")) return "FAILED";
    for (const std::string& client : clients)
      if (!IsWhole(client) || db.Value("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER)", {client}).empty())
        return "FAILED";
    std::vector<std::string> items = {r.Field("ImageID1"), r.Field("ImageID2")};
    for (const std::string& id : items) {
      if (!IsWhole(id)) return "FAILED";
      if (id[0] != '-' && id != "0" &&
          db.Value("SELECT 1 FROM Picture WHERE PictureID = CAST(?1 AS INTEGER) AND ImageType = 'Note'", {id}).empty())
        return "FAILED";
    }
    for (const std::string& client : clients) {
      db.Exec(R"(
        INSERT INTO MemoryBox (ClientID, Detail, StaffID, EnteredAt, Status, Visible)
        VALUES (CAST(?1 AS INTEGER), ?2, ?3, datetime('now', 'localtime'), 1, 1))",
              {client, comment, staff});
      std::string memory = std::to_string(db.LastId());
      int position = 0;
      for (const std::string& id : items) {
        if (id == "0") continue;
        ++position;
        if (id[0] == '-') {
          // The composer uploaded the video: its note stands apart from the
          // home's notes, as the memory box keeps them.
          std::string video = std::to_string(-std::stoll(id) - 100);
          std::string note = std::to_string(9000000 + std::stoll(memory));
          db.Exec(R"(
            INSERT INTO HandoverNote (NoteID, ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText)
            VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), ?3, date('now', 'localtime'),
                    strftime('%H:%M', 'now', 'localtime'), datetime('now', 'localtime'), 'Memory', ?4))",
                  {note, client, staff, comment});
          db.Exec("INSERT INTO NoteVideo (NoteID, VideoID) VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER))",
                  {note, video});
          db.Exec("INSERT INTO MemoryBoxPart VALUES (CAST(?1 AS INTEGER), ?2, 'Video', ?3, 'memoryVideo.png')",
                  {memory, position, note});
          continue;
        }
        // The picture is shown by the memory's own id for it.
        std::string shown = "memory-" + memory + "-" + std::to_string(position);
        db.Exec(R"(
          INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                               ContentType, Bytes, SavedAt)
          SELECT 'Note', ?2, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType, Bytes, SavedAt
          FROM Picture WHERE PictureID = CAST(?1 AS INTEGER))",
                {id, shown});
        db.Exec("INSERT INTO MemoryBoxPart VALUES (CAST(?1 AS INTEGER), ?2, 'Image', ?3, '')",
                {memory, position, shown});
      }
      if (!r.Field("URL").empty())
        db.Exec("INSERT INTO MemoryBoxPart VALUES (CAST(?1 AS INTEGER), ?2, 'Internet', ?3, 'memoryLink.png')",
                {memory, ++position, r.Field("URL")});
    }
    return "Completed";
  });
}

}  // namespace demo
