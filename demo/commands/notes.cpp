// Notes written by hand for one resident or several: the residents a note
// may be filed for, and the note itself, which becomes a handover note for
// each of them, with its picture or its video.
#include <optional>

#include <nlohmann/json.hpp>

#include "demo/batch_keys.h"
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {

DEMO_AREA(notes) {
  // Param1 StaffIndex, Param2 the care service group (-1 for all), Param3
  // a search text in lower case ("" for everyone). Residents of other
  // sites first: client id, name, short name, a text the screen does not
  // read, client GUID, site name, site GUID, 2 for another site's
  // resident else 1.
  Command("AllResidents4_Guids", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT r.ClientID, r.Forename || ' ' || r.Surname, r.KnownAs || ' ' || substr(r.Surname, 1, 1) || '.',
             r.RoomNumber, r.ClientGUID, s.Name, s.SiteGUID, CASE WHEN r.Status = 2 THEN 2 ELSE 1 END
      FROM Resident r JOIN Site s ON s.SiteID = r.SiteID
      WHERE r.Status IN (1, 2) AND (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR r.CSGID = CAST(?1 AS INTEGER))
        AND (?2 = '' OR instr(lower(r.Forename || ' ' || r.Surname || ' ' || r.KnownAs), ?2) > 0)
      ORDER BY r.Status = 2 DESC, r.Surname, r.Forename)",
                    {r.Param(2), r.Param(3)}, kPipeRows);
  });

  // The escaped JSON record with no field name: the bulk record with its
  // site key spelt "SiteGUID" and client ids, ImageID1 (0, a picture's id
  // as a text, or a video as -(id + 100)), RedFlag, HealthIssue and
  // RefList.
  Save("AddResidentNoteJSON", [](Request& r, Db& db) -> std::string {
    nlohmann::json record = nlohmann::json::parse(r.Field(""), nullptr, false);
    if (!record.is_object() || !record.contains("ImageID1")) return "FAILED";
    const nlohmann::json& image = record["ImageID1"];
    std::optional<long long> video;
    if (image.is_number_integer() && image.get<long long>() <= -100) {
      video = -image.get<long long>() - 100;
      record.erase("ImageID1");
    } else if (image.is_string()) {
      if (db.Value("SELECT 1 FROM Picture WHERE PictureID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                   {image.get<std::string>()})
              .empty())
        return "FAILED";
    } else if (!(image.is_number_integer() && image.get<long long>() == 0)) {
      return "FAILED";
    }
    std::optional<int> filed =
        FileBulkRecord(db, record.dump(), {.kind = "GN", .siteKey = "SiteGUID", .clientIds = true});
    if (!filed) return "FAILED";
    if (video) {
      int64_t last = db.LastId();
      for (int64_t note = last - *filed + 1; note <= last; ++note)
        db.Exec("INSERT INTO NoteVideo (NoteID, VideoID) VALUES (?1, ?2)", {note, *video});
    }
    return "SUCCESS";
  });
  // The multi-record screen's general note comes in its batches too.
  BatchKeys("AddResidentNoteJSON", {""});
}

}  // namespace demo
