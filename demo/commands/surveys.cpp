// Quality surveys: the active survey for residents and for relatives, who
// is answering a visitor's survey, the questions of a survey and the
// answers, one post a question.
#include <string>

#include "demo/commands.h"

namespace demo {

DEMO_AREA(surveys) {
  Command("GetServiceUserSurvey", [](Request&, Db& db) -> std::string {
    std::string id = db.Value("SELECT SurveyID FROM Survey WHERE ForResidents = 1 AND Active = 1 ORDER BY SurveyID");
    return id.empty() ? "0" : id;
  });
  Command("GetFFSurvey", [](Request&, Db& db) -> std::string {
    std::string id = db.Value("SELECT SurveyID FROM Survey WHERE ForRelatives = 1 AND Active = 1 ORDER BY SurveyID");
    return id.empty() ? "0" : id;
  });
  // Param1 "vBook", Param2 a visit id (0 on the survey kiosk): the visitor's
  // first name, surname, kind of visit by name and by id.
  Command("Survey_GetName", [](Request& r, Db& db) -> std::string {
    Rows rows = db.Query(
        "SELECT p.FirstName, p.Surname, t.Name, t.VisitTypeID FROM Visit v JOIN Visitor p ON p.VisitorID = "
        "v.VisitorID JOIN VisitType t ON t.VisitTypeID = v.VisitTypeID WHERE v.VisitID = CAST(?1 AS INTEGER)",
        {r.Param(2)});
    if (rows.empty()) return ";;;0";
    return Join(rows[0], sep::kField);
  });
  // Param1 a survey, Param2 how many questions at most, Param3 a kind of
  // visitor (0 for none): the questions in order, those for other kinds left
  // out. Columns: id, survey, text, position, low score, high score, quotes.
  Command("Survey_GetQuestions", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT QuestionID, SurveyID, Text, Position, LowScore, HighScore, Quotes FROM SurveyQuestion "
        "WHERE SurveyID = CAST(?1 AS INTEGER) AND VisitTypeID IN (0, CAST(?3 AS INTEGER)) ORDER BY Position "
        "LIMIT CAST(?2 AS INTEGER)",
        {r.Param(1), r.Param(2), r.Param(3)}, kDataSet);
  });
  // QuestionID, Score, FirstName, Surname, Position, Comment, anonymouslyOn,
  // marketingOn, LookupIndex, LastQuestion, Skipped, StaffID.
  Save("Survey_SaveQuestion", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT 1 FROM SurveyQuestion WHERE QuestionID = CAST(?1 AS INTEGER)", {r.Field("QuestionID")})
            .empty())
      return "Unknown question";
    db.Exec(
        "INSERT INTO SurveyAnswer (QuestionID, Score, FirstName, Surname, Position, Comment, Anonymous, Marketing, "
        "LookupIndex, LastQuestion, Skipped, StaffID, SavedAt) VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), ?3, "
        "?4, ?5, ?6, ?7, ?8, ?9, CAST(?10 AS INTEGER), CAST(?11 AS INTEGER), ?12, datetime('now', 'localtime'))",
        {r.Field("QuestionID"), r.Field("Score"), r.Field("FirstName"), r.Field("Surname"), r.Field("Position"),
         r.Field("Comment"), r.Field("anonymouslyOn"), r.Field("marketingOn"), r.Field("LookupIndex"),
         r.Field("LastQuestion"), r.Field("Skipped"), r.Field("StaffID")});
    return "SUCCESS";
  });
}

}  // namespace demo
