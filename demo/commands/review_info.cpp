// The care review as recording screens meet it: the residents to choose
// from, the review domains, what the resident's latest finished review says
// of a domain with the log of who read it, the changes carers propose (a
// manager's made into a new review at once), the flag note's list of
// domains and the documents linked to a domain.
#include <cstdint>
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

// Staff who may make a proposal into a new review at once.
bool Manages(Db& db, const std::string& staff) {
  return db.Value("SELECT AdminFlag FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff}) == "1";
}

// What a proposal changes: the level, the present situation (for the
// overview, its text) and the actions.
struct Proposed {
  std::string level, present, actions;
};

// A manager's change made into a new review at once: the resident's latest
// finished review copied, with its notes and documents, the change put in
// (a domain it lacked is added), finished today by the manager, and made
// the latest that the care plan and the recording screens show. The review
// before keeps what it said.
void MakeNewReview(Db& db, const std::string& client, const std::string& staff, const std::string& section,
                   const Proposed& change) {
  const std::string latest =
      db.Value("SELECT ReviewID FROM CareReviewOverview WHERE ClientID = CAST(?1 AS INTEGER)", {client});
  int made = db.Exec(R"(
    INSERT INTO CareReview (OwnerID, Status, StartedOn, StartedBy, FinishedOn, FinishedBy, ResidentInvite, FamilyInvite,
                            Explanation, WeightKG, Overview, Conclusion)
    SELECT c.OwnerID, 2, date('now', 'localtime'), CAST(?2 AS INTEGER), date('now', 'localtime'),
           CAST(?2 AS INTEGER), c.ResidentInvite, c.FamilyInvite,
           'Made from a change proposed in the review information by ' || COALESCE(s.Name, 'a manager') || '.',
           c.WeightKG, CASE WHEN ?3 = '19' THEN ?4 ELSE c.Overview END, c.Conclusion
    FROM CareReview c LEFT JOIN Staff s ON s.StaffID = CAST(?2 AS INTEGER)
    WHERE c.ReviewID = CAST(?1 AS INTEGER))",
                     {latest, staff, section, change.present});
  if (made != 1) return;
  const int64_t review = db.LastId();
  db.Exec(R"(
    INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                                   UpdatedBy)
    SELECT ?1, SectionID, Sort, LVN, LVN, CarePlanComments, CareReviewComments, UpdatedBy
    FROM CareReviewSection WHERE ReviewID = CAST(?2 AS INTEGER))",
          {review, latest});
  db.Exec(R"(
    INSERT INTO CareReviewSection (ReviewID, SectionID, Sort, PreviousLVN, LVN, CarePlanComments, CareReviewComments,
                                   UpdatedBy)
    SELECT ?1, d.SectionID, d.Sort, 0, CAST(?3 AS INTEGER), ?4, ?5, CAST(?6 AS INTEGER)
    FROM CareReviewDomain d WHERE d.SectionID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*'
    ON CONFLICT (ReviewID, SectionID) DO UPDATE SET LVN = excluded.LVN, CarePlanComments = excluded.CarePlanComments,
       CareReviewComments = excluded.CareReviewComments, UpdatedBy = excluded.UpdatedBy)",
          {review, section, change.level, change.present, change.actions, staff});
  db.Exec(R"(
    INSERT INTO CareReviewNoteRef (ReviewID, SectionID, NoteID)
    SELECT ?1, SectionID, NoteID FROM CareReviewNoteRef WHERE ReviewID = CAST(?2 AS INTEGER) ORDER BY RefID)",
          {review, latest});
  db.Exec(R"(
    INSERT INTO CareReviewDocRef (ReviewID, SectionID, DocID, LinkedOn)
    SELECT ?1, SectionID, DocID, LinkedOn FROM CareReviewDocRef WHERE ReviewID = CAST(?2 AS INTEGER) ORDER BY RefID)",
          {review, latest});
  db.Exec(R"(
    UPDATE CareReviewOverview SET ReviewID = CAST(?2 AS INTEGER), ReviewedOn = date('now', 'localtime'),
           Overview = (SELECT Overview FROM CareReview WHERE ReviewID = CAST(?2 AS INTEGER))
    WHERE ClientID = CAST(?1 AS INTEGER))",
          {client, review});
  db.Exec(R"(
    UPDATE CareReviewMonitor SET LastReviewOn = datetime('now', 'localtime'),
           LastReviewBy = COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?2 AS INTEGER)), LastReviewBy)
    WHERE ClientID = CAST(?1 AS INTEGER))",
          {client, staff});
}

}  // namespace

