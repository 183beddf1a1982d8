// The form designer: the lists a form may use, a kind's design as one row,
// the check that a name is free, saving a draft kind with its icon and
// schedule, activating it (it then shows among the record areas and can be
// started for a resident), and the note template builder's residents and
// its test, which fills a template in for one resident.
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {

namespace {

bool Number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-.0123456789") == std::string::npos;
}
bool Digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The kind's design, as the designer and the recording read it. A new kind
// (-1) starts from a blank design, recorded with the date and time, once a
// day, on the day shift.
constexpr const char* kDesignRow = R"(
  SELECT m.CustMonitoringID, t.Code, k.Name, m.Description, m.MessageBox, m.HasImage, m.FormKind, m.IncludeDateTime, m.MustUseQRCodes, m.CareReviewID, m.LoadPreviousData, m.CommentType,
         m.CommentList, m.CommentTemplate, m.NoPictures, m.IncludeHealthIssue, m.IncludeRedFlag, t.FreqDays,
         t.FreqHours, w.CustomTimes, t.PostponeDays, t.HoursThreshold, t.TargetShift, t.State, '', m.PromptToSave
  FROM CustomMonitoring m JOIN MonitoringType t ON t.TypeID = m.CustMonitoringID
    JOIN MonitoringKind k ON k.Code = t.Code JOIN CustomTypeTimes w ON w.TypeID = t.TypeID
  WHERE m.CustMonitoringID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')";

constexpr const char* kNewDesignRow = R"(
  SELECT -1, '', '', '', 0, 0, 'Multi Form', 1, 0, 0, 0, 'None', '', '', 0, 0, 0, '1', '0', '', 0, 0, 1, 0, '', 0)";

// Whether another kind already bears the name (its first 20 characters).
bool NameTaken(Db& db, const std::string& name, const std::string& id) {
  return db.Value(R"(
    SELECT COUNT(*) FROM MonitoringKind k JOIN MonitoringType t ON t.Code = k.Code
    WHERE lower(substr(k.Name, 1, 20)) = lower(substr(trim(?1), 1, 20)) AND t.TypeID <> CAST(?2 AS INTEGER))",
                  {name, id}) != "0";
}

