// Training, induction and supervisions: the training matrix worked out from
// the courses, the mandatory rules and what each member completed; the
// induction checklists, signed off by confirmation or by a senior's PIN; and
// the supervisions behind each supervisor's own password.
#include <nlohmann/json.hpp>

#include "demo/commands.h"

namespace demo {
namespace {

// Takes the rows by value, so a query's result can be passed straight in and a caller's own rows
// stay as they were. Run it once over a reply: a field that Nested or EscapedText has already
// treated must be put in afterwards.
Rows TrainingEscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

// The categories, roles and members a mandatory rule may name, each with its
// key: categories and roles numbered in name order from 1, members by id.
constexpr const char* kAreaIndexes = R"(
  WITH cats AS (SELECT DISTINCT Category AS Name FROM StaffRecord),
       roles AS (SELECT DISTINCT Role AS Name FROM Staff WHERE Active = 1)
  SELECT 'Staff Category' AS Area, CAST(row_number() OVER (ORDER BY Name) AS TEXT) AS IndexKey, Name FROM cats
  UNION ALL SELECT 'Staff Role', CAST(row_number() OVER (ORDER BY Name) AS TEXT), Name FROM roles
  UNION ALL SELECT 'Staff Member', CAST(StaffID AS TEXT), Name FROM Staff WHERE Active = 1)";

// One row a member and course that a rule makes mandatory: id, staff id,
// course id, alert (1 good, 2 due within 60 days, 3 overdue or never done),
// the alert's date, last completed, course title, staff name.
constexpr const char* kMatrix = R"(
  WITH due AS (
    SELECT s.StaffID, s.Name AS StaffName, c.TrainingID, c.Title, MIN(m.NumberMonths) AS Months,
           (SELECT MAX(CompletedOn) FROM TrainingCompleted t WHERE t.StaffID = s.StaffID
              AND t.TrainingID = c.TrainingID) AS Last
    FROM MandatoryTraining m JOIN TrainingCourse c ON c.TrainingID = m.TrainingID
    JOIN Staff s ON s.Active = 1 LEFT JOIN StaffRecord r ON r.StaffID = s.StaffID
    WHERE (m.StaffArea = 'Staff Category' AND r.Category = m.AssociatedValue)
       OR (m.StaffArea = 'Staff Role' AND s.Role = m.AssociatedValue)
       OR (m.StaffArea = 'Staff Member' AND CAST(s.StaffID AS TEXT) = m.AssociatedIndex)
    GROUP BY s.StaffID, c.TrainingID),
  graded AS (
    SELECT *, date(Last, '+' || Months || ' months') AS Renew,
           CASE WHEN Last IS NULL OR date(Last, '+' || Months || ' months') < date('now', 'localtime') THEN 3
                WHEN date(Last, '+' || Months || ' months') < date('now', 'localtime', '+60 days') THEN 2
                ELSE 1 END AS Alert
    FROM due)
  SELECT StaffID * 1000 + TrainingID, StaffID, TrainingID, Alert,
         COALESCE(strftime('%d/%m/%Y', Renew), strftime('%d/%m/%Y', 'now', 'localtime')),
         COALESCE(strftime('%d/%m/%Y', Last), 'Never'), Title, StaffName
  FROM graded
  WHERE (?1 = '-1' OR StaffID = CAST(?1 AS INTEGER)) AND (?2 = '-1' OR TrainingID = CAST(?2 AS INTEGER))
    AND (?3 = '-1' OR Alert = CAST(?3 AS INTEGER))
  ORDER BY CASE ?4 WHEN '2' THEN Title WHEN '3' THEN printf('%d', 9 - Alert) ELSE StaffName END,
           StaffName, Title)";

// An open supervision's score: the share of its questions answered and its
// actions completed, as a whole percentage.
constexpr const char* kPercentage = R"(
  SELECT CAST(ROUND(100.0 * (
      (SELECT COUNT(*) FROM SupervisionQuestion q WHERE q.SupervisionID = ?1 AND q.Answer <> '') +
      (SELECT COUNT(*) FROM SupervisionAction a WHERE a.SupervisionID = ?1 AND a.Status = 'Completed')) /
    MAX(1, (SELECT COUNT(*) FROM SupervisionQuestion q WHERE q.SupervisionID = ?1) +
      (SELECT COUNT(*) FROM SupervisionAction a WHERE a.SupervisionID = ?1))) AS INTEGER) || '%')";

