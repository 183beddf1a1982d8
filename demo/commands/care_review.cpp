// Care reviews: a resident's list of reviews and a new one started, the
// data of each page (begin, a section, end), the review's steps and the
// sections that may be added, the saves of every page and edit, the finish,
// the notes and documents linked to a section, and the log of who opened
// which step. The review of a pre-admission assessment is answered by the
// twins of the same commands, on the assessment's own reviews.
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {
namespace {

Rows ReviewEscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

bool Digits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

const char* Owner(bool assessment) { return assessment ? "Assessment" : "Resident"; }

// Whether the review is one of the kind the command serves.
bool Serves(Db& db, const std::string& review, bool assessment) {
  return Digits(review) &&
         !db.Value("SELECT 1 FROM CareReview WHERE ReviewID = ?1 AND OwnerKind = ?2", {review, Owner(assessment)})
              .empty();
}

// Whether the review may still be changed.
bool Open(Db& db, const std::string& review, bool assessment) {
  return Serves(db, review, assessment) &&
         db.Value("SELECT Status FROM CareReview WHERE ReviewID = ?1", {review}) == "1";
}

// Who the review is of: the resident's name, birth and sex, or the
// assessment's.
constexpr const char* kOwnerJoin = R"(
  LEFT JOIN Resident p ON c.OwnerKind = 'Resident' AND p.ClientID = CAST(c.OwnerID AS INTEGER)
  LEFT JOIN PreAssessment a ON c.OwnerKind = 'Assessment' AND a.AssessmentID = c.OwnerID
  LEFT JOIN Staff s ON s.StaffID = c.StartedBy)";

std::string BeginPage(Db& db, const std::string& review) {
  return Join(ReviewEscapedRows(db.Query(std::string(R"(
    SELECT COALESCE(strftime('%d/%m/%Y', p.BornOn), strftime('%d/%m/%Y', a.DOB), ''),
           strftime('%d/%m/%Y', c.StartedOn), COALESCE(s.Name, ''), c.ResidentInvite, c.FamilyInvite,
           c.Explanation, c.WeightKG, c.Overview,
           COALESCE((SELECT SectionID FROM CareReviewSection WHERE ReviewID = c.ReviewID ORDER BY Sort LIMIT 1), -1)
    FROM CareReview c)") + kOwnerJoin + " WHERE c.ReviewID = ?1",
                                         {review})),
              kDataSet);
}

std::string EndPage(Db& db, const std::string& review) {
  return Join(ReviewEscapedRows(db.Query(std::string(R"(
    SELECT COALESCE(strftime('%d/%m/%Y', p.BornOn), strftime('%d/%m/%Y', a.DOB), ''),
           strftime('%d/%m/%Y', c.StartedOn), COALESCE(s.Name, ''),
           strftime('%d/%m/%Y', COALESCE(c.FinishedOn, c.StartedOn), '+3 months') || ' (in three months)',
           c.Conclusion,
           COALESCE((SELECT SectionID FROM CareReviewSection WHERE ReviewID = c.ReviewID ORDER BY Sort DESC LIMIT 1), -1),
           c.OwnerID, COALESCE(p.Sex, a.Gender, '')
    FROM CareReview c)") + kOwnerJoin + " WHERE c.ReviewID = ?1",
                                         {review})),
              kDataSet);
}

std::string SectionPage(Db& db, const std::string& review, const std::string& section) {
  return Join(ReviewEscapedRows(db.Query(R"(
    SELECT x.PreviousLVN, x.LVN, x.CarePlanComments, x.CareReviewComments, d.Guidance, d.Name,
           COALESCE((SELECT b.SectionID FROM CareReviewSection b WHERE b.ReviewID = x.ReviewID AND b.Sort < x.Sort
                     ORDER BY b.Sort DESC LIMIT 1), -1),
           COALESCE((SELECT n.SectionID FROM CareReviewSection n WHERE n.ReviewID = x.ReviewID AND n.Sort > x.Sort
                     ORDER BY n.Sort LIMIT 1), -1),
           c.OwnerID, 0, 0
    FROM CareReviewSection x JOIN CareReviewDomain d ON d.SectionID = x.SectionID
    JOIN CareReview c ON c.ReviewID = x.ReviewID
    WHERE x.ReviewID = ?1 AND x.SectionID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*')",
                                         {review, section})),
              kDataSet);
}

// Param1 the review, Param2 the page (-1 begin, 99 end, else a section),
// Param3 the member of staff, Param4 read-only.
std::string Detail(Request& r, Db& db, bool assessment) {
  if (!Serves(db, r.Param(1), assessment)) return "";
  if (r.Param(2) == "-1") return BeginPage(db, r.Param(1));
  if (r.Param(2) == "99") return EndPage(db, r.Param(1));
  return SectionPage(db, r.Param(1), r.Param(2));
}

// The steps: the begin step, the sections in order, the end step, each with
// whether it is done.
std::string Steps(Request& r, Db& db, bool assessment) {
  if (!Serves(db, r.Param(1), assessment)) return "";
  Rows rows = db.Query(R"(
    SELECT 19, 'Start of Review', CASE WHEN length(Overview) >= 5 AND length(Explanation) >= 5 THEN 1 ELSE 0 END, 0
    FROM CareReview WHERE ReviewID = ?1
    UNION ALL
    SELECT x.SectionID, d.Name,
           CASE WHEN x.LVN > 0 AND x.CarePlanComments <> '' AND x.CareReviewComments <> '' THEN 1 ELSE 0 END, x.Sort
    FROM CareReviewSection x JOIN CareReviewDomain d ON d.SectionID = x.SectionID WHERE x.ReviewID = ?1
    UNION ALL
    SELECT 20, 'End of Review', CASE WHEN Conclusion <> '' THEN 1 ELSE 0 END, 1000000
    FROM CareReview WHERE ReviewID = ?1
    ORDER BY 4)",
                       {r.Param(1)});
  for (auto& row : rows) row.resize(3);
  return Join(ReviewEscapedRows(rows), kPipeRows);
}

