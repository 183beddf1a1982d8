// The pre-admission assessments: adding one (from an enquiry or from
// scratch, with the care review it will run through), removing one,
// processing one into an admission, and what the cost of care reads: the
// person and their room, the levels of need of the assessment's care review,
// the dependency matrices, the non-care costs and the room premiums.
#include <cctype>
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// dd/mm/yyyy as an ISO date, "" when the text is not such a date.
std::string IsoDate(const std::string& ukDate) {
  if (ukDate.size() != 10 || ukDate[2] != '/' || ukDate[5] != '/') return "";
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(ukDate[i]))) return "";
  return ukDate.substr(6, 4) + "-" + ukDate.substr(3, 2) + "-" + ukDate.substr(0, 2);
}

}  // namespace

DEMO_AREA(preadmission) {
  // A new assessment and its care review, with every domain that an
  // assessment looks at not yet assessed; an enquiry it was made from is
  // taken off the enquiries.
  Save("AddNewPreAssessmentClient", [](Request& r, Db& db) -> std::string {
    std::string type = r.Field("Type"), sex = r.Field("Sex");
    if (type.size() != 1 || type < "1" || type > "4") return "ERROR: the type is unknown";
    if (sex != "F" && sex != "M") return "ERROR: the gender is unknown";
    if (IsoDate(r.Field("Dob")).empty()) return "ERROR: the date of birth is not a date";
    if (r.Field("Forename").empty() || r.Field("Surname").empty()) return "ERROR: a name is missing";
    if (r.Field("KeyContact").empty() || r.Field("ContactNum").empty()) return "ERROR: the contact is missing";
    if (db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = CAST(?1 AS INTEGER) AND Active = 1", {r.Field("CSG")})
            .empty())
      return "ERROR: no such care service group";
    std::string id = db.Value("SELECT COALESCE(MAX(CAST(AssessmentID AS INTEGER)), 0) + 1 FROM PreAssessment");
    db.Exec(R"(
      INSERT INTO PreAssessment (AssessmentID, ClientName, ResidentType, TypeID, Title, Gender, Forename, Surname,
                                 PreferKnownAs, DOB, KeyContact, ContactNumber, AssessmentNotes, Active, DateAdded,
                                 LastUpdatedBy, CSGID, EnquiryID, AddedBy, CPDNR)
      VALUES (?1, ?2 || ' ' || ?3,
              COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'ClientType' AND Value = ?4), ''), ?4, ?5,
              CASE ?6 WHEN 'F' THEN 'Female' ELSE 'Male' END, ?2, ?3, ?2, ?7, ?8, ?9, ?10, '1',
              strftime('%d/%m/%Y', 'now', 'localtime'),
              COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?11 AS INTEGER)), ''),
              CAST(?12 AS INTEGER), CAST(?13 AS INTEGER), CAST(?11 AS INTEGER), '0'))",
            {id, r.Field("Forename"), r.Field("Surname"), type, r.Field("Title"), sex, r.Field("Dob"),
             r.Field("KeyContact"), r.Field("ContactNum"), r.Field("Notes"), r.Field("StaffIndex"), r.Field("CSG"),
             r.Field("EnquiryID")});
    db.Exec(R"(
      INSERT INTO CareReview (OwnerKind, OwnerID, Status, StartedOn, StartedBy)
      VALUES ('Assessment', ?1, 1, date('now', 'localtime'), CAST(?2 AS INTEGER)))",
            {id, r.Field("StaffIndex")});
    db.Exec(R"(
      INSERT INTO CareReviewSection (ReviewID, SectionID, Sort)
      SELECT ?1, SectionID, Sort FROM CareReviewDomain WHERE PreAdmission = 1)",
            {db.LastId()});
    db.Exec("DELETE FROM PreAssessmentEnquiry WHERE EnquiryID = CAST(?1 AS INTEGER)", {r.Field("EnquiryID")});
    return "COMPLETED;" + id;
  });

  Save("RemovePreAssessment", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec("UPDATE PreAssessment SET Active = '0' WHERE AssessmentID = ?1 AND Active = '1'",
                          {r.Field("AssessmentID")});
    return changed == 1 ? "COMPLETED" : "ERROR: no such assessment";
  });

  // The prospective resident comes to live here: a resident made from the
  // assessment's details, on the pickers and monitored as everyone is.
  Save("ProcessAssessment", [](Request& r, Db& db) -> std::string {
    Rows found = db.Query(R"(
      SELECT Forename, Surname, CASE WHEN PreferKnownAs <> '' THEN PreferKnownAs ELSE Forename END, Gender, DOB, DOA,
             CASE WHEN TypeID IN ('1', '2', '3', '4') THEN TypeID ELSE '1' END,
             COALESCE((SELECT g.CSGID FROM CareServiceGroup g WHERE g.CSGID = a.CSGID), 1),
             RoomNumber, RoomSuffix, RoomSuffix2, Title
      FROM PreAssessment a WHERE AssessmentID = ?1 AND Active = '1')",
                          {r.Field("AssessmentID")});
    if (found.empty()) return "ERROR: no such assessment";
    const auto& a = found[0];
    std::string born = IsoDate(a[4]);
    if (born.empty()) return "ERROR: the assessment has no date of birth";
    std::string arrives = IsoDate(a[5]);
    db.Exec(R"(
      INSERT INTO Resident (ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn, Status,
                            ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber)
      VALUES (lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' ||
                    substr('89ab', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' ||
                    hex(randomblob(6))),
              1, ?1, ?2, ?3, ?4, ?5, CASE WHEN ?6 = '' THEN date('now', 'localtime') ELSE ?6 END, 1, ?7,
              CAST(?8 AS INTEGER), ?9, ?10, ?11, ''))",
            {a[0], a[1], a[2], a[3] == "Male" ? "Male" : "Female", born, arrives, a[6], a[7], a[8], a[9], a[10]});
    int64_t id = db.LastId();
    db.Exec(R"(
      INSERT INTO ResidentAdmission (ClientID, Title, AddressLine1, AddressLine2, AddressLine3, AddressLine4, PostCode,
                                     AdmittedBy, RecordedAt)
      VALUES (?1, ?2, '', '', '', '', '', ?3, datetime('now', 'localtime')))",
            {id, a[11], r.Field("StaffID")});
    db.Exec("INSERT INTO CareReviewMonitor (MCID, ClientID, LastReviewBy) VALUES (7000 + ?1, ?1, 'The System')", {id});
    db.Exec(R"(
      INSERT OR IGNORE INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt)
      SELECT Base + ?1, ?1, Code, NULL, NULL FROM MonitoringBase WHERE Who = 'all')",
            {id});
    db.Exec("UPDATE PreAssessment SET Active = '0', AdmittedAs = ?2 WHERE AssessmentID = ?1",
            {r.Field("AssessmentID"), id});
    return "COMPLETED;" + std::to_string(id);
  });

  // Param1 the assessment: name, date of birth, the id of its care review
  // (0 without one) and the room with its two suffixes.
  Command("GetAssessment_Client", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT a.ClientName, a.DOB,
             COALESCE((SELECT c.ReviewID FROM CareReview c WHERE c.OwnerKind = 'Assessment' AND c.OwnerID = a.AssessmentID
                       ORDER BY c.StartedOn DESC, c.ReviewID DESC LIMIT 1), 0),
             a.RoomNumber, a.RoomSuffix, a.RoomSuffix2
      FROM PreAssessment a WHERE a.AssessmentID = ?1)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 an assessment's care review: one row a section, the overview
  // (19, level 0, which the matrices price as the core charge) first and
  // then the sections in the review's order: the review, the section, its
  // name, its level of need, its present situation.
  Command("GetAssessmentReviewDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ReviewID, SectionID, Name, Level, Situation FROM (
        SELECT c.ReviewID, 19 AS SectionID, 'Overview' AS Name, 0 AS Level, c.Overview AS Situation, 0 AS Sort
        FROM CareReview c WHERE c.ReviewID = CAST(?1 AS INTEGER) AND c.OwnerKind = 'Assessment'
        UNION ALL
        SELECT x.ReviewID, x.SectionID, d.Name, x.LVN, x.CarePlanComments, x.Sort
        FROM CareReviewSection x JOIN CareReviewDomain d ON d.SectionID = x.SectionID
        JOIN CareReview c ON c.ReviewID = x.ReviewID
        WHERE x.ReviewID = CAST(?1 AS INTEGER) AND c.OwnerKind = 'Assessment')
      WHERE ?1 NOT GLOB '*[^0-9]*'
      ORDER BY Sort)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the assessment: the home's costs beside care, and its own.
  Command("GetNonCareCosts", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Area, printf('%.2f', WeeklyCost) FROM NonCareCost
      WHERE AssessmentID IS NULL OR AssessmentID = ?1 ORDER BY CostID)",
                    {r.Param(1)}, kDataSet);
  });

  Command("GetRoomPremiums", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT RoomNumber, RoomSuffix, RoomSuffix2, Description, printf('%.2f', WeeklyPremium) FROM RoomPremium
      ORDER BY RoomSuffix, CAST(RoomNumber AS INTEGER), RoomNumber, RoomSuffix2)",
                    {}, kDataSet);
  });

  // Every matrix's prices, each matrix's rows together: 1 the matrix, 2 its
  // name, 3 its description, 4 from when it applies, 5 the section, 6 the
  // section's name, 7 the level of need, 8 the level's caption, 9 the hours
  // a week, 10 the hourly rate, 17 the weekly cost.
  Command("GetDependencyMatrix", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT m.MatrixID, m.MatrixName, m.Description, strftime('%d/%m/%Y', m.EffectiveFrom), m.SectionID,
             CASE m.SectionID WHEN 19 THEN 'Overview' ELSE COALESCE(d.Name, '') END, m.LevelOfNeed,
             CASE m.LevelOfNeed WHEN 0 THEN 'Not Set' WHEN 1 THEN 'No Need' WHEN 2 THEN 'Low Need'
                                WHEN 3 THEN 'Medium Need' WHEN 4 THEN 'High Need' ELSE 'Very High Need' END,
             printf('%.2f', m.HoursPerWeek), printf('%.2f', m.HourlyRate), '', '', '', '', '', '',
             printf('%.2f', m.HoursPerWeek * m.HourlyRate)
      FROM DependencyMatrix m LEFT JOIN CareReviewDomain d ON d.SectionID = m.SectionID
      ORDER BY m.MatrixID, CASE m.SectionID WHEN 19 THEN 0 ELSE COALESCE(d.Sort, 99) END, m.LevelOfNeed)",
                    {}, kDataSet);
  });
}

}  // namespace demo