// A nested list of a supervision record: each field escaped, items "|" and
// fields "¬", as the record's reply is decoded once, whole.
std::string Nested(const Rows& rows) {
  // The "¬" goes between fields, but "|" follows each item, the last one too: rows {7, A} and {8,
  // B} give "7¬A|8¬B|". No rows give an empty string, which leaves the cell blank.
  std::string out;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) out += (i ? "¬" : "") + EscapedText(row[i]);
    out += "|";
  }
  return out;
}

// Adds one line to a supervision's log. The text is appended directly to the member's name, so
// callers begin it with their own space or colon. Access 1 marks a line that only records a
// reading; GetSupervisionLog leaves those out unless asked for them.
void Log(Db& db, const std::string& supervision, const std::string& staff, const std::string& text, int access = 0) {
  // The row is built by selecting from Staff, which is how the name gets in. A staff id that
  // matches nobody selects nothing, so no line is written and the caller isn't told.
  db.Exec(R"(INSERT INTO SupervisionLog (SupervisionID, LoggedAt, Text, Access)
             SELECT CAST(?1 AS INTEGER), datetime('now', 'localtime'), Name || ?3, ?4 FROM Staff
             WHERE StaffID = CAST(?2 AS INTEGER))",
          {supervision, staff, text, access});
}

// Both keys are present in each reply, extraDetails as an empty string when there is nothing to
// add. The ordered JSON type keeps Result first.
nlohmann::ordered_json Result(const std::string& result, const std::string& details = "") {
  return {{"Result", result}, {"extraDetails", details}};
}

}  // namespace

