// The handover: every note that records and notes have filed, newest
// first, narrowed by time, red flag, a search, the care service group and
// a note filtering group; and the address of a note's video.
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// The ten fields of a handover note over n (HandoverNote), c (Resident),
// s (Staff) and v (NoteVideo). A record's note is a heading (its kind) and
// a body; a note written by hand is plain. The client unescapes the reply,
// so a "%" in a note is sent escaped.
constexpr const char* kNoteRows = R"(
  SELECT strftime('%d/%m/%Y ', n.EventDate) || n.EventTime,
         replace(CASE WHEN n.Area = 'Note' THEN n.NoteText ELSE n.Area || '»' || n.NoteText END, '%', '%25'),
         COALESCE(s.Name, ''), strftime('%d/%m/%Y %H:%M', n.EnteredAt),
         CASE WHEN n.RedFlagDays > 0
               AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime') THEN 1 ELSE 0 END,
         CASE WHEN n.PictureID IS NOT NULL THEN 'Has Image!' WHEN v.NoteID IS NOT NULL THEN 'Has Video!' ELSE '' END,
         n.NoteID, c.Forename || ' ' || c.Surname, CASE WHEN n.Area = 'Note' THEN n.NoteID ELSE -1 END,
         COALESCE(s.Role, '')
  FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID LEFT JOIN Staff s ON s.StaffID = n.StaffID
       LEFT JOIN NoteVideo v ON v.NoteID = n.NoteID
  WHERE (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR c.CSGID = CAST(?1 AS INTEGER)))";

constexpr const char* kNewestFirst = " ORDER BY n.EnteredAt DESC, n.NoteID DESC";

}  // namespace