std::string Addable(Request& r, Db& db, bool assessment) {
  if (!Serves(db, r.Param(1), assessment)) return "";
  return Join(ReviewEscapedRows(db.Query(R"(
    SELECT d.SectionID, d.Name FROM CareReviewDomain d
    WHERE NOT EXISTS (SELECT 1 FROM CareReviewSection x WHERE x.ReviewID = ?1 AND x.SectionID = d.SectionID)
    ORDER BY d.Sort)",
                                         {r.Param(1)})),
              kDataSet);
}

// The new list of steps, "19;3;20;12;": the sections left out go, those
// added come at the end, in the order of the list.
std::string SaveSteps(Request& r, Db& db, bool assessment) {
  const std::string review = r.Field("CareReviewID");
  if (!Open(db, review, assessment)) return "ERROR: the review cannot be changed";
  std::vector<std::string> ids;
  for (const std::string& id : Split(r.Field("RSaveSections"), ";"))
    if (!id.empty()) {
      if (!Digits(id)) return "ERROR: the list of sections is not understood";
      if (id != "19" && id != "20") ids.push_back(id);
    }
  db.Exec("UPDATE CareReviewSection SET Sort = -Sort WHERE ReviewID = ?1", {review});
  int sort = 1;
  for (const std::string& id : ids) {
    if (db.Value("SELECT 1 FROM CareReviewDomain WHERE SectionID = ?1", {id}).empty()) continue;
    db.Exec(R"(
      INSERT INTO CareReviewSection (ReviewID, SectionID, Sort) VALUES (?1, ?2, ?3)
      ON CONFLICT (ReviewID, SectionID) DO UPDATE SET Sort = excluded.Sort)",
            {review, id, sort++});
  }
  db.Exec("DELETE FROM CareReviewSection WHERE ReviewID = ?1 AND Sort < 0", {review});
  return "COMPLETED";
}

std::string SaveStartA(Request& r, Db& db, bool assessment) {
  if (!Open(db, r.Field("c1"), assessment)) return "ERROR: the review cannot be changed";
  for (const char* answer : {"c2", "c3"}) {
    std::string a = r.Field(answer);
    if (a != "Yes" && a != "No" && a != "N/A " && !a.empty()) return "ERROR: an answer is not understood";
  }
  db.Exec("UPDATE CareReview SET ResidentInvite = ?2, FamilyInvite = ?3, Explanation = ?4 WHERE ReviewID = ?1",
          {r.Field("c1"), r.Field("c2"), r.Field("c3"), r.Field("c4")});
  return "SUCCESS";
}