// Commands read numbered parameters and saves read named form fields. Ids arrive as text and are
// mostly cast to integers inside the SQL. Several saves do their existence check through the count
// of changed rows: the WHERE clause holds the conditions, and a count other than 1 is answered as
// a failure.
DEMO_AREA(staff_training) {
  // --- Training ---
  Command("GetTrainingList", [](Request&, Db& db) {
    // Status is sent as a column and doesn't filter, so courses with status 0 are listed too.
    return Join(TrainingEscapedRows(db.Query(
                    "SELECT TrainingID, Title, Type, CourseLocation, Status FROM TrainingCourse ORDER BY Title")),
                kDataSet);
  });

  Command("GetTrainingMandatory", [](Request&, Db& db) {
    // pkIndex comes first because it is the key that AmendMandatoryCourse and
    // RemoveMandatoryCourse take back. A rule whose course no longer exists drops out through the
    // join.
    return Join(TrainingEscapedRows(db.Query(R"(
      SELECT m.pkIndex, m.TrainingID, m.StaffArea, m.AssociatedValue, m.NumberMonths, c.Title, m.AssociatedIndex
      FROM MandatoryTraining m JOIN TrainingCourse c ON c.TrainingID = m.TrainingID
      ORDER BY c.Title, m.StaffArea, m.AssociatedValue)")),
                kDataSet);
  });

  // Param1 the staff area; no area, no indexes.
  Command("GetMandatoryIndexes", [](Request& r, Db& db) {
    // Category and role keys are positions in the present list of names, not stored ids. With
    // Carer and Cook in use, Cook is 2; once Chef is in use as well, Cook becomes 3. A key
    // therefore has to be turned into its name while the list is unchanged, which
    // AmendMandatoryCourse does when it saves. Member keys are staff ids and don't move.
    return Join(TrainingEscapedRows(db.Query(
                    std::string("SELECT IndexKey, Name FROM (") + kAreaIndexes + ") WHERE Area = ?1", {r.Param(1)})),
                kDataSet);
  });

  // Param1 staff (-1 all), Param2 course (-1 all), Param3 alert (-1 all),
  // Param4 the order: 1 staff, 2 training, 3 alert.
  Command("ViewTrainingMatrix", [](Request& r, Db& db) {
    // An empty parameter becomes "-1", which the query reads as no filter. For the order, "-1"
    // matches neither '2' nor '3' and so falls to the default, by staff name.
    auto param = [&r](int n) { return r.Param(n).empty() ? std::string("-1") : r.Param(n); };
    // Nothing of the matrix is stored; it is worked out at each call. Where several rules make one
    // course mandatory for a member, the smallest number of months counts. Under a 12 month rule,
    // a course done 11 months ago is due in about 30 days and gets alert 2, one done 13 months ago
    // gets 3, and one never done gets 3 with today's date and "Never". Ordering by alert sorts on
    // 9 - Alert, so 3 becomes 6 and comes before 2 (7) and 1 (8).
    return Join(TrainingEscapedRows(db.Query(kMatrix, {param(1), param(2), param(3), param(4)})), kDataSet);
  });

  // Records that a member completed a course; the course itself is added or changed by
  // AmendTrainingCourse. Earlier completions stay, and the matrix uses the latest.
  Save("AddTrainingCourse", [](Request& r, Db& db) -> std::string {
    std::string date = r.Field("txtActionDate");
    // The length is tested before the text is cut up, because substr throws when its start lies
    // beyond the end of the string.
    if (date.size() != 10) return "Error: no date";
    // Turns DD/MM/YYYY into YYYY-MM-DD: four characters from position 6 are the year, two from 3
    // the month, two from 0 the day. SQLite's date functions need this form, and its text order is
    // also its date order.
    std::string iso = date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
    // Both ids are fixed in the WHERE clause, so the pairing of the two tables yields one row at
    // most. An unknown member, an unknown course or a text that date() can't read yields none.
    int added = db.Exec(R"(INSERT INTO TrainingCompleted (StaffID, TrainingID, CompletedOn)
                           SELECT s.StaffID, c.TrainingID, date(?3) FROM Staff s, TrainingCourse c
                           WHERE s.StaffID = CAST(?1 AS INTEGER) AND c.TrainingID = CAST(?2 AS INTEGER)
                             AND date(?3) IS NOT NULL)",
                        {r.Field("txtStaffID"), r.Field("txtTrainingID"), iso});
    return added == 1 ? "Completed" : "Error: unknown member or course";
  });

  // TrainingID -1 adds a course.
  Save("AmendTrainingCourse", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("txtTrainingID");
    // Only an exact "0" gives status 0; an empty or missing value counts as 1.
    int status = r.Field("txtStatus") == "0" ? 0 : 1;
    if (id == "-1") {
      db.Exec("INSERT INTO TrainingCourse (Title, Type, CourseLocation, Status) VALUES (?1, ?2, ?3, ?4)",
              {r.Field("txtCoureTitle"), r.Field("txtType"), r.Field("txtLocation"), status});
      return "Completed";
    }
    // SQLite counts a matched row as changed even when the new values equal the old ones, so
    // saving a course without edits still answers "Completed". Zero means that the id matched no
    // course.
    int changed = db.Exec(R"(UPDATE TrainingCourse SET Title = ?2, Type = ?3, CourseLocation = ?4, Status = ?5
                             WHERE TrainingID = CAST(?1 AS INTEGER))",
                          {id, r.Field("txtCoureTitle"), r.Field("txtType"), r.Field("txtLocation"), status});
    return changed == 1 ? "Completed" : "Error: no such course";
  });

  // pkIndex -1 adds a rule; the index's text is the home's own.
  Save("AmendMandatoryCourse", [](Request& r, Db& db) -> std::string {
    // Turns the chosen key back into its name, using the same numbering that GetMandatoryIndexes
    // sent. The name matters because the matrix matches categories and roles by AssociatedValue,
    // and only members by AssociatedIndex.
    std::string value =
        db.Value(std::string("SELECT Name FROM (") + kAreaIndexes + ") WHERE Area = ?1 AND IndexKey = ?2",
                 {r.Field("StaffArea"), r.Field("Index")});
    // An empty name means that the area and key don't belong together. Stopping here keeps a rule
    // that could match nobody by name out of the table.
    if (value.empty() || r.Field("Months").empty()) return "Error: unknown area or index";
    if (r.Field("pkIndex") == "-1") {
      db.Exec(R"(INSERT INTO MandatoryTraining (TrainingID, StaffArea, AssociatedIndex, AssociatedValue, NumberMonths)
                 VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, CAST(?5 AS INTEGER)))",
              {r.Field("txtTrainingCourse"), r.Field("StaffArea"), r.Field("Index"), value, r.Field("Months")});
      return "Completed";
    }
    // Area, key and name are rewritten together, since the area decides whether the matrix looks
    // at the name or at the key. Changing one without the others would make the rule apply to
    // different people.
    int changed = db.Exec(R"(UPDATE MandatoryTraining SET TrainingID = CAST(?2 AS INTEGER), StaffArea = ?3,
                               AssociatedIndex = ?4, AssociatedValue = ?5, NumberMonths = CAST(?6 AS INTEGER)
                             WHERE pkIndex = CAST(?1 AS INTEGER))",
                          {r.Field("pkIndex"), r.Field("txtTrainingCourse"), r.Field("StaffArea"), r.Field("Index"),
                           value, r.Field("Months")});
    return changed == 1 ? "Completed" : "Error: no such rule";
  });

  Save("RemoveMandatoryCourse", [](Request& r, Db& db) -> std::string {
    // Only the rule goes; completions in TrainingCompleted are kept. Members whom no other rule
    // covers lose their row for the course the next time the matrix is viewed.
    return db.Exec("DELETE FROM MandatoryTraining WHERE pkIndex = CAST(?1 AS INTEGER)", {r.Field("pkIndex")}) == 1
               ? "Completed"
               : "Error: no such rule";
  });

  // --- Induction ---
  // An empty reply: no induction; a text that is no JSON: none still open.
  Command("GetInductionData", [](Request& r, Db& db) -> std::string {
    // LATE is given only to a task that is still incomplete and whose target day has passed. One
    // due today is ONTIME, and so is a finished one, however late it was done.
    Rows tasks = db.Query(R"(
      SELECT pkIndex, Category, Title, Description, SignOffDesc, strftime('%d/%m/%Y', TargetOn), Status,
             CASE WHEN Status = 'Incomplete' AND TargetOn < date('now', 'localtime') THEN 'LATE' ELSE 'ONTIME' END,
             SignOffStep
      FROM InductionTask WHERE StaffID = CAST(?1 AS INTEGER) ORDER BY Position)",
                          {r.Param(1)});
    // This test has to come before the one on open tasks: with no rows, open would stay false and
    // a member without an induction would be told that it is complete.
    if (tasks.empty()) return "";
    bool open = false;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& t : tasks) {
      // Once one incomplete task is seen, open stays true whatever the later tasks say.
      open |= t[6] == "Incomplete";
      // pkIndex is sent as a JSON number; the other values stay strings, as the query returned
      // them.
      list.push_back({{"pkIndex", std::stoll(t[0])},
                      {"Category", t[1]},
                      {"Title", t[2]},
                      {"Description", t[3]},
                      {"SignOffDesc", t[4]},
                      {"TargetDate", t[5]},
                      {"Status", t[6]},
                      {"LateStatus", t[7]},
                      {"SignOffStep", t[8]}});
    }
    // With at least one open task the whole list is sent, finished tasks included. The closing
    // text is returned as it is, without dump(), so it carries no JSON quotes.
    return open ? list.dump() : "Induction complete";
  });

  Command("HasActiveInduction", [](Request& r, Db& db) -> std::string {
    // A member with no tasks also counts 0 and is answered COMPLETE. Only GetInductionData tells
    // that case apart, by its empty reply.
    std::string open =
        db.Value("SELECT COUNT(*) FROM InductionTask WHERE StaffID = CAST(?1 AS INTEGER) AND Status = 'Incomplete'",
                 {r.Param(1)});
    return Result(open == "0" ? "COMPLETE" : "INCOMPLETE").dump();
  });

  // A task signed off by PIN takes the PIN of a senior carer or of the
  // manager, never the new starter's own.
  Save("UpdateInductionData", [](Request& r, Db& db) -> std::string {
    // The task must match both its own key and the new starter, so a key belonging to someone
    // else's induction is answered as not found.
    Rows task = db.Query(
        "SELECT SignOffStep, Status FROM InductionTask WHERE pkIndex = CAST(?1 AS INTEGER) "
        "AND StaffID = CAST(?2 AS INTEGER)",
        {r.Field("InductionPKIndex"), r.Field("StaffMemberID")});
    if (task.empty()) return Result("Error", "This task could not be found.").dump();
    // Stops a second sign-off from overwriting SignedBy on a finished task.
    if (task[0][1] != "Incomplete") return Result("Error", "This task has already been signed off.").dump();
    std::string signer;
    // Other sign-off steps skip the PIN check and leave signer empty, which is later stored as no
    // signer.
    if (task[0][0] == "PinSignOff") {
      // The conditions sit in one query, so a wrong PIN, an inactive member, the starter's own PIN
      // and a PIN without the senior or admin flag all come back empty and get the same message.
      signer = db.Value(R"(SELECT StaffID FROM Staff WHERE PIN = ?1 AND Active = 1 AND StaffID <> CAST(?2 AS INTEGER)
                             AND (SeniorFlag = 1 OR AdminFlag = 1))",
                        {r.Field("PinNumber"), r.Field("StaffMemberID")});
      if (signer.empty())
        return Result("Error", "That PIN is not a senior carer's or the manager's. Please try again.").dump();
    }
    // Both arms are wrapped in Arg because nullptr and a string have no common type for the
    // conditional. A task confirmed without a PIN thus passes a null for SignedBy and not an empty
    // text.
    db.Exec("UPDATE InductionTask SET Status = 'Complete', SignedBy = ?2 WHERE pkIndex = CAST(?1 AS INTEGER)",
            {r.Field("InductionPKIndex"), signer.empty() ? Arg(nullptr) : Arg(signer)});
    return Result("COMPLETED").dump();
  });

  // --- Supervisions ---
  Command("SupervisionsCheckPasswordExists", [](Request& r, Db& db) -> std::string {
    return db.Value("SELECT COUNT(*) FROM SupervisionPassword WHERE StaffID = CAST(?1 AS INTEGER)", {r.Param(1)}) == "1"
               ? "HasPassword"
               : "NoPassword";
  });

  Command("SupervisionsCheckPassword", [](Request& r, Db& db) -> std::string {
    // A wrong password and a supervisor who has none both give INVALID.
    // SupervisionsCheckPasswordExists is what tells the two apart.
    return db.Value("SELECT COUNT(*) FROM SupervisionPassword WHERE StaffID = CAST(?1 AS INTEGER) AND Password = ?2",
                    {r.Param(1), r.Param(2)}) == "1"
               ? "VALID"
               : "INVALID";
  });

  // Creating needs no old password; changing needs the current one.
  Save("SupervisionsUpdatePassword", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Field("StaffID"), old = r.Field("OldPass"), fresh = r.Field("NewPass");
    // The length is counted in bytes. As shorter passwords are refused, one set here is never
    // empty, and the next check relies on that.
    if (fresh.size() < 6) return "FAILED";
    // An empty result stands for no password yet, in which case OldPass is ignored. Otherwise
    // OldPass must equal the stored text exactly.
    std::string has = db.Value("SELECT Password FROM SupervisionPassword WHERE StaffID = CAST(?1 AS INTEGER)", {staff});
    if (!has.empty() && has != old) return "FAILED";
    // One statement serves both cases: it inserts the first password and replaces the row when
    // there already is one for this member.
    db.Exec("INSERT OR REPLACE INTO SupervisionPassword (StaffID, Password) VALUES (CAST(?1 AS INTEGER), ?2)",
            {staff, fresh});
    return "SUCCESS";
  });

  // Param1 the supervisor, Param2 words in the employee's name.
  Command("GetSupervisorCurrentSupervisions", [](Request& r, Db& db) -> std::string {
    // The blank sixth column only holds the place for the score, which the loop below fills in at
    // index 5.
    Rows rows = db.Query(R"(
      SELECT v.SupervisionID, v.Status, strftime('%d/%m/%Y', v.TargetOn), e.Name, e.Role, '', v.NewActivity
      FROM Supervision v JOIN Staff e ON e.StaffID = v.EmployeeID
      WHERE v.SupervisorID = CAST(?1 AS INTEGER) AND v.Historic = 0 AND (?2 = '' OR e.Name LIKE '%' || ?2 || '%')
      ORDER BY v.TargetOn)",
                         {r.Param(1), r.Param(2)});
    // The score is worked out per supervision. With 3 of 4 questions answered and 1 of 2 actions
    // completed it is 4 of 6, rounded to "67%". With neither questions nor actions the divisor is
    // held at 1, giving "0%". It is set before the rows are escaped, so it needs no escaping of
    // its own.
    for (auto& row : rows) row[5] = db.Value(kPercentage, {row[0]});
    return Join(TrainingEscapedRows(rows), kDataSet);
  });

  Command("GetSupervisorHistoricSupervisions", [](Request& r, Db& db) -> std::string {
    // The Historic flag alone decides between this list and the current one, whatever the Status.
    // Here the latest target comes first and no score is worked out.
    return Join(TrainingEscapedRows(db.Query(R"(
      SELECT v.SupervisionID, strftime('%d/%m/%Y', v.TargetOn), e.Name, e.Role
      FROM Supervision v JOIN Staff e ON e.StaffID = v.EmployeeID
      WHERE v.SupervisorID = CAST(?1 AS INTEGER) AND v.Historic = 1 AND (?2 = '' OR e.Name LIKE '%' || ?2 || '%')
      ORDER BY v.TargetOn DESC)",
                                             {r.Param(1), r.Param(2)})),
                kDataSet);
  });

  // Param1 the supervision, Param2 the supervisor reading it (logged).
  Command("GetCurrentSupervisionDetail", [](Request& r, Db& db) -> std::string {
    // The reply's layout depends on column positions, and the blanks are places to fill. Counting
    // from 0, columns 7 to 9 stay empty, 10 takes the supervision's own actions, 11 its questions,
    // 12 the actions carried over and 17 the score. A column added in the middle would shift the
    // indexes used below.
    Rows rows = db.Query(R"(
      SELECT v.SupervisionID, s.Name, e.Name, e.Role, strftime('%d/%m/%Y', v.StartOn),
             strftime('%d/%m/%Y', v.TargetOn), v.Status, '', '', '', '', '', '', v.EmployeeComment,
             v.SupervisorComment, v.QuestionsLocked, v.Heading, ''
      FROM Supervision v JOIN Staff s ON s.StaffID = v.SupervisorID JOIN Staff e ON e.StaffID = v.EmployeeID
      WHERE v.SupervisionID = CAST(?1 AS INTEGER))",
                         {r.Param(1)});
    // Returns before the log call, so asking for an unknown supervision leaves no log line.
    if (rows.empty()) return "";
    // Escapes the plain columns before the lists go in. Nested escapes its own fields, so doing
    // this last would escape them twice.
    Rows row = TrainingEscapedRows(rows);
    const std::string& id = r.Param(1);
    // CarryOver splits the actions: 0 puts them here with category and status, 1 in the list at
    // index 12 with only id and detail.
    row[0][10] = Nested(db.Query(
        "SELECT ActionID, Category, Detail, Status FROM SupervisionAction WHERE SupervisionID = CAST(?1 AS INTEGER) "
        "AND CarryOver = 0 ORDER BY ActionID",
        {id}));
    // A question's state isn't stored. It follows from the answer, so clearing an answer shows the
    // question as Open again.
    row[0][11] = Nested(db.Query(R"(
      SELECT QuestionID, Number, Text, Answer, CASE WHEN Answer <> '' THEN 'Completed' ELSE 'Open' END, Mandatory
      FROM SupervisionQuestion WHERE SupervisionID = CAST(?1 AS INTEGER) ORDER BY Number)",
                                 {id}));
    row[0][12] = Nested(db.Query(
        "SELECT ActionID, Detail FROM SupervisionAction WHERE SupervisionID = CAST(?1 AS INTEGER) AND CarryOver = 1 "
        "ORDER BY ActionID",
        {id}));
    // Filled after the row was escaped, so it is escaped by itself here.
    row[0][17] = EscapedText(db.Value(kPercentage, {id}));
    // Each successful call adds an access line, so this command writes although it only seems to
    // read.
    Log(db, id, r.Param(2), " opened the supervision.", 1);
    return Join(row, kDataSet);
  });

  // The employee's and the supervisor's comments, saved as the work goes on.
  Save("SaveSupervisionMobile", [](Request& r, Db& db) -> std::string {
    // Both comments are overwritten with what was sent, so a form must send both even when just
    // one was edited. The first save moves 'Not Started' to 'In Progress'; any other status is
    // kept.
    int changed = db.Exec(R"(UPDATE Supervision SET EmployeeComment = ?2, SupervisorComment = ?3,
                               Status = CASE WHEN Status = 'Not Started' THEN 'In Progress' ELSE Status END
                             WHERE SupervisionID = CAST(?1 AS INTEGER) AND Status <> 'Complete')",
                          {r.Field("SupervisionID"), r.Field("Comments"), r.Field("FurtherComments")});
    // An unknown supervision and a completed one both change no row and get the same answer,
    // before anything is logged.
    if (changed != 1) return "FAILED";
    Log(db, r.Field("SupervisionID"), r.Field("StaffIndex"), " saved the comments.");
    return "COMPLETED";
  });

  // Completes a supervision with the supervisor's closing comment.
  Save("SaveSupervision", [](Request& r, Db& db) -> std::string {
    // The employee's comment is left alone. The condition on Status lets completion happen once: a
    // repeated call changes nothing, answers FAILED and adds no second log line.
    int changed = db.Exec(R"(UPDATE Supervision SET SupervisorComment = ?2, Status = 'Complete', NewActivity = 0
                             WHERE SupervisionID = CAST(?1 AS INTEGER) AND Status <> 'Complete')",
                          {r.Field("SupervisionID"), r.Field("Comments")});
    if (changed != 1) return "FAILED";
    Log(db, r.Field("SupervisionID"), r.Field("StaffIndex"), " completed the supervision.");
    return "COMPLETED";
  });

  // Param1 the question: number, text, answer, -, -, mandatory, type, -,
  // the custom list's options, the next question's id or -1.
  Command("GetSupervisionQuestion", [](Request& r, Db& db) -> std::string {
    // The next question follows the order of number, then id. If ids 10, 11 and 12 have numbers 1,
    // 2 and 2, then 10 leads to 11, 11 to 12, and 12 gives -1. Without the comparison of ids, the
    // second question numbered 2 would be passed over. The fourth field carries QuestionFor.
    return Join(TrainingEscapedRows(db.Query(R"(
      SELECT q.Number, q.Text, q.Answer, q.QuestionFor, '', q.Mandatory, q.AnswerType, '', q.Options,
             COALESCE((SELECT n.QuestionID FROM SupervisionQuestion n WHERE n.SupervisionID = q.SupervisionID
                         AND (n.Number > q.Number OR (n.Number = q.Number AND n.QuestionID > q.QuestionID))
                       ORDER BY n.Number, n.QuestionID LIMIT 1), -1)
      FROM SupervisionQuestion q WHERE q.QuestionID = CAST(?1 AS INTEGER))",
                                             {r.Param(1)})),
                kDataSet);
  });

  Save("SaveSupervisionQuestion", [](Request& r, Db& db) -> std::string {
    // An empty answer is accepted and makes the question count as open again, which lowers the
    // supervision's score.
    int changed = db.Exec("UPDATE SupervisionQuestion SET Answer = ?2 WHERE QuestionID = CAST(?1 AS INTEGER)",
                          {r.Field("QuestionID"), r.Field("QuestionAnswer")});
    return changed == 1 ? "COMPLETED" : "FAILED";
  });

  Command("GetSupervisionQuestionTypes", [](Request&, Db& db) {
    return db.Reply("SELECT TypeCode, Name FROM SupervisionQuestionType ORDER BY TypeCode", {}, kDataSet);
  });

  Save("RaiseSupervisionQuestion", [](Request& r, Db& db) -> std::string {
    if (r.Field("QuestionText").empty()) return "FAILED";
    // Selecting from Supervision makes the insert depend on it: an unknown or completed
    // supervision gives no row, hence FAILED. A question still unanswered lowers the score, as
    // when 3 of 4 (75%) becomes 3 of 5 (60%).
    int added =
        db.Exec(R"(INSERT INTO SupervisionQuestion (SupervisionID, Number, Text, Mandatory, AnswerType, Options,
                                                            QuestionFor)
                           SELECT SupervisionID, CAST(?2 AS INTEGER), ?3, CAST(?4 AS INTEGER), CAST(?5 AS INTEGER),
                                  ?6, ?7
                           FROM Supervision WHERE SupervisionID = CAST(?1 AS INTEGER) AND Status <> 'Complete')",
                {r.Field("SupervisionID"), r.Field("QuestionNumber"), r.Field("QuestionText"), r.Field("MustAnswer"),
                 r.Field("QuestionType"), r.Field("QuestionExtra"), r.Field("QuestionFor")});
    return added == 1 ? "COMPLETED" : "FAILED";
  });

  // Param1 the action: category, detail, guidance, progress, attachment, for
  // whom, target, -, status, document path, its password, caption.
  Command("GetSupervisionAction", [](Request& r, Db& db) -> std::string {
    // The base has no slash at its end and none is added, so DocPath has to bring its own.
    std::string base = "http://127.0.0.1:" + std::to_string(r.homeHttpPort);
    // An action without a document gets an empty address and not the bare base, so the reader can
    // tell that there is nothing to open.
    return Join(TrainingEscapedRows(db.Query(R"(
      SELECT Category, Detail, Guidance, Progress, Attachment, ActionFor, strftime('%d/%m/%Y', TargetOn), '', Status,
             CASE WHEN DocPath = '' THEN '' ELSE ?2 || DocPath END, DocPassword, AttachmentCaption
      FROM SupervisionAction WHERE ActionID = CAST(?1 AS INTEGER))",
                                             {r.Param(1), base})),
                kDataSet);
  });

  Command("GetActionStatuses", [](Request&, Db& db) {
    // These names matter beyond display: kPercentage counts an action as done only when its status
    // is exactly 'Completed'.
    return db.Reply("SELECT Name FROM SupervisionActionStatus ORDER BY Position", {}, kDataSet);
  });

  Save("SaveSupervisionAction", [](Request& r, Db& db) -> std::string {
    // The status is stored as sent, and progress is replaced, not added to.
    int changed =
        db.Exec("UPDATE SupervisionAction SET Status = ?2, Progress = ?3 WHERE ActionID = CAST(?1 AS INTEGER)",
                {r.Field("ActionID"), r.Field("UpdatedStatus"), r.Field("Progress")});
    if (changed != 1) return "FAILED";
    // The form names only the action, so its supervision is looked up for the log. The update has
    // just shown that the action exists.
    std::string supervision = db.Value(
        "SELECT SupervisionID FROM SupervisionAction WHERE ActionID = CAST(?1 AS INTEGER)", {r.Field("ActionID")});
    Log(db, supervision, r.Field("StaffIndex"), " set an action to " + r.Field("UpdatedStatus") + ".");
    return "COMPLETED";
  });

  // The target date lies between today and the supervision's own target.
  Save("RaiseSupervisionAction", [](Request& r, Db& db) -> std::string {
    std::string date = r.Field("TargetDateFieldData");
    // As in AddTrainingCourse, the length has to be checked before the date is cut up.
    if (date.size() != 10) return "FAILED";
    std::string iso = date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
    // The target is fetched twice: as stored, for the comparison, and as DD/MM/YYYY, for the
    // refusal that quotes it.
    Rows target = db.Query(
        "SELECT TargetOn, strftime('%d/%m/%Y', TargetOn) FROM Supervision WHERE SupervisionID = CAST(?1 AS INTEGER)",
        {r.Field("SupervisionID")});
    if (target.empty()) return "FAILED";
    // FAILED1 means a day already past; today itself is allowed.
    if (db.Value("SELECT date(?1) < date('now', 'localtime')", {iso}) == "1") return "FAILED1;";
    // Compares the dates as text, which gives the right order only while both are YYYY-MM-DD. The
    // supervision's own target day is still accepted. FAILED2 carries that day after the
    // semicolon.
    if (iso > target[0][0]) return "FAILED2;" + target[0][1];
    db.Exec(R"(INSERT INTO SupervisionAction (SupervisionID, Category, Detail, Guidance, ActionFor, TargetOn, Status)
               VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, date(?6), ?7))",
            {r.Field("SupervisionID"), r.Field("CategoryTxtField"), r.Field("DetailTxtField"),
             r.Field("GuidanceTxtField"), r.Field("ActionForField"), iso, r.Field("StatusField")});
    Log(db, r.Field("SupervisionID"), r.Field("StaffIndex"), " raised an action: " + r.Field("CategoryTxtField") + ".");
    return "COMPLETED";
  });

  // Param1 the supervision, Param2 1 with the access log's lines.
  Command("GetSupervisionLog", [](Request& r, Db& db) {
    // Any second parameter other than "1", an empty one included, hides the access lines. Lines
    // logged in the same second keep their order through LogID.
    return Join(TrainingEscapedRows(db.Query(R"(
      SELECT LogID, strftime('%d/%m/%Y %H:%M', LoggedAt) || ' - ' || Text FROM SupervisionLog
      WHERE SupervisionID = CAST(?1 AS INTEGER) AND (?2 = '1' OR Access = 0) ORDER BY LoggedAt, LogID)",
                                             {r.Param(1), r.Param(2)})),
                kDataSet);
  });

  Save("AddSupervisionLogEntry", [](Request& r, Db& db) -> std::string {
    // The supervision is checked here because Log looks up only the member and would store the
    // line under whatever supervision id it was given.
    if (db.Value("SELECT COUNT(*) FROM Supervision WHERE SupervisionID = CAST(?1 AS INTEGER)",
                 {r.Field("SupervisionID")}) != "1")
      return "FAILED";
    // The colon makes the line read as the member's name followed by the comment. It is logged
    // with access 0, so it shows in both views of the log.
    Log(db, r.Field("SupervisionID"), r.Field("StaffIndex"), ": " + r.Field("CommentFieldText"));
    return "COMPLETED";
  });
}

}  // namespace demo
