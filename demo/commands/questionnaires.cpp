// A resident's About Me and Life History questionnaires with their answers,
// the professional visits of the care plan, and the active consents and
// capacity assessments that a senior may expire.
#include <string>

#include <nlohmann/json.hpp>

#include "demo/commands.h"

namespace demo {
namespace {

bool Digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Every question of one questionnaire with the resident's answer, in the
// order shown, the whole questionnaire's percentage on every row, then
// the resident's name, date of birth and status. The client unescapes the
// reply, so a "%" in a text is sent escaped.
std::string Answers(Request& r, Db& db, const char* kind) {
  return db.Reply(R"(
    WITH Asked AS (
      SELECT s.Sort AS SectionSort, q.Sort AS QuestionSort, s.Caption, q.Question, a.Response
      FROM QuestionnaireSection s JOIN QuestionnaireQuestion q ON q.SectionID = s.SectionID
           LEFT JOIN QuestionnaireAnswer a ON a.QuestionID = q.QuestionID AND a.ClientID = CAST(?1 AS INTEGER)
      WHERE s.Kind = ?2)
    SELECT replace(Caption, '%', '%25'), replace(Question, '%', '%25'), replace(COALESCE(Response, ''), '%', '%25'),
           (SELECT CAST(round(100.0 * COUNT(Response) / COUNT(*)) AS INTEGER) FROM Asked),
           c.Name, strftime('%d/%m/%Y', c.BornOn), c.Active
    FROM Asked, CarePlanResident c
    WHERE c.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
    ORDER BY SectionSort, QuestionSort)",
                  {r.Param(1), kind}, kDataSet);
}

// The sections of a questionnaire with how much of each the resident has
// answered.
std::string Sections(Request& r, Db& db, const char* kind) {
  return db.Reply(R"(
    SELECT s.SectionID, replace(s.Caption, '%', '%25'),
           CAST(round(100.0 * COUNT(a.QuestionID) / COUNT(q.QuestionID)) AS INTEGER) || '%25'
    FROM QuestionnaireSection s JOIN QuestionnaireQuestion q ON q.SectionID = s.SectionID
         LEFT JOIN QuestionnaireAnswer a ON a.QuestionID = q.QuestionID AND a.ClientID = CAST(?1 AS INTEGER)
    WHERE s.Kind = ?2 AND ?1 NOT GLOB '*[^0-9]*'
      AND EXISTS (SELECT 1 FROM CarePlanResident WHERE ClientID = CAST(?1 AS INTEGER))
    GROUP BY s.SectionID ORDER BY s.Sort)",
                  {r.Param(1), kind}, kDataSet);
}

// Param2 the section: its questions, each "Yes" when answered.
std::string Questions(Request& r, Db& db, const char* kind) {
  return db.Reply(R"(
    SELECT q.QuestionID, replace(q.Question, '%', '%25'), CASE WHEN a.QuestionID IS NULL THEN 'No' ELSE 'Yes' END
    FROM QuestionnaireQuestion q JOIN QuestionnaireSection s ON s.SectionID = q.SectionID
         LEFT JOIN QuestionnaireAnswer a ON a.QuestionID = q.QuestionID AND a.ClientID = CAST(?1 AS INTEGER)
    WHERE s.Kind = ?3 AND q.SectionID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*'
    ORDER BY q.Sort)",
                  {r.Param(1), r.Param(2), kind}, kDataSet);
}

// Param2 the section, Param3 the question: the answer alone, as stored.
// The client shows it as it comes, decoding nothing.
std::string Response(Request& r, Db& db, const char* kind) {
  return db.Value(R"(
    SELECT a.Response
    FROM QuestionnaireAnswer a JOIN QuestionnaireQuestion q ON q.QuestionID = a.QuestionID
         JOIN QuestionnaireSection s ON s.SectionID = q.SectionID
    WHERE a.ClientID = CAST(?1 AS INTEGER) AND q.QuestionID = CAST(?3 AS INTEGER) AND q.SectionID = CAST(?2 AS INTEGER)
      AND s.Kind = ?4)",
                  {r.Param(1), r.Param(2), r.Param(3), kind});
}

// txtClientID, txtSectionID, txtQuestion (the question's id), txtResponse,
// txtStaffID. An empty answer takes the question back to unanswered.
std::string SaveAnswer(Request& r, Db& db, const char* kind) {
  const std::string client = r.Field("txtClientID"), section = r.Field("txtSectionID");
  const std::string question = r.Field("txtQuestion"), staff = r.Field("txtStaffID");
  if (!Digits(client) || !Digits(section) || !Digits(question) || !Digits(staff)) return "FAILED";
  bool known = !db.Value(R"(
    SELECT 1 FROM QuestionnaireQuestion q JOIN QuestionnaireSection s ON s.SectionID = q.SectionID,
                  CarePlanResident c
    WHERE q.QuestionID = CAST(?1 AS INTEGER) AND q.SectionID = CAST(?2 AS INTEGER) AND s.Kind = ?3
      AND c.ClientID = CAST(?4 AS INTEGER))",
                         {question, section, kind, client})
                    .empty();
  if (!known) return "FAILED";
  const std::string response = r.Field("txtResponse");
  if (response.empty()) {
    db.Exec("DELETE FROM QuestionnaireAnswer WHERE ClientID = CAST(?1 AS INTEGER) AND QuestionID = CAST(?2 AS INTEGER)",
            {client, question});
  } else {
    db.Exec(R"(
      INSERT OR REPLACE INTO QuestionnaireAnswer (ClientID, QuestionID, Response, StaffID, SavedAt)
      VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), ?3, CAST(?4 AS INTEGER), datetime('now', 'localtime')))",
            {client, question, response, staff});
  }
  return "SUCCESS";
}