std::string SaveStartB(Request& r, Db& db, bool assessment) {
  if (!Open(db, r.Field("c1"), assessment)) return "ERROR: the review cannot be changed";
  std::string weight = r.Field("c2");
  bool number = !weight.empty() && weight.find_first_not_of("0123456789.") == std::string::npos &&
                weight.find('.') == weight.rfind('.') && weight != ".";
  if (!number) return "ERROR: the weight is not a number";
  db.Exec("UPDATE CareReview SET WeightKG = ?2, Overview = ?3 WHERE ReviewID = ?1",
          {r.Field("c1"), weight, r.Field("c4")});
  // A resident weighed for the review is weighed: the weight chart and every
  // screen that shows the weight read it from there.
  db.Exec(R"(
    INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms)
    SELECT CAST(c.OwnerID AS INTEGER), c.StartedBy, date('now', 'localtime'), CAST(?2 AS REAL)
    FROM CareReview c
    WHERE c.ReviewID = ?1 AND c.OwnerKind = 'Resident' AND CAST(?2 AS REAL) > 0
      AND NOT EXISTS (SELECT 1 FROM WeightSummary w WHERE w.ClientID = CAST(c.OwnerID AS INTEGER)
                      AND abs(w.LatestKg - CAST(?2 AS REAL)) < 0.05))",
          {r.Field("c1"), weight});
  return "SUCCESS";
}

// c2 the section (99 the conclusion), c3 which text: 1 the present
// situation, 2 the actions, 3 the conclusion.
std::string SaveText(Request& r, Db& db, bool assessment) {
  const std::string review = r.Field("c1"), index = r.Field("c2"), kind = r.Field("c3");
  if (!Open(db, review, assessment)) return "ERROR: the review cannot be changed";
  if (index == "99" && kind == "3") {
    db.Exec("UPDATE CareReview SET Conclusion = ?2 WHERE ReviewID = ?1", {review, r.Field("c5")});
    return "SUCCESS";
  }
  if (kind != "1" && kind != "2") return "ERROR: no such text";
  int changed = db.Exec(kind == "1" ? "UPDATE CareReviewSection SET CarePlanComments = ?3, UpdatedBy = ?4 "
                                      "WHERE ReviewID = ?1 AND SectionID = CAST(?2 AS INTEGER)"
                                    : "UPDATE CareReviewSection SET CareReviewComments = ?3, UpdatedBy = ?4 "
                                      "WHERE ReviewID = ?1 AND SectionID = CAST(?2 AS INTEGER)",
                        {review, index, r.Field("c5"), r.Field("c4")});
  return changed == 1 ? "SUCCESS" : "ERROR: no such section";
}

std::string SaveLevel(Request& r, Db& db, bool assessment) {
  const std::string review = r.Field("c1"), level = r.Field("c3");
  if (!Open(db, review, assessment)) return "ERROR: the review cannot be changed";
  if (level.size() != 1 || level < "0" || level > "5") return "ERROR: no such level of need";
  int changed = db.Exec(R"(
    UPDATE CareReviewSection SET LVN = CAST(?3 AS INTEGER), UpdatedBy = ?4
    WHERE ReviewID = ?1 AND SectionID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*')",
                        {review, r.Field("c2"), level, r.Field("c4")});
  return changed == 1 ? "SUCCESS" : "ERROR: no such section";
}

// Every command with its assessment twin.
void Twins(const std::string& review, const std::string& assessment,
           const std::function<std::string(Request&, Db&, bool)>& handler, bool save) {
  auto add = save ? Save : Command;
  add(review, [handler](Request& r, Db& db) { return handler(r, db, false); });
  add(assessment, [handler](Request& r, Db& db) { return handler(r, db, true); });
}

}  // namespace