DEMO_AREA(review_info) {
  // Param1 the kind ("Medical": everyone living here), Param2 the staff
  // member, Param3 the care service group (none below 1): each resident's
  // client id and name, then their GUID.
  Command("GetMonResidents2_Guids", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT ClientID, Forename || ' ' || Surname, ClientGUID FROM Resident
      WHERE Status IN (1, 2) AND (CAST(?1 AS INTEGER) < 1 OR CSGID = CAST(?1 AS INTEGER))
      ORDER BY Surname, Forename)",
                                     {r.Param(3)})),
                kPipeRows);
  });

  // Param1 a resident: the domains of their latest finished review, in the
  // home's order; without a resident every domain.
  Command("GetCareReviewSectionList2", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT d.SectionID, d.Name FROM CareReviewDomain d
      WHERE CAST(?1 AS INTEGER) < 1
         OR EXISTS (SELECT 1 FROM CareReviewOverview o JOIN CareReviewSection x ON x.ReviewID = o.ReviewID
                    WHERE o.ClientID = CAST(?1 AS INTEGER) AND x.SectionID = d.SectionID)
      ORDER BY d.Sort)",
                                     {r.Param(1)})),
                kDataSet);
  });

  // Every domain, for the flag note and the older review information.
  Command("GetCareReviewSectionList", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query("SELECT SectionID, Name FROM CareReviewDomain ORDER BY Sort")), kDataSet);
  });

  // Param1 the resident, Param2 the domain (19 the overview): what their
  // latest finished review says of it, as one record: the level of need
  // (-1 for the overview), the present situation, the action plan, and who
  // reviewed it when.
  Command("GetCareReviewSectionInfo", [](Request& r, Db& db) -> std::string {
    const std::string client = r.Param(1), section = r.Param(2);
    if (db.Value("SELECT 1 FROM CareReviewOverview WHERE ClientID = CAST(?1 AS INTEGER)", {client}).empty())
      return "No Care Review Exists";
    Rows rows = section == "19" ? db.Query(R"(
      SELECT -1, o.Overview, '', COALESCE(f.Name, 'The System') || ' on ' || strftime('%d/%m/%Y', o.ReviewedOn)
      FROM CareReviewOverview o LEFT JOIN CareReview c ON c.ReviewID = o.ReviewID
      LEFT JOIN Staff f ON f.StaffID = c.FinishedBy
      WHERE o.ClientID = CAST(?1 AS INTEGER))",
                                           {client})
                                : db.Query(R"(
      SELECT x.LVN, x.CarePlanComments, x.CareReviewComments,
             COALESCE(s.Name, f.Name, 'The System') || ' on ' || strftime('%d/%m/%Y', COALESCE(c.FinishedOn, o.ReviewedOn))
      FROM CareReviewOverview o JOIN CareReview c ON c.ReviewID = o.ReviewID
      JOIN CareReviewSection x ON x.ReviewID = c.ReviewID
      LEFT JOIN Staff s ON s.StaffID = x.UpdatedBy LEFT JOIN Staff f ON f.StaffID = c.FinishedBy
      WHERE o.ClientID = CAST(?1 AS INTEGER) AND x.SectionID = CAST(?2 AS INTEGER))",
                                           {client, section});
    if (rows.empty()) return "No Care Review Section Exists";
    return Join(EscapedRows(rows)[0], sep::kColumn);
  });

  // Param1 the resident, Param2 the staff member, Param3 the domain, Param4
  // the device, Param5 the system.
  Command("LogCareReviewAccess_ClientID", [](Request& r, Db& db) -> std::string {
    // A member of staff, or a relative's account reading the review of
    // their resident from the summary.
    if (db.Value("SELECT COALESCE((SELECT Active FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)), "
                 "(SELECT Active FROM RelativeAccount WHERE AccountID = CAST(?1 AS INTEGER)))",
                 {r.Param(2)}) != "1")
      return "User Not Active";
    db.Exec(R"(INSERT INTO ReviewInfoAccess (ClientID, StaffID, SectionID, Device, SystemCode, At)
               VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), ?4, ?5,
                       datetime('now', 'localtime')))",
            {r.Param(1), r.Param(2), r.Param(3), r.Param(4), r.Param(5)});
    return "COMPLETED";
  });

  // ClientID, proposeStaffID, SectionID, proposedLevelOfNeed,
  // proposedPresent_Overview, proposedActions, SigImageID. A second
  // proposal on a domain still waiting is added to the review under way.
  Save("SaveCRQuiddleChanges", [](Request& r, Db& db) -> std::string {
    const std::string client = r.Field("ClientID"), staff = r.Field("proposeStaffID"), section = r.Field("SectionID");
    if (db.Value("SELECT 1 FROM CareReviewOverview WHERE ClientID = CAST(?1 AS INTEGER)", {client}).empty())
      return "No Care Review Exists";
    bool waiting = !db.Value(R"(SELECT 1 FROM CareReviewProposal WHERE ClientID = CAST(?1 AS INTEGER)
                                AND SectionID = CAST(?2 AS INTEGER) AND Processed = 0)",
                             {client, section})
                        .empty();
    bool processed = Manages(db, staff);
    db.Exec(R"(INSERT INTO CareReviewProposal (ClientID, StaffID, SectionID, LevelOfNeed, Present, Actions, SigImageID,
                                               ProposedOn, Processed)
               VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), CAST(?4 AS INTEGER), ?5, ?6,
                       CAST(?7 AS INTEGER), datetime('now', 'localtime'), ?8))",
            {client, staff, section, r.Field("proposedLevelOfNeed"), r.Field("proposedPresent_Overview"),
             r.Field("proposedActions"), r.Field("SigImageID"), processed ? "1" : "0"});
    if (processed) {
      MakeNewReview(db, client, staff, section,
                    {r.Field("proposedLevelOfNeed"), r.Field("proposedPresent_Overview"), r.Field("proposedActions")});
      return "Completed - Processed";
    }
    return waiting ? "Review Ongoing" : "Completed";
  });

  // Param1 the document, Param2 the domain: the link goes to the current
  // review of the resident that the document is linked to. An empty reply
  // is the home's "done".
  Command("SaveCareReviewReference_Document", [](Request& r, Db& db) -> std::string {
    const std::string doc = r.Param(1), section = r.Param(2);
    std::string client = db.Value("SELECT ClientID FROM LibraryDocument WHERE DocID = CAST(?1 AS INTEGER)", {doc});
    if (client.empty()) return "Document not found";
    if (db.Value("SELECT 1 FROM CareReviewDomain WHERE SectionID = CAST(?1 AS INTEGER)", {section}).empty())
      return "Care Review section not found";
    // The resident's review in hand, else the latest finished one.
    std::string review = db.Value(R"(SELECT ReviewID FROM CareReview WHERE OwnerKind = 'Resident'
                                     AND OwnerID = ?1 ORDER BY Status = 1 DESC, StartedOn DESC LIMIT 1)",
                                  {client});
    if (review.empty()) return "No Care Review Exists";
    if (!db.Value("SELECT 1 FROM CareReviewDocRef WHERE DocID = CAST(?1 AS INTEGER) AND SectionID = "
                  "CAST(?2 AS INTEGER) AND ReviewID = CAST(?3 AS INTEGER)",
                  {doc, section, review})
             .empty())
      return "Already Linked";
    db.Exec(R"(INSERT INTO CareReviewDocRef (ReviewID, SectionID, DocID, LinkedOn)
               VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), date('now', 'localtime')))",
            {review, section, doc});
    return "";
  });
}

}  // namespace demo