// The standard fields of the save page come escaped, so the first raw "&"
// after them starts the record.
std::string KeylessRecord(const std::string& body) {
  size_t system = body.find("SystemCode=");
  if (system == std::string::npos) return "";
  size_t amp = body.find('&', system);
  return amp == std::string::npos ? "" : body.substr(amp + 1);
}

}  // namespace

DEMO_AREA(questionnaires) {
  Command("GetCarePlan_AboutMe", [](Request& r, Db& db) { return Answers(r, db, "AboutMe"); });
  Command("GetCarePlan_LifeHistory", [](Request& r, Db& db) { return Answers(r, db, "LifeHistory"); });
  Command("GetAboutMeSections", [](Request& r, Db& db) { return Sections(r, db, "AboutMe"); });
  Command("GetLifehistorySections", [](Request& r, Db& db) { return Sections(r, db, "LifeHistory"); });
  Command("GetAboutMeQuestions", [](Request& r, Db& db) { return Questions(r, db, "AboutMe"); });
  Command("GetLifehistoryQuestions", [](Request& r, Db& db) { return Questions(r, db, "LifeHistory"); });
  Command("GetAboutMeResponse", [](Request& r, Db& db) { return Response(r, db, "AboutMe"); });
  Command("GetLifehistoryResponse", [](Request& r, Db& db) { return Response(r, db, "LifeHistory"); });
  Save("SaveAboutMe", [](Request& r, Db& db) { return SaveAnswer(r, db, "AboutMe"); });
  Save("SaveLifeHistory", [](Request& r, Db& db) { return SaveAnswer(r, db, "LifeHistory"); });

  // Param1 ClientID: the visits, newest first: when, the kind, where, who
  // came, the health issue's title, why, what follows, who entered it and
  // the day of the visit.
  Command("GetCarePlan_MedicalVisits", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y ', v.VisitDate) || v.VisitTime, t.Name, v.Location, replace(v.Visitor, '%', '%25'),
             replace(COALESCE(h.Title, ''), '%', '%25'), replace(v.Reason, '%', '%25'), replace(v.Action, '%', '%25'),
             COALESCE(s.Name, ''), strftime('%d/%m/%Y', v.VisitDate)
      FROM ProfessionalVisit v JOIN MedicalVisitType t ON t.VisitTypeID = v.VisitTypeID
           LEFT JOIN HealthIssue h ON h.HealthIssueID = v.HealthIssueID LEFT JOIN Staff s ON s.StaffID = v.StaffID
      WHERE v.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY v.VisitDate DESC, v.VisitTime DESC, v.VisitID DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 ClientID, Param2 "Consents" or "MCAs": the active items of both
  // kinds as JSON, each with its id and the words that name it.
  Command("CarePlan_GetActiveCapacityAndConsentsOnly", [](Request& r, Db& db) -> std::string {
    nlohmann::ordered_json reply = {{"Consents", nlohmann::json::array()}, {"MCAs", nlohmann::json::array()}};
    if (!Digits(r.Param(1))) return reply.dump();
    for (const auto& row : db.Query(R"(
           SELECT ConsentID, Detail || ' (agreed ' || strftime('%d/%m/%Y', AgreedOn) || ')' FROM CarePlanConsent
           WHERE ClientID = CAST(?1 AS INTEGER) AND ExpiredOn IS NULL ORDER BY AgreedOn DESC)",
                                    {r.Param(1)}))
      reply["Consents"].push_back({{"TargetID", std::stoll(row[0])}, {"RecordDetail", row[1]}, {"Status", "Active"}});
    for (const auto& row : db.Query(R"(
           SELECT AssessmentID, Detail || ' (assessed ' || strftime('%d/%m/%Y', AssessedOn) || ')'
           FROM CarePlanCapacity WHERE ClientID = CAST(?1 AS INTEGER) AND ExpiredOn IS NULL ORDER BY AssessedOn DESC)",
                                    {r.Param(1)}))
      reply["MCAs"].push_back({{"TargetID", std::stoll(row[0])}, {"RecordDetail", row[1]}, {"Status", "Active"}});
    return reply.dump();
  });

  // The JSON record with no key: ScreenType, TargetID, ExpiredBy, Reason.
  Save("ExpireMCAorConsent", [](Request& r, Db& db) -> std::string {
    nlohmann::json record = nlohmann::json::parse(KeylessRecord(r.body), nullptr, false);
    if (!record.is_object() || !record["TargetID"].is_number_integer() || !record["Reason"].is_string())
      return "FAILED";
    const nlohmann::json& by = record["ExpiredBy"];
    std::string staff = by.is_number_integer() ? std::to_string(by.get<long long>()) : "";
    if (db.Value("SELECT 1 FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {staff}).empty()) return "FAILED";
    std::string type = record["ScreenType"].is_string() ? record["ScreenType"].get<std::string>() : "";
    const char* sql =
        type == "Consents" ? "UPDATE CarePlanConsent SET ExpiredBy = ?2, ExpiredOn = date('now', 'localtime'), "
                             "ExpiredReason = ?3 WHERE ConsentID = ?1 AND ExpiredOn IS NULL"
        : type == "MCAs"   ? "UPDATE CarePlanCapacity SET ExpiredBy = ?2, ExpiredOn = date('now', 'localtime'), "
                             "ExpiredReason = ?3 WHERE AssessmentID = ?1 AND ExpiredOn IS NULL"
                           : nullptr;
    if (!sql) return "FAILED";
    int changed = db.Exec(sql, {record["TargetID"].get<long long>(), staff, record["Reason"].get<std::string>()});
    return changed == 1 ? "COMPLETED" : "FAILED";
  });
}

}  // namespace demo
