// Choosing residents: who is monitored for a kind of record, whether the
// kind needs the resident's fob scanned, the staff record of the signed-in
// person at a sister home, the picture grids' lists, the bulk picture
// screen's lists and save, and a resident's new picture.
#include <nlohmann/json.hpp>

#include "demo/commands.h"

namespace demo {

namespace {

// The columns of a picker row, for residents `r` of sites `s`. The home's
// own residents carry no site GUID: only a visitor's site is switched to.
constexpr const char* kPickerColumns = R"(
  r.Sex, r.ClientID, r.ClientGUID, s.Name,
  CASE WHEN r.SiteID = 1 THEN '' ELSE s.SiteGUID END, r.Status, r.Forename || ' ' || r.Surname,
  'Room ' || r.RoomNumber || r.RoomSuffix2 || CASE WHEN r.RoomSuffix = '' THEN '' ELSE ', ' || r.RoomSuffix END
)";

// The tests every lookup shares: the device's care service group (none
// below 1), the search in the name, and visitors first.
constexpr const char* kPickerFilter = R"(
  AND (CAST(?2 AS INTEGER) < 1 OR r.CSGID = CAST(?2 AS INTEGER))
  AND (?3 = '' OR instr(lower(r.Forename || ' ' || r.Surname), ?3) > 0)
  ORDER BY CASE r.Status WHEN 2 THEN 0 WHEN 1 THEN 1 ELSE 2 END, r.Surname, r.Forename
)";

std::string PickerRows(Request& r, Db& db) {
  const std::string code = r.Param(1), csg = r.Param(4), search = r.Param(5);
  std::string columns = kPickerColumns;
  // Every resident with "AllRes2" (the switcher), the former ones for
  // reactivation, everyone living here for the kinds that choose a person.
  std::string statuses;
  if (code == "AllRes2")
    statuses = "0, 1, 2";
  else if (code == "REA")
    statuses = "0";
  else if (db.Value("SELECT PerPerson FROM MonitoringKind WHERE Code = ?1", {code}) == "1")
    statuses = "1, 2";
  if (!statuses.empty()) {
    return db.Reply("SELECT r.ClientID, r.Forename || ' ' || r.Surname, 'DONOTSHOW', '', " + columns +
                        " FROM Resident r JOIN Site s ON s.SiteID = r.SiteID WHERE r.Status IN (" + statuses + ")" +
                        kPickerFilter,
                    {code, csg, search}, kPipeRows);
  }
  return db.Reply(R"(
    SELECT m.MCID, r.Forename || ' ' || r.Surname, COALESCE(st.Name, 'The System'),
           CASE WHEN st.Name IS NULL THEN '' ELSE strftime('%d/%m/%Y %H:%M', m.LastAt) END, )" +
                      columns + R"(
    FROM MonitoringInstance m JOIN Resident r ON r.ClientID = m.ClientID JOIN Site s ON s.SiteID = r.SiteID
    LEFT JOIN Staff st ON st.StaffID = m.LastBy
    WHERE m.Code = ?1 AND r.Status IN (1, 2))" +
                      kPickerFilter,
                  {code, csg, search}, kPipeRows);
}

// Makes the picture last uploaded as "ResPic" under the id the resident's
// own picture of `type`, and for a resident also the picture by GUID.
std::string UsePicture(Request& r, Db& db, const char* type) {
  const std::string id = r.Field("ClientID");
  Rows latest = db.Query(
      "SELECT PictureID FROM Picture WHERE ImageType = 'ResPic' AND ImageID = ?1 ORDER BY PictureID DESC LIMIT 1",
      {id});
  if (latest.empty()) return "No picture has been uploaded";
  constexpr const char* kCopy = R"(
    INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, ContentType,
                         Bytes, SavedAt)
    SELECT ?2, ?3, ?4, '', CompressionRate, SiteCode, DeviceName, ContentType, Bytes, datetime('now', 'localtime')
    FROM Picture WHERE PictureID = ?1)";
  db.Exec(kCopy, {latest[0][0], type, id, r.Field("StaffIndex")});
  if (std::string(type) == "Resident") {
    std::string guid = db.Value("SELECT ClientGUID FROM Resident WHERE ClientID = ?1", {id});
    if (!guid.empty()) db.Exec(kCopy, {latest[0][0], "Resident2", guid, r.Field("StaffIndex")});
  }
  return "SUCCESS";
}

}  // namespace

