// The handover's analyses (fluid, movements and weights for a care service
// group), its photo wall, the notes list of the last hours, the note
// filters of the filtering groups, and the link of a note to a section of
// a care review.
#include <string>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// The residents living here of a care service group (-1 for all), as c.
constexpr const char* kInGroup =
    "c.Status = 1 AND (CAST(?1 AS INTEGER) = -1 OR c.CSGID = CAST(?1 AS INTEGER)) AND ?1 GLOB '*[0-9]*' "
    "AND ?1 NOT GLOB '*[^0-9-]*'";

// The areas that the switched-on filters of a group match, which the
// handover's notes are filtered by.
void KeepAreasOf(Db& db, const std::string& group) {
  db.Exec("DELETE FROM NoteFilterArea WHERE GroupID = CAST(?1 AS INTEGER)", {group});
  db.Exec(R"(
    INSERT OR IGNORE INTO NoteFilterArea (GroupID, Area)
    SELECT DISTINCT s.GroupID, k.Area FROM NoteFilterState s JOIN NoteFilter f ON f.FilterIndex = s.FilterIndex
      JOIN (SELECT Area FROM RecordingKind UNION SELECT 'Note') k ON k.Area GLOB f.Code
    WHERE s.GroupID = CAST(?1 AS INTEGER) AND s.IsOn = 1)",
          {group});
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

