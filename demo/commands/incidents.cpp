// Incidents and accidents: the recording form's save, the analysis, the
// master log and the record with its post-incident log. The lists the form
// offers come with the behaviour chart's (records.cpp), the follow-up lock
// with the site settings.
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

bool Digits(const std::string& text) {
  return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

constexpr const char* kFollowUpKeys[] = {"ActionEmergency", "ActionFamily",     "ActionManagement", "ActionRIDDOR",
                                         "ActionCQC",       "ActionCheck",      "ActionRisk",       "ActionCareReview",
                                         "ActionCustom",    "ActionHealthIssue"};

// The master log's rows over i (IncidentRecord): id, date, time, type,
// location, how it was witnessed (not shown), the party affected and
// whether it counts in the statistics; newest first.
constexpr const char* kMasterLog = R"(
  SELECT i.IncidentID, strftime('%d/%m/%Y', i.OccurredAt), strftime('%H:%M', i.OccurredAt),
         COALESCE(NULLIF(i.IncidentTypeDesc, ''), t.Text, ''), COALESCE(NULLIF(i.LocationDesc, ''), l.Text, ''),
         CASE i.WitnessType WHEN 2 THEN 'Witnessed' ELSE 'Unwitnessed' END,
         CASE i.StaffOrResident
           WHEN 1 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.RaisedBy), '')
           WHEN 2 THEN COALESCE((SELECT Name FROM Staff WHERE StaffID = i.StaffOrResidentID), '')
           WHEN 3 THEN COALESCE((SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = i.StaffOrResidentID), '')
           ELSE i.WhoOtherDesc END,
         CASE i.Excluded WHEN 1 THEN 'Excluded' ELSE 'Included' END
  FROM IncidentRecord i
       LEFT JOIN IncidentList t ON t.ListName = 'IncidentType' AND t.EntryID = i.IncidentTypeID
       LEFT JOIN IncidentList l ON l.ListName = 'LocationType' AND l.EntryID = i.LocationID
  ORDER BY i.OccurredAt DESC, i.IncidentID DESC)";

// The analysis's ten filter values, as Param1 to Param10: whose incidents
// (0 all, 3 residents, 2 staff), one person's id (0 all), the first days of
// the first and last months, then type, injury and location ids (0 any),
// each after its text. Excluded incidents are not counted.
constexpr const char* kAnalysed = R"(
  FROM IncidentShown
  WHERE Excluded = 0
    AND (?1 = '0' OR (?1 = '3' AND StaffOrResident = 3) OR (?1 = '2' AND StaffOrResident IN (1, 2)))
    AND (?2 = '0' OR (StaffOrResident = 3 AND ?1 = '3' AND StaffOrResidentID = CAST(?2 AS INTEGER))
         OR (?1 = '2' AND ((StaffOrResident = 2 AND StaffOrResidentID = CAST(?2 AS INTEGER))
                           OR (StaffOrResident = 1 AND RaisedBy = CAST(?2 AS INTEGER)))))
    AND OccurredAt >= ?3 AND OccurredAt < date(?4, '+1 month')
    AND (?5 = '0' OR IncidentTypeID = CAST(?5 AS INTEGER))
    AND (?7 = '0' OR InjuryTypeID = CAST(?7 AS INTEGER))
    AND (?9 = '0' OR LocationID = CAST(?9 AS INTEGER)))";

// The filter as the queries bind it: the two dates as ISO dates, "0" for a
// value that is not a plain number; the texts (6, 8 and 10) are not read.
std::vector<std::string> Filter(Request& r) {
  std::vector<std::string> f;
  for (int n = 1; n <= 10; ++n) {
    std::string v = r.Param(n);
    if (n == 3 || n == 4) {
      try {
        v = IsoDate(v);
      } catch (const std::invalid_argument&) {
        v = n == 3 ? "9999-12-31" : "0000-01-01";
      }
    } else if (n % 2 == 1 || n == 2) {
      v = Digits(v) ? v : "0";
    }
    f.push_back(v);
  }
  return f;
}

bool IncidentOnFile(Db& db, const std::string& id) {
  return Digits(id) && !db.Value("SELECT 1 FROM IncidentRecord WHERE IncidentID = CAST(?1 AS INTEGER)", {id}).empty();
}

}  // namespace