std::vector<std::string> WindowPieces(const std::string& times) {
  std::vector<std::string> pieces = Split(times, ";");
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// A template filled in for a resident and a member of staff, as a recorded
// form fills it: the facts in square brackets, the answers of the lists in
// braces ("no answer" while nothing was chosen), and no IF clause, since no
// list has an answer yet.
std::string FillTemplate(Db& db, std::string text, const std::string& client, const std::string& staff) {
  Rows resident = db.Query(R"(
    SELECT r.Forename || ' ' || r.Surname, r.Forename, r.Sex, strftime('%d/%m/%Y', r.BornOn),
           strftime('%d/%m/%Y', r.AdmittedOn), r.RoomNumber || CASE r.RoomSuffix WHEN '' THEN '' ELSE ', ' ||
           r.RoomSuffix END, s.Name
    FROM Resident r JOIN Site s ON s.SiteID = r.SiteID WHERE r.ClientID = CAST(?1 AS INTEGER))",
                           {client});
  Rows member = db.Query("SELECT Name, CompanyName FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff});
  if (resident.empty()) return "The resident could not be found.";
  const Row& c = resident[0];
  bool male = c[2] == "Male";
  std::string staffName = member.empty() ? "" : member[0][0];
  std::string staffFirst = staffName.substr(0, staffName.find(' '));
  const std::vector<std::pair<std::string, std::string>> facts = {
      {"[He / She]", male ? "He" : "She"},
      {"[His / Her]", male ? "His" : "Her"},
      {"[Him / Her]", male ? "Him" : "Her"},
      {"[DOB]", c[3]},
      {"[DOA]", c[4]},
      {"[Room Number]", c[5]},
      {"[Full Name]", c[0]},
      {"[First Name]", c[1]},
      {"[GP]", "Dr Farah"},
      {"[Surgery]", "Elm Street Surgery"},
      {"[Mental H. GP]", "Dr Okonjo"},
      {"[Company]", member.empty() ? c[6] : member[0][1]},
      {"[SFull Name]", staffName},
      {"[SFirst Name]", staffFirst},
  };
  auto replaceAll = [&text](const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  for (const auto& [from, to] : facts) replaceAll(from, to);
  // IF clauses come out whole: no list holds an answer in a test.
  for (size_t at = text.find("{IF "); at != std::string::npos; at = text.find("{IF ", at)) {
    size_t end = text.find('}', at);
    if (end == std::string::npos) break;
    size_t from = at > 0 && text[at - 1] == ' ' ? at - 1 : at;
    text.erase(from, end + 1 - from);
    at = from;
  }
  for (int n = 1; n <= 4; ++n) replaceAll("{List" + std::to_string(n) + "}", "(no answer)");
  return text;
}

}  // namespace

DEMO_AREA(designer) {
  // The lookup lists a comment may use (1: the home's own, which can be
  // edited; 0: kept by the home), then the care review's sections.
  Command("GetCustomMonitoringLists", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT 'SelectLists', Structure, Text, 1 FROM (SELECT * FROM LookupList ORDER BY Text)
      UNION ALL SELECT 'SelectLists', Structure, Text, 0 FROM (SELECT * FROM SpecialList ORDER BY Text)
      UNION ALL SELECT 'CareReview', SectionID, Name, '' FROM (SELECT * FROM CareReviewDomain ORDER BY Sort))",
                    {}, kDataSet);
  });

  // Param1 the kind (-1 a new one), Param2 the staff index: its design.
  Command("GetCustomMonitoringData", [](Request& r, Db& db) {
    if (r.Param(1) == "-1") return db.Reply(kNewDesignRow, {}, kDataSet);
    return db.Reply(kDesignRow, {r.Param(1)}, kDataSet);
  });

  // Param1 a name (up to 20 characters), Param2 the kind it is for (-1 new).
  Command("CheckCustomMonitoringName", [](Request& r, Db& db) -> std::string {
    std::string name = r.Param(1), id = r.Param(2);
    if (!Number(id)) return "ERROR: no kind given";
    bool free = !name.empty() && !NameTaken(db, name, id);
    return free ? "SUCCESS" : "NAME IN USE";
  });

  // A draft kind's design, new (custMonID -1) or changed. ImageID is a
  // picture uploaded as "CustomMonitoring", or 0 to keep the icon. A new
  // kind's reply carries its id after "COMPLETED;".
  Save("SaveCustomMonitoring", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("custMonID"), name = r.Field("MonName"), staff = r.Field("LoadedBy");
    for (const char* key :
         {"custMonID", "ShowMessageBox", "IncludeDateTime", "MustUseQRCodes", "CareReviewID", "NoPictures",
          "DefaultFreqDays", "DefaultSubFreqHours", "PostponeDays", "HoursThreshold", "TargetShift", "ImageID"})
      if (!Number(r.Field(key))) return std::string("ERROR: ") + key + " is no number";
    if (r.Field("CustType") != "Multi Form") return "ERROR: only multi-resident forms are designed on a tablet";
    if (name.find_first_not_of(' ') == std::string::npos) return "ERROR: the kind has no name";
    if (NameTaken(db, name, id)) return "ERROR: the name is in use";
    std::vector<std::string> windows = WindowPieces(r.Field("CustomTimes"));
    if (r.Field("DefaultSubFreqHours") == "-1" && windows.size() < 2) return "ERROR: no times given";
    bool created = id == "-1";
    if (created) {
      id = db.Value("SELECT MAX(TypeID) + 1 FROM MonitoringType WHERE TypeID < 100");
      db.Exec("INSERT INTO MonitoringKind (Code, Name) VALUES (?1, ?2)", {id, name});
      db.Exec(R"(
        INSERT INTO MonitoringType (TypeID, Code, FreqDays, FreqHours, TargetShift, StartReason, Kind, State,
                                    CreatedBy, CreatedAt)
        VALUES (CAST(?1 AS INTEGER), ?1, '1', '0', 1, '', 'custom', 0, CAST(?2 AS INTEGER),
                datetime('now', 'localtime')))",
              {id, staff});
      db.Exec("INSERT INTO CustomMonitoring (CustMonitoringID, FormKind) VALUES (CAST(?1 AS INTEGER), 'Multi Form')",
              {id});
    } else if (db.Value("SELECT State FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER) AND Kind = 'custom'"
                        " AND TypeID IN (SELECT CustMonitoringID FROM CustomMonitoring)",
                        {id}) != "0") {
      return "ERROR: only a draft can be changed";
    }
    db.Exec("UPDATE MonitoringKind SET Name = ?2 WHERE Code = (SELECT Code FROM MonitoringType WHERE TypeID = ?1)",
            {id, name});
    db.Exec(R"(
      UPDATE MonitoringType SET FreqDays = ?2, FreqHours = ?3, PostponeDays = CAST(?4 AS INTEGER),
             HoursThreshold = CAST(?5 AS INTEGER), TargetShift = CAST(?6 AS INTEGER), StartReason = ?7
      WHERE TypeID = CAST(?1 AS INTEGER))",
            {id, r.Field("DefaultFreqDays"), r.Field("DefaultSubFreqHours"), r.Field("PostponeDays"),
             r.Field("HoursThreshold"), r.Field("TargetShift"), r.Field("Description")});
    db.Exec("DELETE FROM MonitoringTypeWindow WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    for (size_t i = 0; i + 1 < windows.size(); i += 2)
      db.Exec(
          "INSERT INTO MonitoringTypeWindow (TypeID, Sort, StartTime, EndTime) VALUES (CAST(?1 AS INTEGER), ?2, ?3, "
          "?4)",
          {id, static_cast<int>(i / 2 + 1), windows[i], windows[i + 1]});
    db.Exec(R"(
      UPDATE CustomMonitoring SET Description = ?2, MessageBox = CAST(?3 AS INTEGER),
             IncludeDateTime = CAST(?4 AS INTEGER), MustUseQRCodes = CAST(?5 AS INTEGER),
             CareReviewID = CAST(?6 AS INTEGER), CommentType = ?7, CommentList = ?8, CommentTemplate = ?9,
             NoPictures = CAST(?10 AS INTEGER), SavedBy = CAST(?11 AS INTEGER), SavedAt = datetime('now', 'localtime')
      WHERE CustMonitoringID = CAST(?1 AS INTEGER))",
            {id, r.Field("Description"), r.Field("ShowMessageBox"), r.Field("IncludeDateTime"),
             r.Field("MustUseQRCodes"), r.Field("CareReviewID"), r.Field("CommentType"), r.Field("CommentList"),
             r.Field("CommentTemplate"), r.Field("NoPictures"), staff});
    // The uploaded picture becomes the kind's icon.
    std::string picture = r.Field("ImageID");
    if (Digits(picture) && picture != "0") {
      db.Exec(R"(
        INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                             ContentType, Bytes, SavedAt)
        SELECT 'CustMon', ?1, StaffIndex, '', CompressionRate, SiteCode, DeviceName, ContentType, Bytes,
               datetime('now', 'localtime')
        FROM Picture WHERE PictureID = CAST(?2 AS INTEGER) AND ImageType = 'CustomMonitoring')",
              {id, picture});
      db.Exec(
          "UPDATE CustomMonitoring SET HasImage = 1 WHERE CustMonitoringID = CAST(?1 AS INTEGER)"
          " AND EXISTS (SELECT 1 FROM Picture WHERE ImageType = 'CustMon' AND ImageID = ?1)",
          {id});
    }
    return created ? "COMPLETED;" + id : "COMPLETED";
  });

  // MonitoringID, StaffID: the draft goes live. It joins the record areas
  // (with its icon), and can be started for a resident.
  Save("ActivateCustomMonitoring", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("MonitoringID");
    if (!Digits(id) || db.Value("SELECT State FROM MonitoringType WHERE TypeID = CAST(?1 AS INTEGER)"
                                " AND TypeID IN (SELECT CustMonitoringID FROM CustomMonitoring)",
                                {id}) != "0")
      return "ERROR: no draft to activate";
    db.Exec("UPDATE MonitoringType SET State = 1 WHERE TypeID = CAST(?1 AS INTEGER)", {id});
    db.Exec(R"(
      INSERT INTO MenuButton (ButtonType, Image, Caption, Action, HasCustomImage, SortOrder)
      SELECT 'Button', 'Custom', k.Name, m.FormKind || ';' || m.CustMonitoringID,
             EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'CustMon' AND p.ImageID = ?1),
             (SELECT MAX(SortOrder) + 1 FROM MenuButton WHERE Image = 'Custom')
      FROM CustomMonitoring m JOIN MonitoringType t ON t.TypeID = m.CustMonitoringID JOIN MonitoringKind k
        ON k.Code = t.Code
      WHERE m.CustMonitoringID = CAST(?1 AS INTEGER))",
            {id});
    std::string button = std::to_string(db.LastId());
    db.Exec(R"(
      INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                           ContentType, Bytes, SavedAt)
      SELECT 'CustButton', ?2, StaffIndex, '', CompressionRate, SiteCode, DeviceName, ContentType, Bytes, SavedAt
      FROM Picture WHERE ImageType = 'CustMon' AND ImageID = ?1 ORDER BY PictureID DESC LIMIT 1)",
            {id, button});
    return "COMPLETED";
  });

  // Param1 "AllResActi", Param2 the staff index: everyone living here.
  Command("GetMonResidents2", [](Request& r, Db& db) -> std::string {
    if (r.Param(1) != "AllResActi") return "";
    return db.Reply(R"(
      SELECT ClientID, Forename || ' ' || Surname FROM Resident WHERE Status = 1 ORDER BY Surname, Forename)",
                    {}, kPipeRows);
  });

  // TemplateText, ClientID, StaffID: the template filled in, as text.
  Save("TestNoteTemplate", [](Request& r, Db& db) -> std::string {
    std::string client = r.Field("ClientID"), staff = r.Field("StaffID");
    if (!Digits(client)) return "No resident was given.";
    return FillTemplate(db, r.Field("TemplateText"), client, staff);
  });
}

}  // namespace demo