DEMO_AREA(pickers) {
  // StaffIndex and ClientID: the picture just uploaded becomes the
  // resident's (or, while assessing, the pre-admission record's).
  Save("UpdateResPicture", [](Request& r, Db& db) { return UsePicture(r, db, "Resident"); });
  Save("Assessment_UpdateResPicture", [](Request& r, Db& db) { return UsePicture(r, db, "AssessmentResident"); });

  // Param1 the kind, Param2 the staff member, Param3 the type id, Param4 the
  // device's care service group, Param5 the search text in lower case.
  Command("GetMonResidents3_Guids_New", PickerRows);

  // Param1 1 the residents allocated to the staff member (Param4), 2 every
  // one living here; Param2 1 only those with outstanding tasks; Param3 1
  // most outstanding tasks first, 2 by room and name; Param5 the group.
  Command("GetResidentSelectList2", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT r.ClientID, r.Forename || ' ' || r.Surname, t.Outstanding, t.Urgent
      FROM Resident r JOIN ResidentTaskCount t ON t.ClientID = r.ClientID
      WHERE r.Status IN (1, 2)
        AND (?1 <> '1' OR EXISTS (SELECT 1 FROM StaffAllocation a WHERE a.ClientID = r.ClientID AND a.StaffID = ?4))
        AND (?2 <> '1' OR t.Outstanding + t.Urgent > 0)
        AND (CAST(?5 AS INTEGER) < 1 OR r.CSGID = CAST(?5 AS INTEGER))
      ORDER BY CASE WHEN ?3 = '2' THEN 0 ELSE -(t.Urgent + t.Outstanding) END,
               CASE WHEN ?3 = '2' THEN CAST(r.RoomNumber AS INTEGER) ELSE 0 END, r.Surname)",
                    {r.Param(1), r.Param(2), r.Param(3), r.Param(4), r.Param(5)}, kDataSet);
  });

  // StaffIndex: every resident living here, by first name, with the care
  // service groups, for the multi-record picker.
  Json("GetResidentSelectList", [](Request&, Db& db) {
    nlohmann::ordered_json reply = {{"csg", nlohmann::ordered_json::array()},
                                    {"clients", nlohmann::ordered_json::array()}};
    for (const auto& g : db.Query("SELECT CSGID, Name FROM CareServiceGroup WHERE Active = 1 ORDER BY CSGID"))
      reply["csg"].push_back({{"id", std::stoi(g[0])}, {"name", g[1]}});
    for (const auto& c : db.Query(R"(
        SELECT r.ClientGUID, r.Forename || ' ' || r.Surname, r.Forename, r.Surname, r.RoomNumber, r.RoomSuffix,
               r.RoomSuffix2, r.CSGID, COALESCE(t.Urgent, 0), COALESCE(t.Outstanding, 0)
        FROM Resident r LEFT JOIN ResidentTaskCount t ON t.ClientID = r.ClientID
        WHERE r.Status IN (1, 2) ORDER BY r.Forename, r.Surname)"))
      reply["clients"].push_back({{"id", c[0]},
                                  {"name", c[1]},
                                  {"forename", c[2]},
                                  {"surname", c[3]},
                                  {"roomNumber", c[4]},
                                  {"roomSuffix", c[5]},
                                  {"roomSuffix2", c[6]},
                                  {"csgId", std::stoi(c[7])},
                                  {"urgentIssues", std::stoi(c[8])},
                                  {"outstandingIssues", std::stoi(c[9])}});
    return reply;
  });

  // Param1 the staff member: everyone living here, for the bulk pictures.
  Command("AllResidents2", [](Request&, Db& db) {
    return db.Reply(
        "SELECT ClientID, Forename || ' ' || Surname FROM Resident WHERE Status IN (1, 2) ORDER BY Surname, Forename",
        {}, kPipeRows);
  });

  Command("GetShortcutNotes", [](Request&, Db& db) {
    return db.Reply("SELECT Title, Detail FROM ShortcutNote ORDER BY Position", {}, kPipeRows);
  });

  // Param1 the list's name: its texts, "&" written as "&amp;".
  Command("MonComments", [](Request& r, Db& db) {
    return db.Reply("SELECT replace(Text, '&', '&amp;') FROM CommentList WHERE ListName = ?1 ORDER BY Position",
                    {r.Param(1)}, kPipeRows);
  });

  // StaffIndex, then Comment1-10, Reslist1-10 (client ids, each followed by
  // ","), Image1-10 (the uploaded picture's id, -1 for none), ActFlag1-10.
  Save("SavePictures", [](Request& r, Db& db) -> std::string {
    for (int n = 1; n <= 10; ++n) {
      std::string image = r.Field("Image" + std::to_string(n));
      if (image == "-1" || image.empty()) continue;
      db.Exec(R"(
        INSERT INTO PictureNote (StaffIndex, Section, PictureID, Comment, Residents, Activity, SavedAt)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime')))",
              {r.Field("StaffIndex"), n, image, r.Field("Comment" + std::to_string(n)),
               r.Field("Reslist" + std::to_string(n)), r.Field("ActFlag" + std::to_string(n)) == "1" ? 1 : 0});
    }
    return "SUCCESS";
  });

  // Param1 the kind: 1 when the resident's fob must be scanned for it.
  Command("CheckQRCode", [](Request& r, Db& db) -> std::string {
    std::string required = db.Value("SELECT QRRequired FROM MonitoringKind WHERE Code = ?1", {r.Param(1)});
    return required.empty() ? "0" : required;
  });

  // Param1 the person's staff GUID, asked in the name of the site to map to:
  // their staff number there, or words when they have none.
  Command("Staff_ConvertStaffGuid", [](Request& r, Db& db) -> std::string {
    std::string index = db.Value(R"(
      SELECT ss.StaffIndex FROM SiteStaff ss JOIN Site s ON s.SiteID = ss.SiteID
      WHERE (s.SiteGUID = ?1 OR s.SiteCode = ?1 COLLATE NOCASE) AND ss.StaffGUID = ?2)",
                                 {r.Site(), r.Param(1)});
    return index.empty() ? "No Staff Record" : index;
  });
}

}  // namespace demo
