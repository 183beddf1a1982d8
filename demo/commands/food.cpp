// Food intake: the matrices of one resident's week and of everyone's day,
// a day's recorded meals, the meal lists and menu choices, and recording
// or removing a meal. A recorded meal adds a FoodIntake row, which moves
// the resident's food summary, and files a note in the handover; removing
// it takes both away again.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "demo/batch_keys.h"
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

std::string EscapedPipeRows(Rows rows) {
  for (Row& row : rows)
    for (std::string& field : row) field = EscapedText(field);
  return Join(rows, kPipeRows);
}

// The seven meal cells and the total of one resident (client id `client`)
// on one ISO day `day`, both SQL expressions: the short word of each meal's
// result, several joined by ", ", and the day's score from the food summary.
std::string MealCells(const std::string& client, const std::string& day) {
  std::string cells;
  // Seven short pieces of one query, clearer each as one expression.
  // NOLINTBEGIN(performance-inefficient-string-concatenation)
  for (int position = 1; position <= 7; ++position)
    cells +=
        ", COALESCE((SELECT group_concat(COALESCE(mr.Short, f.Result), ', ') FROM FoodIntake f "
        "LEFT JOIN MealType mt ON mt.Name = f.MealType LEFT JOIN MealResult mr ON mr.Text = f.Result "
        "WHERE f.ClientID = " +
        client + " AND f.MealDate = " + day + " AND COALESCE(mt.Position, 7) = " + std::to_string(position) + "), '')";
  // NOLINTEND(performance-inefficient-string-concatenation)
  cells += ", COALESCE((SELECT CAST(s.Score AS TEXT) FROM FoodSummary s WHERE s.ClientID = " + client +
           " AND s.MealDate = " + day + "), '0')";
  return cells;
}