DEMO_AREA(care_review) {
  Twins("GetCareReviewDetail", "GetAssessmentDetail", Detail, false);
  Twins("GetCRSections", "GetAssessmentCRSections", Steps, false);
  Twins("GetAddCRSections", "GetAssessmentAddCRSections", Addable, false);
  Twins("SaveCRSections", "SaveAssessmentCRSections", SaveSteps, true);
  Twins("UpdateCareReviewStartA", "UpdateAssessmentReviewStartA", SaveStartA, true);
  Twins("UpdateCareReviewStartB", "UpdateAssessmentReviewStartB", SaveStartB, true);
  Twins("UpdateCareReviewText", "UpdateAssessmentReviewText", SaveText, true);
  Twins("UpdateCareReviewLVN", "UpdateAssessmentReviewLVN", SaveLevel, true);

  // Param1 the resident's care review monitoring id, Param2 1 for finished
  // reviews only: the id, three lines about it and 1 for an ongoing review,
  // the ongoing one first, then the newest.
  Command("GetCareReviewList", [](Request& r, Db& db) {
    return Join(ReviewEscapedRows(db.Query(R"(
      SELECT c.ReviewID,
             'Review started ' || strftime('%d/%m/%Y', c.StartedOn) || ' by ' || COALESCE(s.Name, 'The System'),
             CASE c.Status WHEN 1 THEN 'Ongoing: ' || (SELECT COUNT(*) FROM CareReviewSection x WHERE x.ReviewID = c.ReviewID
                                                       AND x.LVN > 0 AND x.CarePlanComments <> '' AND x.CareReviewComments <> '')
                                      || ' of ' || (SELECT COUNT(*) FROM CareReviewSection x WHERE x.ReviewID = c.ReviewID)
                                      || ' sections complete'
                  ELSE 'Completed ' || strftime('%d/%m/%Y', c.FinishedOn) || ' by ' || COALESCE(f.Name, '') END,
             (SELECT COUNT(*) FROM CareReviewSection x WHERE x.ReviewID = c.ReviewID) || ' sections reviewed',
             c.Status
      FROM CareReviewMonitor m JOIN CareReview c ON c.OwnerKind = 'Resident' AND CAST(c.OwnerID AS INTEGER) = m.ClientID
      LEFT JOIN Staff s ON s.StaffID = c.StartedBy LEFT JOIN Staff f ON f.StaffID = c.FinishedBy
      WHERE m.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND (?2 <> '1' OR c.Status = 2)
      ORDER BY c.Status = 1 DESC, c.StartedOn DESC, c.ReviewID DESC)",
                                           {r.Param(1), r.Param(2)})),
                kPipeRows);
  });

  // Param1 the monitoring id, Param2 the member of staff: a new review with
  // the home's standard sections, each with the level of the last finished
  // review. The reply is the new review's id.
  Command("StartCareReview", [](Request& r, Db& db) -> std::string {
    std::string client = db.Value(
        "SELECT ClientID FROM CareReviewMonitor WHERE MCID = CAST(?1 AS INTEGER) "
        "AND ?1 NOT GLOB '*[^0-9]*'",
        {r.Param(1)});
    if (client.empty()) return "ERROR: no such resident";
    if (!db.Value("SELECT 1 FROM CareReview WHERE OwnerKind = 'Resident' AND OwnerID = ?1 AND Status = 1", {client})
             .empty())
      return "ERROR: a review is already under way";
    db.Exec(R"(
      INSERT INTO CareReview (OwnerID, Status, StartedOn, StartedBy) VALUES (?1, 1, date('now', 'localtime'), ?2))",
            {client, r.Param(2)});
    int64_t id = db.LastId();
    db.Exec(R"(
      INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN)
      SELECT ?1, d.SectionID, d.Sort,
             COALESCE((SELECT x.LVN FROM CareReviewSection x JOIN CareReview c ON c.ReviewID = x.ReviewID
                       WHERE c.OwnerKind = 'Resident' AND c.OwnerID = ?2 AND c.Status = 2 AND x.SectionID = d.SectionID
                       ORDER BY c.FinishedOn DESC LIMIT 1), 0)
      FROM CareReviewDomain d WHERE d.Standard = 1)",
            {id, client});
    return std::to_string(id);
  });

  // Param1 the review, Param2 the member of staff, Param3 the step,
  // Param4 the device, Param5 its system code. Staff the home knows may
  // open a review it keeps.
  Command("LogCareReviewAccess_CareReviewID", [](Request& r, Db& db) -> std::string {
    int logged = db.Exec(R"(
      INSERT INTO CareReviewAccess (ReviewID, StaffID, Step, Device, SystemCode, OpenedAt)
      SELECT c.ReviewID, s.ID, CAST(?3 AS INTEGER), ?4, ?5, datetime('now', 'localtime')
      FROM CareReview c,
           (SELECT StaffID AS ID FROM Staff UNION ALL SELECT AccountID FROM RelativeAccount WHERE Active = 1) s
      WHERE c.ReviewID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.ID = CAST(?2 AS INTEGER)
        AND ?3 NOT GLOB '*[^0-9]*')",
                         {r.Param(1), r.Param(2), r.Param(3), r.Param(4), r.Param(5)});
    return logged == 1 ? "COMPLETED" : "Access Denied";
  });

  // c1 the review: finished when every section has its level and both
  // texts and the review its overview, involvement and conclusion. A
  // resident's finished review becomes the latest that the care plan shows.
  Save("AttemptFinishCareReview", [](Request& r, Db& db) -> std::string {
    const std::string review = r.Field("c1");
    if (!Digits(review) || db.Value("SELECT Status FROM CareReview WHERE ReviewID = ?1", {review}) != "1")
      return "ERROR: the review is not under way";
    std::string open = db.Value(R"(
      SELECT (SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = ?1
                AND (LVN = 0 OR CarePlanComments = '' OR CareReviewComments = ''))
           + (SELECT COUNT(*) FROM CareReview WHERE ReviewID = ?1
                AND (length(Overview) < 5 OR length(Explanation) < 5 OR Conclusion = ''))
           + (SELECT COUNT(*) = 0 FROM CareReviewSection WHERE ReviewID = ?1))",
                                {review});
    if (open != "0") return "INCOMPLETE";
    db.Exec(R"(
      UPDATE CareReview SET Status = 2, FinishedOn = date('now', 'localtime'), FinishedBy = ?2 WHERE ReviewID = ?1)",
            {review, r.Field("StaffID")});
    db.Exec(R"(
      UPDATE CareReviewOverview SET ReviewID = ?1, ReviewedOn = date('now', 'localtime'),
             Overview = (SELECT Overview FROM CareReview WHERE ReviewID = ?1)
      WHERE ClientID = (SELECT CAST(OwnerID AS INTEGER) FROM CareReview WHERE ReviewID = ?1 AND OwnerKind = 'Resident'))",
            {review});
    db.Exec(R"(
      UPDATE CareReviewMonitor SET LastReviewOn = datetime('now', 'localtime'),
             LastReviewBy = COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?2 AS INTEGER)), LastReviewBy)
      WHERE ClientID = (SELECT CAST(OwnerID AS INTEGER) FROM CareReview WHERE ReviewID = ?1 AND OwnerKind = 'Resident'))",
            {review, r.Field("StaffID")});
    return "SUCCESS";
  });

  // Param1 the review, Param2 0, Param3 the section: the notes linked to it,
  // each with its first words, its day and the link's id.
  Command("GetCRReferences", [](Request& r, Db& db) {
    return Join(ReviewEscapedRows(db.Query(R"(
      SELECT n.NoteID, CASE WHEN length(n.NoteText) > 48 THEN substr(n.NoteText, 1, 45) || '...' ELSE n.NoteText END,
             strftime('%d/%m/%Y', n.EventDate), f.RefID
      FROM CareReviewNoteRef f JOIN HandoverNote n ON n.NoteID = f.NoteID
      WHERE f.ReviewID = CAST(?1 AS INTEGER) AND f.SectionID = CAST(?3 AS INTEGER)
        AND ?1 NOT GLOB '*[^0-9]*' AND ?3 NOT GLOB '*[^0-9]*'
      ORDER BY n.EventDate DESC, f.RefID)",
                                           {r.Param(1), r.Param(2), r.Param(3)})),
                kDataSet);
  });

  // The documents linked to the section, with the address they open at.
  Command("GetCRDocReferences", [](Request& r, Db& db) {
    std::string base = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Documents/";
    return Join(ReviewEscapedRows(db.Query(R"(
      SELECT d.DocID, d.DocumentName, strftime('%d/%m/%Y', f.LinkedOn), f.RefID, d.PasswordToOpen,
             ?4 || d.FileName, 0
      FROM CareReviewDocRef f JOIN LibraryDocument d ON d.DocID = f.DocID
      WHERE f.ReviewID = CAST(?1 AS INTEGER) AND f.SectionID = CAST(?3 AS INTEGER)
        AND ?1 NOT GLOB '*[^0-9]*' AND ?3 NOT GLOB '*[^0-9]*'
      ORDER BY f.RefID)",
                                           {r.Param(1), r.Param(2), r.Param(3), base})),
                kDataSet);
  });

  // A note's link (selectedRefID) or a document's (selectedDocRefID) taken
  // off the review; the note or document stays.
  Save("RemoveCareReviewReference", [](Request& r, Db& db) -> std::string {
    const std::string review = r.Field("CareReviewID");
    int removed = 0;
    if (!r.Field("selectedRefID").empty())
      removed =
          db.Exec("DELETE FROM CareReviewNoteRef WHERE RefID = CAST(?1 AS INTEGER) AND ReviewID = CAST(?2 AS INTEGER)",
                  {r.Field("selectedRefID"), review});
    else if (!r.Field("selectedDocRefID").empty())
      removed =
          db.Exec("DELETE FROM CareReviewDocRef WHERE RefID = CAST(?1 AS INTEGER) AND ReviewID = CAST(?2 AS INTEGER)",
                  {r.Field("selectedDocRefID"), review});
    return removed == 1 ? "SUCCESS" : "ERROR: no such reference";
  });
}

}  // namespace demo
