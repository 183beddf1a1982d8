// Care for many residents at once: the residents each bulk screen lists,
// the creams and their information, and the saves. Every save files one
// note in the handover for each resident it names (demo/care_notes.h), and
// checks every id before it files anything.
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// The residents a bulk kind lists, other sites' first, as the picture
// tiles want them: `columns` is the select list over r (Resident), s
// (Site) and k (RecordingKind, the kind's base). ?1 is the care service
// group (-1 or "" for all).
std::string Listed(const std::string& columns) {
  return "SELECT " + columns + R"(
    FROM Resident r JOIN Site s ON s.SiteID = r.SiteID JOIN RecordingKind k ON k.Code = ?2
    WHERE r.Status IN (1, 2) AND (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR r.CSGID = CAST(?1 AS INTEGER))
    ORDER BY r.Status = 2 DESC, r.Surname, r.Forename)";
}

// MCID, name, client id, a text the screens do not read, client GUID, site
// name, site GUID, 2 for a resident of another site else 1.
const std::string kGuidRows = Listed(
    "k.Base + r.ClientID, r.Forename || ' ' || r.Surname, r.ClientID, r.KnownAs, r.ClientGUID, s.Name, "
    "s.SiteGUID, CASE WHEN r.Status = 2 THEN 2 ELSE 1 END");
// MCID, name, client id.
const std::string kPlainRows = Listed("k.Base + r.ClientID, r.Forename || ' ' || r.Surname, r.ClientID");

// The creams not yet applied on a day in a part of it: ?1 dd/mm/yyyy, ?2
// the part, ?3 the care service group.
constexpr const char* kCreamRows = R"(
  SELECT c.ProfileID, r.Forename || ' ' || r.Surname, c.Medicine, r.ClientID
  FROM CreamProfile c JOIN Resident r ON r.ClientID = c.ClientID
  WHERE c.StoppedOn IS NULL AND r.Status IN (1, 2)
    AND (?3 = '' OR CAST(?3 AS INTEGER) = -1 OR r.CSGID = CAST(?3 AS INTEGER))
    AND NOT EXISTS (SELECT 1 FROM CreamApplication a WHERE a.ProfileID = c.ProfileID AND a.DateWhen = ?2
                    AND a.AppliedOn = substr(?1, 7, 4) || '-' || substr(?1, 4, 2) || '-' || substr(?1, 1, 2))
  ORDER BY r.Status = 2 DESC, r.Surname, r.Forename, c.Medicine)";

// The ids of a form save's MCID field, each followed by ",".
std::vector<std::string> Ids(const std::string& list) {
  std::vector<std::string> ids = Split(list, ",");
  if (!ids.empty() && ids.back().empty()) ids.pop_back();
  return ids;
}

// The residents of the ids, in order: none when any id is not one of the
// kind, or when there are none.
std::optional<std::vector<std::pair<std::string, std::string>>> ResidentsOf(Db& db, const std::string& list,
                                                                            const std::string& kind) {
  std::vector<std::pair<std::string, std::string>> residents;  // client id, MCID
  for (const std::string& id : Ids(list)) {
    std::optional<std::string> client = ResidentOfInstance(db, id, kind);
    if (!client) return std::nullopt;
    residents.push_back({*client, id});
  }
  if (residents.empty()) return std::nullopt;
  return residents;
}

