// The care plan's record sections: a resident's medical diagnoses and
// history with their saves, the documents linked to a
// resident and the documents themselves, personal belongings, and the
// latest completed care review.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

}  // namespace

DEMO_AREA(care_records) {
  // Param1 ClientID: the diagnoses and who last changed them, and when.
  Command("GetMedicalDiagnoses", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT d.Diagnoses, COALESCE(s.Name, 'Unknown') || ' on ' || strftime('%d/%m/%Y %H:%M', d.UpdatedOn)
      FROM MedicalDiagnoses d LEFT JOIN Staff s ON s.StaffID = d.UpdatedBy
      WHERE d.ClientID = CAST(?1 AS INTEGER))",
                                     {r.Param(1)})),
                kDataSet);
  });

  // Param1 ClientID: each entry's date as described, its details, who
  // updated it and when, the date as typed, and its id; by the typed date,
  // newest first, entries without a readable date last.
  Command("GetMedicalHistory", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT h.DateDescription, h.Details, COALESCE(s.Name, 'Unknown'), strftime('%d/%m/%Y %H:%M', h.UpdatedOn),
             h.BestDate, h.MedicalHistoryID
      FROM MedicalHistory h LEFT JOIN Staff s ON s.StaffID = h.UpdatedBy
      WHERE h.ClientID = CAST(?1 AS INTEGER)
      ORDER BY CASE WHEN h.BestDate GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
                 THEN substr(h.BestDate, 7, 4) || substr(h.BestDate, 4, 2) || substr(h.BestDate, 1, 2)
                 ELSE '' END DESC, h.MedicalHistoryID DESC)",
                                     {r.Param(1)})),
                kDataSet);
  });

  // StaffID, ClientID and Diagnoses: the resident's diagnoses replaced.
  Save("SaveMedicalDiagnoses", [](Request& r, Db& db) -> std::string {
    int saved = db.Exec(R"(
      INSERT INTO MedicalDiagnoses (ClientID, Diagnoses, UpdatedBy, UpdatedOn)
      SELECT p.ClientID, ?2, CAST(?3 AS INTEGER), datetime('now', 'localtime')
      FROM Resident p WHERE p.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ON CONFLICT (ClientID) DO UPDATE SET Diagnoses = excluded.Diagnoses, UpdatedBy = excluded.UpdatedBy,
                                           UpdatedOn = excluded.UpdatedOn)",
                        {r.Field("ClientID"), r.Field("Diagnoses"), r.Field("StaffID")});
    return saved > 0 ? "SUCCESS" : "Unknown Resident";
  });

  // MedicalHistoryID (0 for a new entry), StaffIndex, ClientID,
  // DateDescription, MedicalDetails and BestDate. An entry stays with its
  // resident.
  Save("SaveMedicalHistory", [](Request& r, Db& db) -> std::string {
    Args values = {r.Field("MedicalHistoryID"), r.Field("ClientID"), r.Field("DateDescription"),
                   r.Field("MedicalDetails"),   r.Field("BestDate"), r.Field("StaffIndex")};
    if (r.Field("MedicalHistoryID") == "0") {
      int added = db.Exec(R"(
        INSERT INTO MedicalHistory (ClientID, DateDescription, Details, BestDate, UpdatedBy, UpdatedOn)
        SELECT p.ClientID, ?3, ?4, ?5, CAST(?6 AS INTEGER), datetime('now', 'localtime')
        FROM Resident p WHERE p.ClientID = CAST(?2 AS INTEGER) AND ?1 = '0')",
                          values);
      return added > 0 ? "SUCCESS" : "Unknown Resident";
    }
    int changed = db.Exec(R"(
      UPDATE MedicalHistory SET DateDescription = ?3, Details = ?4, BestDate = ?5, UpdatedBy = CAST(?6 AS INTEGER),
             UpdatedOn = datetime('now', 'localtime')
      WHERE MedicalHistoryID = CAST(?1 AS INTEGER) AND ClientID = CAST(?2 AS INTEGER))",
                          values);
    return changed > 0 ? "SUCCESS" : "Not Found";
  });

  // MedicalHistoryID and StaffIndex.
  Save("RemoveMedicalHistory", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT 1 FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {r.Field("StaffIndex")}).empty())
      return "Unknown Staff";
    int removed = db.Exec("DELETE FROM MedicalHistory WHERE MedicalHistoryID = CAST(?1 AS INTEGER)",
                          {r.Field("MedicalHistoryID")});
    return removed > 0 ? "SUCCESS" : "Not Found";
  });

  // Param1 a category id (-1 every category), Param2 words to look for (""
  // for all), Param3 a resident (-1 the whole library): each document's id,
  // name, description, category, linked resident, address and password.
  Command("GetDocumentList", [](Request& r, Db& db) {
    std::string base = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Documents/";
    return Join(EscapedRows(db.Query(R"(
      SELECT d.DocID, d.DocumentName, d.Description, k.Name, COALESCE(p.Forename || ' ' || p.Surname, ''),
             ?4 || d.FileName, d.PasswordToOpen
      FROM LibraryDocument d JOIN DocumentCategory k ON k.CategoryID = d.CategoryID
           LEFT JOIN Resident p ON p.ClientID = d.ClientID
      WHERE (?1 = '-1' OR d.CategoryID = CAST(?1 AS INTEGER))
        AND (?2 = '' OR d.DocumentName || ' ' || d.Description LIKE '%' || ?2 || '%')
        AND (?3 = '-1' OR d.ClientID = CAST(?3 AS INTEGER))
      ORDER BY d.DocumentName)",
                                     {r.Param(1), r.Param(2), r.Param(3), base})),
                kDataSet);
  });

  // The documents themselves, as the browser shows them.
  Page("/Tendwick/Documents/", [](Request& r, Db& db) -> Reply {
    std::string file = r.page.substr(std::string("/Tendwick/Documents/").size());
    Rows found = db.Query(
        "SELECT DocumentName, Description FROM LibraryDocument WHERE FileName = ?1 "
        "UNION ALL SELECT DocumentName, Summary FROM ImportantDocument WHERE FileName = ?1",
        {file});
    if (found.empty()) return {.body = "<html><body><h1>Not found</h1></body></html>", .contentType = "text/html"};
    return {.body = "<html><body><h1>" + found[0][0] + "</h1><p>" + found[0][1] + "</p></body></html>",
            .contentType = "text/html; charset=utf-8"};
  });

  // Param1 ClientID, Param2 1 (the belongings still with the resident):
  // each belonging's id, type and description.
  Command("GetPersonalBelongings", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT BelongingID, Type, Description FROM PersonalBelonging
      WHERE ClientID = CAST(?1 AS INTEGER) AND (?2 <> '1' OR Active = 1)
      ORDER BY BelongingID)",
                                     {r.Param(1), r.Param(2)})),
                kDataSet);
  });

  // Param1 ClientID: the resident's name, date of birth and status, and the
  // id of the latest completed care review (0 when there is none).
  Command("GetCarePlan_LatestCareReview", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT p.Forename || ' ' || p.Surname, strftime('%d/%m/%Y', p.BornOn), p.Status,
             COALESCE((SELECT o.ReviewID FROM CareReviewOverview o WHERE o.ClientID = p.ClientID), 0)
      FROM Resident p WHERE p.ClientID = CAST(?1 AS INTEGER))",
                                     {r.Param(1)})),
                kDataSet);
  });

  // Param1 the pre-admission assessment: its name, birth, state and the id
  // of its care review (0 when there is none).
  Command("GetAssessment_LatestCareReview", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT a.ClientName, a.DOB, a.Active,
             COALESCE((SELECT c.ReviewID FROM CareReview c WHERE c.OwnerKind = 'Assessment' AND c.OwnerID = a.AssessmentID
                       ORDER BY c.StartedOn DESC, c.ReviewID DESC LIMIT 1), 0)
      FROM PreAssessment a WHERE a.AssessmentID = ?1)",
                                     {r.Param(1)})),
                kDataSet);
  });
}

}  // namespace demo
