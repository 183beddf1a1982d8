// What the picture overlays ask: the details of a note with a photo, and
// the registration of a video before its upload.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(imaging) {
  // Param1 the note id (a note with a photo, or a handover note): one row
  // of the note's time, text, who recorded it, when, the resident's name
  // and what is attached ("Has Image!", "Has Video!" or nothing).
  Command("GetNoteDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y %H:%M', n.EnteredWhen), n.NoteDetail, s.Name,
             strftime('%d/%m/%Y %H:%M', n.EnteredWhen), n.ClientName, 'Has Image!'
      FROM PhotoNote n JOIN Staff s ON s.StaffID = n.EnteredBy
      WHERE n.NoteID = ?1
      UNION ALL
      SELECT strftime('%d/%m/%Y ', h.EventDate) || h.EventTime, h.NoteText, COALESCE(s.Name, ''),
             strftime('%d/%m/%Y %H:%M', h.EnteredAt), c.Forename || ' ' || c.Surname,
             CASE WHEN h.PictureID IS NOT NULL THEN 'Has Image!'
                  WHEN EXISTS (SELECT 1 FROM NoteVideo v WHERE v.NoteID = h.NoteID) THEN 'Has Video!' ELSE '' END
      FROM HandoverNote h JOIN Resident c ON c.ClientID = h.ClientID LEFT JOIN Staff s ON s.StaffID = h.StaffID
      WHERE h.NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
        AND NOT EXISTS (SELECT 1 FROM PhotoNote WHERE NoteID = ?1)
      LIMIT 1)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the staff index, Param2 the video's file type, Param3 its size
  // in bytes. The reply is the new video id and its storage key, or why the
  // home keeps no more videos.
  Command("InitVideo", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT Value FROM SiteSetting WHERE Name = 'VideosOn'") != "1") return "ERROR;NO VIDEOS";
    std::string full = db.Value(R"(
      SELECT COALESCE(SUM(SizeBytes), 0) + CAST(?1 AS INTEGER) >
             (SELECT CAST(Value AS INTEGER) FROM SiteSetting WHERE Name = 'VideoStoreBytes')
      FROM VideoRegistration)",
                                {r.Param(3)});
    if (full == "1") return "ERROR;NO SPACE";
    db.Exec(R"(
      INSERT INTO VideoRegistration (StaffIndex, FileType, SizeBytes, GuidStore, RegisteredAt)
      VALUES (?1, ?2, CAST(?3 AS INTEGER), lower(hex(randomblob(16))), datetime('now', 'localtime')))",
            {r.Param(1), r.Param(2), r.Param(3)});
    return Join({std::to_string(db.LastId()),
                 db.Value("SELECT GuidStore FROM VideoRegistration WHERE VideoID = ?1", {db.LastId()})},
                sep::kField);
  });
}

}  // namespace demo