DEMO_AREA(handover_analysis) {
  // Param1 the period (8, 24 or 48 hours by resident; -8 or -24 by staff),
  // Param2 StaffIndex, Param3 the care service group. By resident: id,
  // name, millilitres, the last drink and who gave it; by staff: id, name,
  // millilitres, the last drink and the number of residents.
  Command("GetHandoverFluid2",
          [](Request& r, Db& db) -> std::string {
            std::string period = r.Param(1);
            bool byStaff = period.starts_with("-");
            std::string hours = byStaff ? period.substr(1) : period;
            if (!IsWholeNumber(hours)) return "";
            if (byStaff)
              return db.Reply(std::string(R"(
        SELECT s.StaffID, s.Name, SUM(f.Millilitres), strftime('%d/%m/%Y %H:%M', MAX(f.TakenAt)),
               COUNT(DISTINCT f.ClientID)
        FROM FluidIntake f JOIN Staff s ON s.StaffID = f.StaffID JOIN Resident c ON c.ClientID = f.ClientID
        WHERE )") + kInGroup + R"( AND f.TakenAt >= datetime('now', 'localtime', '-' || ?2 || ' hours')
        GROUP BY s.StaffID ORDER BY s.Name)",
                              {r.Param(3), hours}, kDataSet);
            return db.Reply(std::string(R"(
      SELECT c.ClientID, c.Forename || ' ' || c.Surname,
             COALESCE((SELECT SUM(f.Millilitres) FROM FluidIntake f WHERE f.ClientID = c.ClientID
                       AND f.TakenAt >= datetime('now', 'localtime', '-' || ?2 || ' hours')), 0),
             COALESCE((SELECT strftime('%d/%m/%Y %H:%M', f.TakenAt) FROM FluidIntake f WHERE f.ClientID = c.ClientID
                       ORDER BY f.TakenAt DESC LIMIT 1), 'None recorded'),
             COALESCE((SELECT s.Name FROM FluidIntake f JOIN Staff s ON s.StaffID = f.StaffID
                       WHERE f.ClientID = c.ClientID ORDER BY f.TakenAt DESC LIMIT 1), '-')
      FROM Resident c WHERE )") +
                                kInGroup + " ORDER BY c.Surname, c.Forename",
                            {r.Param(3), hours}, kDataSet);
          });

  // Param1 StaffIndex, Param2 the care service group: each resident's last
  // turn, as the movement record files it ("found in. moved to").
  Command("GetHandoverMovements2",
          [](Request& r, Db& db) {
            return db.Reply(std::string(R"(
      SELECT c.ClientID, c.Forename || ' ' || c.Surname, strftime('%d/%m/%Y', n.EventDate), n.EventTime,
             COALESCE(s.Name, ''),
             CASE WHEN instr(n.NoteText, '. ') > 0 THEN substr(n.NoteText, 1, instr(n.NoteText, '. ') - 1)
                  ELSE n.NoteText END,
             CASE WHEN instr(n.NoteText, '. ') > 0 THEN substr(n.NoteText, instr(n.NoteText, '. ') + 2) ELSE '' END
      FROM Resident c JOIN HandoverNote n ON n.NoteID = (
             SELECT m.NoteID FROM HandoverNote m WHERE m.ClientID = c.ClientID AND m.Area = 'Movement'
             ORDER BY m.EnteredAt DESC, m.NoteID DESC LIMIT 1)
           LEFT JOIN Staff s ON s.StaffID = n.StaffID
      WHERE )") + kInGroup + " ORDER BY n.EnteredAt DESC",
                            {r.Param(2)}, kDataSet);
          });

  // Param1 StaffIndex, Param2 the care service group: each resident's last
  // weight, the BMI from their height, the MUST score of the BMI and the
  // loss since the reading before, and the change since then.
  Command("HandoverWeightAnalysis2",
          [](Request& r, Db& db) {
            return db.Reply(std::string(R"(
      WITH Last AS (
        SELECT w.ClientID, w.WeighedOn, w.Kilograms,
               (SELECT p.Kilograms FROM WeightReading p WHERE p.ClientID = w.ClientID AND p.WeighedOn < w.WeighedOn
                ORDER BY p.WeighedOn DESC LIMIT 1) AS Before
        FROM WeightReading w
        WHERE w.ReadingID = (SELECT x.ReadingID FROM WeightReading x WHERE x.ClientID = w.ClientID
                             ORDER BY x.WeighedOn DESC, x.ReadingID DESC LIMIT 1)),
      Scored AS (
        SELECT l.*, CASE WHEN h.HeightM > 0 THEN l.Kilograms / (h.HeightM * h.HeightM) END AS Bmi
        FROM Last l LEFT JOIN ResidentHeight h ON h.ClientID = l.ClientID)
      SELECT c.ClientID, c.Forename || ' ' || c.Surname, strftime('%d/%m/%Y', w.WeighedOn),
             printf('%.1f', w.Kilograms), COALESCE(printf('%.1f', w.Bmi), ''),
             CASE WHEN w.Bmi IS NULL THEN ''
                  ELSE (CASE WHEN w.Bmi < 18.5 THEN 2 WHEN w.Bmi < 20 THEN 1 ELSE 0 END)
                     + (CASE WHEN w.Before IS NULL THEN 0 WHEN (w.Before - w.Kilograms) / w.Before > 0.10 THEN 2
                             WHEN (w.Before - w.Kilograms) / w.Before >= 0.05 THEN 1 ELSE 0 END) END,
             CASE WHEN w.Before IS NULL THEN ''
                  WHEN abs(w.Kilograms - w.Before) < 0.05 THEN 'Steady'
                  WHEN w.Kilograms > w.Before THEN printf('Up %.1f kg', w.Kilograms - w.Before)
                  ELSE printf('Down %.1f kg', w.Before - w.Kilograms) END
      FROM Scored w JOIN Resident c ON c.ClientID = w.ClientID
      WHERE )") + kInGroup + " ORDER BY c.Surname, c.Forename",
                            {r.Param(2)}, kDataSet);
          });

  // Param1 pictures a resident, Param2 1 for activity notes only, Param3
  // the resident (-1 for all), Param4 StaffIndex, Param5 the care service
  // group: the newest note pictures, each resident's together.
  Command("GetHandoverImages2", [](Request& r, Db& db) -> std::string {
    if (!IsWholeNumber(r.Param(1))) return "";
    return db.Reply(std::string(R"(
      SELECT NoteID, Name FROM (
        SELECT n.NoteID, c.Forename || ' ' || c.Surname AS Name, c.Surname, c.Forename, n.EnteredAt,
               ROW_NUMBER() OVER (PARTITION BY n.ClientID ORDER BY n.EnteredAt DESC, n.NoteID DESC) AS Place
        FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID
        WHERE n.PictureID IS NOT NULL AND )") +
                        kInGroup + R"( AND (?2 <> '1' OR n.Area = 'Activities')
          AND (CAST(?4 AS INTEGER) = -1 OR n.ClientID = CAST(?4 AS INTEGER)))
      WHERE Place <= CAST(?3 AS INTEGER) ORDER BY Surname, Forename, Place)",
                    {r.Param(5), r.Param(2), r.Param(1), r.Param(3)}, kDataSet);
  });

  // StaffID, s (hours; 0 since midnight, -1 the last week): the notes of
  // every resident, newest first.
  Save("ClientNotes", [](Request& r, Db& db) -> std::string {
    if (StaffOfIndex(db, r.Field("StaffID")).empty()) return "User Not Active";
    std::string hours = r.Field("s");
    if (hours != "-1" && !IsWholeNumber(hours)) return "";
    std::string since = hours == "0"    ? "datetime(date('now', 'localtime'))"
                        : hours == "-1" ? "datetime('now', 'localtime', '-7 days')"
                                        : "datetime('now', 'localtime', '-' || ?1 || ' hours')";
    return db.Reply(R"(
      SELECT c.Forename || ' ' || c.Surname, strftime('%d/%m/%Y ', n.EventDate) || n.EventTime,
             replace(n.NoteText, '%', '%25'), COALESCE(s.Name, '')
      FROM HandoverNote n JOIN Resident c ON c.ClientID = n.ClientID LEFT JOIN Staff s ON s.StaffID = n.StaffID
      WHERE ?1 <> '' AND n.EnteredAt >= )" +
                        since + " ORDER BY n.EnteredAt DESC, n.NoteID DESC",
                    {hours}, kPipeRows);
  });

  // Param1 the group: every filter with whether it is on in that group.
  Command("GetNoteFilters", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT f.FilterIndex, f.Name, f.Code, COALESCE(s.IsOn, 0)
      FROM NoteFilter f LEFT JOIN NoteFilterState s ON s.FilterIndex = f.FilterIndex
           AND s.GroupID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY f.FilterIndex)",
                    {r.Param(1)}, kDataSet);
  });

  // FilterGroup, FilterIndex (0 a new filter), FilterName, FilterCode,
  // FilterDefault (1 on in the group). An empty name deletes a filter of
  // the site's own from every group; the system's own (1 to 15) keep their
  // name and code.
  Save("UpdateNoteFilter", [](Request& r, Db& db) -> std::string {
    std::string group = r.Field("FilterGroup"), index = r.Field("FilterIndex"), name = r.Field("FilterName"),
                code = r.Field("FilterCode"), on = r.Field("FilterDefault") == "1" ? "1" : "0";
    if (!IsWholeNumber(group) || !IsWholeNumber(index) ||
        db.Value("SELECT 1 FROM NoteFilterGroup WHERE GroupID = CAST(?1 AS INTEGER)", {group}).empty())
      return "FAILED";
    bool own = std::stoll(index) > 15;
    if (index == "0") {
      if (name.empty() || code.empty()) return "FAILED";
      db.Exec(
          "INSERT INTO NoteFilter (FilterIndex, Name, Code) SELECT MAX(MAX(FilterIndex), 15) + 1, ?1, ?2 "
          "FROM NoteFilter",
          {name, code});
      index = std::to_string(db.LastId());
    } else if (db.Value("SELECT 1 FROM NoteFilter WHERE FilterIndex = CAST(?1 AS INTEGER)", {index}).empty()) {
      return "FAILED";
    } else if (name.empty()) {
      if (!own) return "FAILED";
      db.Exec("DELETE FROM NoteFilterState WHERE FilterIndex = CAST(?1 AS INTEGER)", {index});
      db.Exec("DELETE FROM NoteFilter WHERE FilterIndex = CAST(?1 AS INTEGER)", {index});
      for (const auto& g : db.Query("SELECT GroupID FROM NoteFilterGroup")) KeepAreasOf(db, g[0]);
      return "Completed";
    } else if (own) {
      if (code.empty()) return "FAILED";
      db.Exec("UPDATE NoteFilter SET Name = ?2, Code = ?3 WHERE FilterIndex = CAST(?1 AS INTEGER)",
              {index, name, code});
    }
    db.Exec(
        "INSERT OR REPLACE INTO NoteFilterState (GroupID, FilterIndex, IsOn) "
        "VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER))",
        {group, index, on});
    KeepAreasOf(db, group);
    return "Completed";
  });

  // FilterGroupName, ListOfYes (filter numbers, each followed by ","),
  // isExclude (1 an excluding group).
  Save("CreateNoteFilterGroup", [](Request& r, Db& db) -> std::string {
    std::string name = r.Field("FilterGroupName"), list = r.Field("ListOfYes"), mode = r.Field("isExclude");
    if (name.empty() || (mode != "0" && mode != "1")) return "FAILED";
    std::vector<std::string> marked = Split(list, ",");
    if (!marked.empty() && marked.back().empty()) marked.pop_back();
    for (const std::string& index : marked)
      if (!IsWholeNumber(index) ||
          db.Value("SELECT 1 FROM NoteFilter WHERE FilterIndex = CAST(?1 AS INTEGER)", {index}).empty())
        return "FAILED";
    db.Exec("INSERT INTO NoteFilterGroup (Name, Mode) VALUES (?1, ?2)", {name, mode});
    std::string group = std::to_string(db.LastId());
    db.Exec(
        "INSERT INTO NoteFilterState (GroupID, FilterIndex, IsOn) SELECT CAST(?1 AS INTEGER), FilterIndex, 0 "
        "FROM NoteFilter",
        {group});
    for (const std::string& index : marked)
      db.Exec(
          "UPDATE NoteFilterState SET IsOn = 1 WHERE GroupID = CAST(?1 AS INTEGER) AND "
          "FilterIndex = CAST(?2 AS INTEGER)",
          {group, index});
    KeepAreasOf(db, group);
    return "Completed";
  });

  // Param1 the group; the home's default group (1) stays.
  Command("DeleteNoteFilterGroup", [](Request& r, Db& db) -> std::string {
    std::string group = r.Param(1);
    if (!IsWholeNumber(group) || group == "1" ||
        db.Value("SELECT 1 FROM NoteFilterGroup WHERE GroupID = CAST(?1 AS INTEGER)", {group}).empty())
      return "FAILED";
    for (const char* table : {"NoteFilterState", "NoteFilterArea", "NoteFilterGroup"})
      db.Exec(std::string("DELETE FROM ") + table + " WHERE GroupID = CAST(?1 AS INTEGER)", {group});
    return "Completed";
  });

  // Param1 the note, Param2 the care review section: nothing on success,
  // else the reason.
  Command("SaveCareReviewReference", [](Request& r, Db& db) -> std::string {
    std::string note = r.Param(1), section = r.Param(2);
    if (!IsWholeNumber(note) || !IsWholeNumber(section)) return "The note or the section is not known.";
    // The note's resident's review in hand, else the latest finished one.
    std::string client = db.Value("SELECT ClientID FROM HandoverNote WHERE NoteID = CAST(?1 AS INTEGER)", {note});
    if (client.empty() ||
        db.Value("SELECT 1 FROM CareReviewDomain WHERE SectionID = CAST(?1 AS INTEGER)", {section}).empty())
      return "The note or the section is not known.";
    std::string review = db.Value(R"(SELECT ReviewID FROM CareReview WHERE OwnerKind = 'Resident'
                                     AND OwnerID = ?1 ORDER BY Status = 1 DESC, StartedOn DESC LIMIT 1)",
                                  {client});
    if (review.empty()) return "There is no care review of this resident to link the note to.";
    if (!db.Value("SELECT 1 FROM CareReviewNoteRef WHERE NoteID = CAST(?1 AS INTEGER) AND "
                  "SectionID = CAST(?2 AS INTEGER) AND ReviewID = CAST(?3 AS INTEGER)",
                  {note, section, review})
             .empty())
      return "This note is already linked to this section.";
    db.Exec(
        "INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID) "
        "VALUES (CAST(?3 AS INTEGER), CAST(?2 AS INTEGER), CAST(?1 AS INTEGER))",
        {note, section, review});
    return "";
  });
}

}  // namespace demo