DEMO_AREA(handover) {
  // Param1 StaffIndex, Param2 the care service group (-1 for all): client
  // id, name, short name and the resident's own group.
  Command("AllResidents3", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ClientID, Forename || ' ' || Surname, KnownAs || ' ' || substr(Surname, 1, 1) || '.', CSGID
      FROM Resident
      WHERE Status IN (1, 2) AND (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR CSGID = CAST(?1 AS INTEGER))
      ORDER BY Surname, Forename)",
                    {r.Param(2)}, kPipeRows);
  });

  // Param1 the time filter (0 red-flagged notes still in force, else the
  // last that many hours), Param2 the note filtering group (0 for every
  // note), Param3 StaffIndex, Param4 the care service group.
  Command("GetHandoverNotes2", [](Request& r, Db& db) {
    return db.Reply(std::string(kNoteRows) + R"(
      AND CASE WHEN CAST(?2 AS INTEGER) = 0
               THEN n.RedFlagDays > 0 AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime')
               ELSE n.EnteredAt >= datetime('now', 'localtime', '-' || CAST(?2 AS INTEGER) || ' hours') END
      AND (?3 = '0' OR EXISTS (
            SELECT 1 FROM NoteFilterGroup g WHERE g.GroupID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'
              AND (g.Mode = '1') <> (n.Area IN (SELECT a.Area FROM NoteFilterArea a WHERE a.GroupID = g.GroupID))))
    )" + kNewestFirst,
                    {r.Param(4), r.Param(1), r.Param(2)}, kDataSet);
  });

  // Param1 the client id (-1 for all), the first and last day (dd/mm/yyyy)
  // and a phrase, joined by "|"; Param2 StaffIndex, Param3 the care
  // service group. Days that are not dates find nothing.
  Command("GetHandoverNotesSearch", [](Request& r, Db& db) -> std::string {
    std::vector<std::string> parts = Split(r.Param(1), "|");
    if (parts.size() < 4) return "";
    std::string phrase = parts[3];
    for (size_t i = 4; i < parts.size(); ++i) phrase += "|" + parts[i];
    std::string from, to;
    try {
      from = IsoDate(parts[1]);
      to = IsoDate(parts[2]);
    } catch (const std::invalid_argument&) {
      return "";
    }
    return db.Reply(std::string(kNoteRows) + R"(
      AND (CAST(?2 AS INTEGER) = -1 OR n.ClientID = CAST(?2 AS INTEGER))
      AND n.EventDate BETWEEN ?3 AND ?4
      AND (?5 = '' OR instr(lower(n.NoteText), lower(?5)) > 0))" +
                        kNewestFirst,
                    {r.Param(3), parts[0], from, to, phrase}, kDataSet);
  });

  Command("GetNoteFilteringGroups", [](Request&, Db& db) {
    return db.Reply("SELECT GroupID, Name, Mode FROM NoteFilterGroup ORDER BY GroupID", {}, kDataSet);
  });

  // StaffIndex, NoteIndex: where the note's video streams, its file, its
  // id and the page that shows it. Someone who is not on the staff may not
  // see it, unless it is a relative's account and the note is about their
  // resident.
  Save("GetNoteVideoURL", [](Request& r, Db& db) -> std::string {
    bool relativesResident = !db.Value(R"(
      SELECT 1 FROM RelativeAccount a JOIN HandoverNote n ON n.ClientID = a.ClientID
      WHERE a.AccountID = CAST(?1 AS INTEGER) AND n.NoteID = CAST(?2 AS INTEGER))",
                                       {r.Field("StaffIndex"), r.Field("NoteIndex")})
                                  .empty();
    if (StaffOfIndex(db, r.Field("StaffIndex")).empty() && !relativesResident) return "INVALID ACCESS";
    Rows rows = db.Query(R"(
      SELECT v.VideoID, COALESCE(g.GuidStore, 'video' || v.VideoID) || '.' || COALESCE(g.FileType, 'mp4')
      FROM NoteVideo v LEFT JOIN VideoRegistration g ON g.VideoID = v.VideoID
      WHERE v.NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                         {r.Field("NoteIndex")});
    if (rows.empty()) return "NO VIDEO";
    std::string base = "https://" + r.Header("Host") + "/Tendwick/";
    return "SUCCESS;" + base + "VideoStream.ashx?VideoID=" + rows[0][0] + ";" + rows[0][1] + ";" + rows[0][0] + ";" +
           base + "VideoViewer.aspx";
  });
  // SavedBy, NoteDate ("dd/mm/yyyy HH:MM:00"), NoteTitle (empty) and
  // SaveString: for each resident "client id¿red flag days¿text»". One note
  // is filed for each record; a record that names nobody of the home, or a
  // date that is not one, files none of them.
  Save("CreateHandoverNote", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("SavedBy"));
    std::string when = r.Field("NoteDate");
    if (staff.empty() || when.size() != 19 || when.substr(16) != ":00") return "FAILED";
    std::vector<CareNote> notes;
    std::vector<std::string> records = Split(r.Field("SaveString"), "»");
    // Every record ends with the separator: the piece after the last is empty.
    if (records.empty() || !records.back().empty()) return "FAILED";
    records.pop_back();
    for (const std::string& record : records) {
      std::vector<std::string> f = Split(record, "¿");
      if (f.size() != 3 || f[2].empty() ||
          db.Value("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'", {f[0]})
              .empty() ||
          f[1].empty() || f[1].size() > 3 || f[1].find_first_not_of("0123456789") != std::string::npos)
        return "FAILED";
      notes.push_back({.clientId = f[0],
                       .staffId = staff,
                       .date = when.substr(0, 10),
                       .time = when.substr(11, 5),
                       .area = "Note",
                       .text = f[2],
                       .redFlagDays = std::stoi(f[1])});
    }
    if (notes.empty()) return "FAILED";
    try {
      IsoDate(when.substr(0, 10));
    } catch (const std::invalid_argument&) {
      return "FAILED";
    }
    for (const auto& n : notes) FileCareNote(db, n);
    return "COMPLETED";
  });
}

}  // namespace demo
