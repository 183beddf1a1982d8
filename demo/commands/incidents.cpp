// Incidents and accidents: the recording form's save. The lists it offers
// come with the behaviour chart's (records.cpp), the follow-up lock with the
// site settings.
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

}  // namespace

DEMO_AREA(incidents) {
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
