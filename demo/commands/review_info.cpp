// The care review as recording screens meet it: the residents to choose
// from, the review domains, one resident's entry for a domain with the log
// of who read it, the changes carers propose, the flag note's list of
// domains and the documents linked to a domain.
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

  // Param1 a resident: the domains of their current review, in the home's
  // order; without a resident every domain.
  Command("GetCareReviewSectionList2", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT d.SectionID, d.Name FROM ReviewDomain d
      WHERE CAST(?1 AS INTEGER) < 1
         OR EXISTS (SELECT 1 FROM ReviewDomainEntry e
                    WHERE e.ClientID = CAST(?1 AS INTEGER) AND e.SectionID = d.SectionID)
      ORDER BY d.Position)",
                                     {r.Param(1)})),
                kDataSet);
  });

  // Every domain, for the flag note and the older review information.
  Command("GetCareReviewSectionList", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query("SELECT SectionID, Name FROM ReviewDomain ORDER BY Position")), kDataSet);
  });

  // Param1 the resident, Param2 the domain (19 the overview): the level of
  // need (-1 for the overview), the present situation, the action plan and
  // who reviewed it when, as one record.
  Command("GetCareReviewSectionInfo", [](Request& r, Db& db) -> std::string {
    const std::string client = r.Param(1), section = r.Param(2);
    if (db.Value("SELECT 1 FROM CareReviewOverview WHERE ClientID = CAST(?1 AS INTEGER)", {client}).empty())
      return "No Care Review Exists";
    Rows rows = section == "19" ? db.Query(R"(
      SELECT -1, o.Overview, '', 'Helen Marsh on ' || strftime('%d/%m/%Y', o.ReviewedOn)
      FROM CareReviewOverview o WHERE o.ClientID = CAST(?1 AS INTEGER))",
                                           {client})
                                : db.Query(R"(
      SELECT e.LevelOfNeed, e.CarePlan, e.ActionPlan, s.Name || ' on ' || strftime('%d/%m/%Y', e.ReviewedOn)
      FROM ReviewDomainEntry e JOIN Staff s ON s.StaffID = e.ReviewedBy
      WHERE e.ClientID = CAST(?1 AS INTEGER) AND e.SectionID = CAST(?2 AS INTEGER))",
                                           {client, section});
    if (rows.empty()) return "No Care Review Section Exists";
    return Join(EscapedRows(rows)[0], sep::kColumn);
  });

  // Param1 the resident, Param2 the staff member, Param3 the domain, Param4
  // the device, Param5 the system.
  Command("LogCareReviewAccess_ClientID", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT Active FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {r.Param(2)}) != "1")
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
      // The manager's change stands in the resident's review at once.
      if (section == "19")
        db.Exec(R"(UPDATE CareReviewOverview SET Overview = ?2, ReviewedOn = date('now', 'localtime')
                   WHERE ClientID = CAST(?1 AS INTEGER))",
                {client, r.Field("proposedPresent_Overview")});
      else
        db.Exec(R"(UPDATE ReviewDomainEntry SET LevelOfNeed = CAST(?3 AS INTEGER), CarePlan = ?4, ActionPlan = ?5,
                   ReviewedBy = CAST(?6 AS INTEGER), ReviewedOn = date('now', 'localtime')
                   WHERE ClientID = CAST(?1 AS INTEGER) AND SectionID = CAST(?2 AS INTEGER))",
                {client, section, r.Field("proposedLevelOfNeed"), r.Field("proposedPresent_Overview"),
                 r.Field("proposedActions"), staff});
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
    if (db.Value("SELECT 1 FROM ReviewDomain WHERE SectionID = CAST(?1 AS INTEGER)", {section}).empty())
      return "Care Review section not found";
    if (!db.Value("SELECT 1 FROM CareReviewDocumentLink WHERE DocID = CAST(?1 AS INTEGER) AND SectionID = "
                  "CAST(?2 AS INTEGER)",
                  {doc, section})
             .empty())
      return "Already Linked";
    db.Exec(R"(INSERT INTO CareReviewDocumentLink (ClientID, SectionID, DocID, LinkedOn)
               VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), date('now', 'localtime')))",
            {client, section, doc});
    return "";
  });
}

}  // namespace demo