DEMO_AREA(incidents) {
  // The five count tables: group, label, number of incidents.
  Command("IncidentSummaryData", [](Request& r, Db& db) {
    std::string sql;
    for (auto [group, label] : {std::pair{"ByWho", "Person"},
                                {"ByWhere", "LocationText"},
                                {"ByWhen", "TimeBand"},
                                {"ByType", "TypeText"},
                                {"ByInjury", "InjuryText"}})
      sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT * FROM (SELECT '" + group + "', " + label +
             ", COUNT(*) " + kAnalysed + " GROUP BY " + label + " ORDER BY COUNT(*) DESC, " + label + ")";
    auto f = Filter(r);
    return db.Reply(sql, {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]}, kDataSet);
  });

  // One row an incident, newest first: id, date, time, estimate, type,
  // location, injury, person, witness, recorded by, summary, then the four
  // fields of a web-edition form (empty: recorded with the incident form).
  Command("IncidentDetailData", [](Request& r, Db& db) {
    auto f = Filter(r);
    return db.Reply(std::string("SELECT IncidentID, OnDate, AtTime, Estimate, TypeText, LocationText, InjuryText, "
                                "Person, Witness, RecordedBy, Summary, '', '', '', '' ") +
                        kAnalysed + " ORDER BY OccurredAt DESC, IncidentID DESC",
                    {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]}, kDataSet);
  });

  // Param1 the incident: its 26 fields, the follow-ups one a field, the
  // exclusion as a sentence and the log with the first notes at its head.
  Command("GetIncidentRecord", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT IncidentID, OnDate, AtTime, Estimate, TypeText, LocationText, InjuryText, Person, AnyoneElse, Witness,
             Summary, WhatHappened, RecordedBy,
             substr(FollowUps, 1, 1), substr(FollowUps, 2, 1), substr(FollowUps, 3, 1), substr(FollowUps, 4, 1),
             substr(FollowUps, 5, 1), substr(FollowUps, 6, 1), substr(FollowUps, 7, 1), substr(FollowUps, 8, 1),
             substr(FollowUps, 9, 1), substr(FollowUps, 10, 1), Recommendations,
             CASE Excluded WHEN 1 THEN 'Excluded from statistics by '
                  || COALESCE((SELECT Name FROM Staff WHERE StaffID = ExcludedBy), 'an administrator')
                  || ' on ' || strftime('%d/%m/%Y', ExcludedAt) ELSE '' END,
             trim(COALESCE(NULLIF(EmployerNotes, '') || char(13, 10, 13, 10), '') || COALESCE((
               SELECT group_concat(line, char(13, 10, 13, 10)) FROM (
                 SELECT strftime('%d/%m/%Y %H:%M', e.EnteredAt) || ' - ' || s.Name || ': ' || e.Entry AS line
                 FROM IncidentLogEntry e JOIN Staff s ON s.StaffID = e.StaffID
                 WHERE e.IncidentID = IncidentShown.IncidentID ORDER BY e.EnteredAt, e.EntryID)), ''),
                  char(13, 10))
      FROM IncidentShown WHERE IncidentID = CAST(?1 AS INTEGER))",
                    {r.Param(1)}, kDataSet);
  });

  // IncidentID, RaisedBy: left out of the statistics, or counted again.
  for (auto [command, excluded] : {std::pair{"ExcludeIncident", 1}, {"IncludeIncident", 0}})
    Save(command, [excluded = excluded](Request& r, Db& db) -> std::string {
      std::string staff = StaffOfIndex(db, r.Field("RaisedBy"));
      if (staff.empty() || !IncidentOnFile(db, r.Field("IncidentID"))) return "FAILED";
      db.Exec(
          "UPDATE IncidentRecord SET Excluded = ?1, ExcludedBy = ?2, ExcludedAt = datetime('now', 'localtime') "
          "WHERE IncidentID = CAST(?3 AS INTEGER)",
          {excluded, staff, r.Field("IncidentID")});
      return "COMPLETED";
    });

  // IncidentID, EmployerNotes (the new entry), RaisedBy.
  Save("SaveIncidentLog", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("RaisedBy"));
    if (staff.empty() || !IncidentOnFile(db, r.Field("IncidentID")) || r.Field("EmployerNotes").empty())
      return "FAILED";
    db.Exec(
        "INSERT INTO IncidentLogEntry (IncidentID, StaffID, EnteredAt, Entry) "
        "VALUES (CAST(?1 AS INTEGER), ?2, datetime('now', 'localtime'), ?3)",
        {r.Field("IncidentID"), staff, r.Field("EmployerNotes")});
    return "SUCCESS";
  });

  // The administrator's log and the one for other staff list the same
  // incidents here.
  Command("GetMasterLog", [](Request&, Db& db) { return db.Reply(kMasterLog, {}, kDataSet); });
  Command("GetMasterLog2", [](Request&, Db& db) { return db.Reply(kMasterLog, {}, kDataSet); });

  // The form's 33 fields (see IncidentRecord); answers the new incident's
  // number, or "FAILED" for a record that names nobody it should, a time
  // that is not dd/mm/yyyy HH:MM, or a follow-up that is not 0 or 1.
  Save("RecordIncident2", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("RaisedBy"));
    std::string when = r.Field("WhenOccurred");
    std::string follow;
    for (const char* key : kFollowUpKeys) {
      std::string flag = r.Field(key);
      if (flag != "0" && flag != "1") return "FAILED";
      follow += flag;
    }
    for (const char* key :
         {"IncidentTypeID", "InjuryTypeID", "IncidentLocationID", "StaffOrResident", "StaffOrResidentID",
          "OtherStaffOrResident", "OtherStaffResidentID", "WitnessType", "WitnessBy", "EstTime", "RedFlag"})
      if (!Digits(r.Field(key))) return "FAILED";
    std::string crList = r.Field("CRList");
    if (crList.find_first_not_of("0123456789,") != std::string::npos) return "FAILED";
    if (staff.empty() || when.size() != 16 || when[10] != ' ' || r.Field("Summary").empty()) return "FAILED";
    std::string iso;
    try {
      iso = IsoDate(when.substr(0, 10)) + " " + when.substr(11) + ":00";
    } catch (const std::invalid_argument&) {
      return "FAILED";
    }
    std::string who = r.Field("StaffOrResident");
    if (who == "3" &&
        db.Value("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER)", {r.Field("StaffOrResidentID")}).empty())
      return "FAILED";
    db.Exec(R"(
      INSERT INTO IncidentRecord (IncidentTypeID, IncidentTypeDesc, InjuryTypeID, InjuryTypeDesc, LocationID,
        LocationDesc, StaffOrResident, StaffOrResidentID, WhoOtherDesc, OccurredAt, EstimatedTime,
        OtherStaffOrResident, OtherStaffResidentID, OtherDesc, WitnessType, WitnessBy, Summary, WhatHappened,
        Recommendations, EmployerNotes, FollowUps, RaisedBy, RedFlagDays, CareReviewSections)
      VALUES (CAST(?1 AS INTEGER), ?2, CAST(?3 AS INTEGER), ?4, CAST(?5 AS INTEGER), ?6, CAST(?7 AS INTEGER),
        CAST(?8 AS INTEGER), ?9, ?10, CAST(?11 AS INTEGER), CAST(?12 AS INTEGER), CAST(?13 AS INTEGER), ?14,
        CAST(?15 AS INTEGER), CAST(?16 AS INTEGER), ?17, ?18, ?19, ?20, ?21, ?22, CAST(?23 AS INTEGER), ?24))",
            {r.Field("IncidentTypeID"),
             r.Field("IncidentTypeDesc"),
             r.Field("InjuryTypeID"),
             r.Field("InjuryTypeDesc"),
             r.Field("IncidentLocationID"),
             r.Field("IncidentLocationDesc"),
             who,
             r.Field("StaffOrResidentID"),
             r.Field("StaffResidentOtherDesc"),
             iso,
             r.Field("EstTime"),
             r.Field("OtherStaffOrResident"),
             r.Field("OtherStaffResidentID"),
             r.Field("OtherStaffResidentOtherDesc"),
             r.Field("WitnessType"),
             r.Field("WitnessBy"),
             r.Field("Summary"),
             r.Field("WhatHappened"),
             r.Field("AnyRecommendations"),
             r.Field("EmployerNotes"),
             follow,
             staff,
             r.Field("RedFlag"),
             crList});
    return std::to_string(db.LastId());
  });
}

}  // namespace demo