// The ISO day of a dd/mm/yyyy text; none for anything else.
std::optional<std::string> Day(const std::string& ukDate) {
  try {
    return IsoDate(ukDate);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace

DEMO_AREA(food) {
  // Param1 the MCID of a resident's food monitoring: today and the six days
  // before, newest first.
  Command("FoodIntakeMatrix", [](Request& r, Db& db) {
    std::optional<std::string> client = ResidentOfInstance(db, r.Param(1), "FI");
    if (!client) return std::string();
    return EscapedPipeRows(db.Query(R"(
      WITH RECURSIVE Back (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM Back WHERE n < 6),
      Days AS (SELECT n, date('now', 'localtime', '-' || n || ' days') AS Day FROM Back)
      SELECT strftime('%d/%m/%Y', d.Day))" +
                                        MealCells("CAST(?1 AS INTEGER)", "d.Day") + " FROM Days d ORDER BY d.n",
                                    {*client}));
  });

  // Param1 the day, Param2 StaffIndex, Param3 the care service group (-1
  // all): every resident whose food is monitored, by surname.
  Command("GetFoodIntakeMatrix2", [](Request& r, Db& db) {
    std::optional<std::string> day = Day(r.Param(1));
    if (!day || StaffOfIndex(db, r.Param(2)).empty()) return std::string();
    return EscapedPipeRows(db.Query(R"(
      SELECT i.MCID, res.Forename || ' ' || res.Surname)" +
                                        MealCells("res.ClientID", "?1") + R"(
      FROM MonitoringInstance i JOIN Resident res ON res.ClientID = i.ClientID
      WHERE i.Code = 'FI' AND res.Status IN (1, 2)
        AND (?2 = '' OR CAST(?2 AS INTEGER) = -1 OR res.CSGID = CAST(?2 AS INTEGER))
      ORDER BY res.Surname, res.Forename)",
                                    {*day, r.Param(3)}));
  });

  // Param1 the MCID, Param2 the day: the meals recorded, in the order of
  // the day, each with who recorded it and when, and its id.
  Command("GetFoodIntakeDetail", [](Request& r, Db& db) {
    std::optional<std::string> client = ResidentOfInstance(db, r.Param(1), "FI");
    std::optional<std::string> day = Day(r.Param(2));
    if (!client || !day) return std::string();
    return EscapedPipeRows(db.Query(R"(
      SELECT f.MealType, f.Description, f.Result, f.Score, COALESCE(s.Name, ''),
             strftime('%d/%m/%Y %H:%M', f.EnteredAt), f.IntakeID
      FROM FoodIntake f LEFT JOIN Staff s ON s.StaffID = f.StaffID
      LEFT JOIN MealType mt ON mt.Name = f.MealType
      WHERE f.ClientID = CAST(?1 AS INTEGER) AND f.MealDate = ?2
      ORDER BY COALESCE(mt.Position, 7), f.EnteredAt, f.IntakeID)",
                                    {*client, *day}));
  });

  // Param1 StaffIndex, Param2 the meal's id: the meal and the note it filed
  // are taken away.
  Command("RemoveFoodIntake", [](Request& r, Db& db) -> std::string {
    std::string intake = r.Param(2);
    if (StaffOfIndex(db, r.Param(1)).empty() || intake.empty() ||
        intake.find_first_not_of("0123456789") != std::string::npos)
      return "FAILED";
    db.Exec("DELETE FROM HandoverNote WHERE NoteID = (SELECT NoteID FROM FoodIntakeNote WHERE IntakeID = ?1)",
            {intake});
    db.Exec("DELETE FROM FoodIntakeNote WHERE IntakeID = ?1", {intake});
    return db.Exec("DELETE FROM FoodIntake WHERE IntakeID = ?1", {intake}) == 1 ? "SUCCESS" : "FAILED";
  });

  Command("MealTypeList", [](Request&, Db& db) {
    return EscapedPipeRows(db.Query("SELECT MealTypeID, Name FROM MealType ORDER BY Position"));
  });

  // The scale from nothing eaten to all, in that order.
  Command("MealResultList", [](Request&, Db& db) {
    return EscapedPipeRows(db.Query("SELECT MealResultID, Text FROM MealResult WHERE Position <= 6 ORDER BY Position"));
  });

  // Param1 the MCID, Param2 the day, Param3 the meal type id: what the
  // resident chose from the menu, as plain text ("" when nothing).
  Command("GetMealChoice", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Param(1), "FI");
    std::optional<std::string> day = Day(r.Param(2));
    if (!client || !day) return "";
    return db.Value(
        "SELECT Description FROM MealChoice WHERE ClientID = CAST(?1 AS INTEGER) AND MealDate = ?2 "
        "AND MealTypeID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'",
        {*client, *day, r.Param(3)});
  });

  // StaffIndex (a staff index, or the staff GUID from the multi-record
  // form), MCID, Food, MealTypeID, MealResultID, RunDate and EditRecord (-1,
  // a new meal): a FoodIntake row and its note in the handover.
  Save("AddFoodIntake", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (staff.empty()) staff = StaffOfGuid(db, r.Field("StaffIndex"));
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "FI");
    std::optional<std::string> day = Day(r.Field("RunDate"));
    Rows type = db.Query("SELECT Name FROM MealType WHERE MealTypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                         {r.Field("MealTypeID")});
    Rows result = db.Query(
        "SELECT Text, Score FROM MealResult WHERE MealResultID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
        "AND Position <= 6",
        {r.Field("MealResultID")});
    std::string food = r.Field("Food");
    if (staff.empty() || !client || !day || type.empty() || result.empty() || food.empty() ||
        r.Field("EditRecord") != "-1")
      return "FAILED";
    db.Exec(R"(
      INSERT INTO FoodIntake (ClientID, StaffID, MealDate, MealType, Description, Result, Score, EnteredAt)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, datetime('now', 'localtime')))",
            {*client, staff, *day, type[0][0], food, result[0][0], result[0][1]});
    int64_t intake = db.LastId();
    int64_t note = FileCareNote(db, {.clientId = *client,
                                     .staffId = staff,
                                     .date = r.Field("RunDate"),
                                     .time = db.Value("SELECT strftime('%H:%M', 'now', 'localtime')"),
                                     .area = "Food Intake",
                                     .text = type[0][0] + ": " + food + "\r\n" + result[0][0] + ".",
                                     .mcid = r.Field("MCID")});
    db.Exec("INSERT INTO FoodIntakeNote (IntakeID, NoteID) VALUES (?1, ?2)", {intake, note});
    return "SUCCESS";
  });
  // The multi-record food form's meal, as a batch sends it.
  BatchKeys("AddFoodIntake", {"StaffIndex", "MCID", "Food", "MealTypeID", "MealResultID", "RunDate", "EditRecord"});
}

}  // namespace demo