bool IsDate(const std::string& date) {
  try {
    IsoDate(date);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// A form save of the plain kinds: one note for each ticked resident.
struct FormNote {
  std::string kind, staffIndex, mcids, date, time, text;
};
bool FileFormNotes(Db& db, const FormNote& f) {
  auto residents = ResidentsOf(db, f.mcids, f.kind);
  std::string staff = StaffOfIndex(db, f.staffIndex);
  if (!residents || staff.empty() || !IsDate(f.date) || f.text.empty()) return false;
  std::string area = db.Value("SELECT Area FROM RecordingKind WHERE Code = ?1", {f.kind});
  for (const auto& [client, mcid] : *residents)
    FileCareNote(db, {.clientId = client,
                      .staffId = staff,
                      .date = f.date,
                      .time = f.time,
                      .area = area,
                      .text = f.text,
                      .mcid = mcid});
  return true;
}

std::string Today(Db& db) { return db.Value("SELECT strftime('%d/%m/%Y', 'now', 'localtime')"); }
std::string TimeNow(Db& db) { return db.Value("SELECT strftime('%H:%M', 'now', 'localtime')"); }

// An image id of an activity record: a picture's id as its text, 0 for
// none, or a video's negative number.
std::string ImageIdOf(const nlohmann::json& record, const char* key) {
  if (!record.contains(key)) return "0";
  const auto& v = record[key];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return v.dump();
  return "";
}

bool IsPictureId(const std::string& id) {
  return !id.empty() && id != "0" && id.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

DEMO_AREA(bulk) {
  // Param1 DateValue, Param2 StaffIndex, Param3 the care service group.
  Command("BathResidents3_Guid", [](Request& r, Db& db) { return db.Reply(kGuidRows, {r.Param(3), "BA"}, kPipeRows); });
  // Param1 StaffIndex, Param2 the care service group.
  Command("MovementResidents3_Guid", [](Request& r, Db& db) {
    return db.Reply(kGuidRows, {r.Param(2), "MC"}, kPipeRows);
  });
  Command("ActivityResidents3_Guids", [](Request& r, Db& db) {
    return db.Reply(kGuidRows, {r.Param(2), "AC"}, kPipeRows);
  });
  Command("SleepResidents3", [](Request& r, Db& db) { return db.Reply(kPlainRows, {r.Param(2), "SC"}, kPipeRows); });
  // Param1 DateValue, Param2 StaffIndex, Param3 the care service group.
  Command("BedResidents3", [](Request& r, Db& db) { return db.Reply(kPlainRows, {r.Param(3), "EC"}, kPipeRows); });

  // Param1 StaffIndex, Param2 the care service group: MCID, name, when the
  // resident was last checked, client id.
  Command("GetWellbeingRes2", [](Request& r, Db& db) {
    return db.Reply(Listed(R"(k.Base + r.ClientID, r.Forename || ' ' || r.Surname,
      COALESCE((SELECT 'Last checked ' || strftime('%d/%m/%Y %H:%M', n.EnteredAt) FROM HandoverNote n
                WHERE n.ClientID = r.ClientID AND n.Area = k.Area ORDER BY n.EnteredAt DESC, n.NoteID DESC LIMIT 1),
               'Not checked yet'),
      r.ClientID)"),
                    {r.Param(2), "WC"}, kPipeRows);
  });

  // Param1 DateValue, Param2 the part of the day, Param3 StaffIndex, Param4
  // the care service group: each cream still to apply then.
  Command("CreamResidents3", [](Request& r, Db& db) {
    return db.Reply(kCreamRows, {r.Param(1), r.Param(2), r.Param(4)}, kPipeRows);
  });
  // The same for every care service group.
  Command("CreamResidents2", [](Request& r, Db& db) {
    return db.Reply(kCreamRows, {r.Param(1), r.Param(2), ""}, kPipeRows);
  });

  // Param1 a cream's id: its details, its marks on the body map, who last
  // applied it, and the resident's sex and name.
  Command("GetCreamInfo", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT c.MedicationType, c.Medicine, c.Reason, strftime('%d/%m/%Y', c.StartedOn), c.HowToApply, c.Frequency,
             c.Xa, c.Ya, c.Xb, c.Yb, c.Xc, c.Yc, c.Xd, c.Yd,
             COALESCE((SELECT s.Name || ', ' || strftime('%d/%m/%Y', a.AppliedOn) || ' (' || a.DateWhen || ')'
                       FROM CreamApplication a JOIN Staff s ON s.StaffID = a.StaffID WHERE a.ProfileID = c.ProfileID
                       ORDER BY a.AppliedOn DESC, a.ApplicationID DESC LIMIT 1), 'Not applied yet'),
             CASE WHEN r.Sex = 'Female' THEN 'F' ELSE 'M' END, c.HasImage, r.Forename || ' ' || r.Surname
      FROM CreamProfile c JOIN Resident r ON r.ClientID = c.ClientID
      WHERE c.ProfileID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });

  // The escaped JSON records, posted with no field name.
  Save("SaveBathJson", [](Request& r, Db& db) -> std::string {
    return FileBulkRecord(db, r.Field(""), {.kind = "BA"}) ? "SUCCESS" : "FAILED";
  });
  // Comment holds the position the resident was found in, Comment2 the
  // movement.
  Save("SaveMovementJson", [](Request& r, Db& db) -> std::string {
    nlohmann::json record = nlohmann::json::parse(r.Field(""), nullptr, false);
    if (!record.is_object() || !record.contains("Comment2") || !record["Comment2"].is_string() ||
        record["Comment2"].get<std::string>().empty())
      return "FAILED";
    return FileBulkRecord(db, r.Field(""), {.kind = "MC"}) ? "SUCCESS" : "FAILED";
  });
  // With ImageID1 and ImageID2: a picture's id (a text), 0 for none, or a
  // video as -(id + 100). The note shows the first picture; both slots are
  // kept.
  Save("SaveActivityJson", [](Request& r, Db& db) -> std::string {
    nlohmann::json record = nlohmann::json::parse(r.Field(""), nullptr, false);
    if (!record.is_object()) return "FAILED";
    std::string first = ImageIdOf(record, "ImageID1"), second = ImageIdOf(record, "ImageID2");
    if (first.empty() || second.empty()) return "FAILED";
    for (const std::string& id : {first, second})
      if (IsPictureId(id) && db.Value("SELECT 1 FROM Picture WHERE PictureID = CAST(?1 AS INTEGER)", {id}).empty())
        return "FAILED";
    // The note carries a picture, never a video.
    record.erase("ImageID2");
    if (IsPictureId(first)) {
      record["ImageID1"] = first;
    } else if (IsPictureId(second)) {
      record["ImageID1"] = second;
    } else {
      record.erase("ImageID1");
    }
    std::optional<int> filed = FileBulkRecord(db, record.dump(), {.kind = "AC"});
    if (!filed) return "FAILED";
    int64_t last = db.LastId();
    for (int64_t note = last - *filed + 1; note <= last; ++note)
      for (int slot : {1, 2}) {
        const std::string& id = slot == 1 ? first : second;
        if (id != "0")
          db.Exec("INSERT INTO ActivityPicture (NoteID, Slot, ImageID) VALUES (?1, ?2, CAST(?3 AS INTEGER))",
                  {note, slot, id});
      }
    return "Completed";
  });

  // StaffIndex, DateValue, Time, Comment, MCID (each followed by ","); the
  // one-resident form names its staff key StaffID and sends one MCID.
  Save("SaveSleep", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Field("StaffID").empty() ? r.Field("StaffIndex") : r.Field("StaffID");
    return FileFormNotes(db, {.kind = "SC",
                              .staffIndex = staff,
                              .mcids = r.Field("MCID"),
                              .date = r.Field("DateValue"),
                              .time = r.Field("Time"),
                              .text = r.Field("Comment")})
               ? "SUCCESS"
               : "FAILED";
  });
  // StaffIndex, DateValue, MCID. The screen knows no success word: only a
  // reply that says it failed counts as a failure.
  Save("SaveBed", [](Request& r, Db& db) -> std::string {
    return FileFormNotes(db, {.kind = "EC",
                              .staffIndex = r.Field("StaffIndex"),
                              .mcids = r.Field("MCID"),
                              .date = r.Field("DateValue"),
                              .time = "Day",
                              .text = "Bed changed."})
               ? "Saved"
               : "Save failed";
  });
  // StaffIndex, Comment, MCID: a check made now.
  Save("SaveWellbeing", [](Request& r, Db& db) -> std::string {
    return FileFormNotes(db, {.kind = "WC",
                              .staffIndex = r.Field("StaffIndex"),
                              .mcids = r.Field("MCID"),
                              .date = Today(db),
                              .time = TimeNow(db),
                              .text = r.Field("Comment")})
               ? "SUCCESS"
               : "FAILED";
  });
  // StaffIndex, DateValue, DateWhen (the part of the day), Comment, MCID
  // (the creams' ids, each followed by ","): the application and a note.
  Save("SaveCreams", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex")), date = r.Field("DateValue");
    std::string when = r.Field("DateWhen"), comment = r.Field("Comment");
    if (staff.empty() || !IsDate(date) || when.empty() || comment.empty()) return "FAILED";
    std::vector<std::pair<std::string, std::string>> creams;  // client id, medicine
    for (const std::string& id : Ids(r.Field("MCID"))) {
      Rows rows = db.Query(
          "SELECT ClientID, Medicine FROM CreamProfile WHERE ProfileID = CAST(?1 AS INTEGER) AND ?1 GLOB '[0-9]*' "
          "AND ?1 NOT GLOB '*[^0-9]*' AND StoppedOn IS NULL",
          {id});
      if (rows.empty()) return "FAILED";
      creams.push_back({rows[0][0], rows[0][1]});
    }
    if (creams.empty()) return "FAILED";
    std::vector<std::string> ids = Ids(r.Field("MCID"));
    for (size_t i = 0; i < creams.size(); ++i) {
      db.Exec(R"(
        INSERT INTO CreamApplication (ProfileID, StaffID, AppliedOn, DateWhen, Comment, EnteredAt)
        VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, datetime('now', 'localtime')))",
              {ids[i], staff, IsoDate(date), when, comment});
      FileCareNote(db, {.clientId = creams[i].first,
                        .staffId = staff,
                        .date = date,
                        .time = when,
                        .area = "Creams",
                        .text = creams[i].second + ": " + comment});
    }
    return "SUCCESS";
  });
}

}  // namespace demo
