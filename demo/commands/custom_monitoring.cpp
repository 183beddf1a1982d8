// The home's own forms: a form's design as the simple custom form reads it
// (its header row with the sections, bands and earlier results nested in
// it, then each section's questions), the drafts and saved answers of a
// resident, and the save, which files the answers and, for a finished
// entry, writes the handover note that the form's answers make.
#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {

namespace {

// A record list nested in a column: its fields escaped, as the home does,
// so that the column's own escaping covers them once more.
std::string Nested(const Rows& rows) { return Join(rows, kRecordList); }

// The note a finished entry writes: the form's name, then each answered
// question with its answers.
std::string NoteOf(Db& db, const std::string& header) {
  Rows lines = db.Query(R"(
    SELECT q.QuestionText,
           group_concat(CASE WHEN a.OtherText <> '' THEN a.OtherText ELSE r.ResponseText END, ', ')
    FROM CustomAnswer a JOIN CustomQuestion q ON q.QuestionID = a.QuestionID
    LEFT JOIN CustomResponse r ON r.PKIndex = a.ResponseID
    WHERE a.HeaderID = CAST(?1 AS INTEGER) AND (a.OtherText <> '' OR r.PKIndex IS NOT NULL)
    GROUP BY a.QuestionID ORDER BY MIN(a.Position))",
                        {header});
  std::string note = db.Value(R"(
    SELECT k.Name || ' recorded. Score ' || printf('%g', e.Score) || COALESCE(' (' || (
             SELECT b.TextMapping FROM CustomBand b WHERE b.CustMonitoringID = e.CustMonitoringID
               AND e.Score BETWEEN b.ScoreMin AND b.ScoreMax ORDER BY b.Position LIMIT 1) || ')', '') || '.'
    FROM CustomEntry e JOIN MonitoringType t ON t.TypeID = e.CustMonitoringID JOIN MonitoringKind k ON k.Code = t.Code
    WHERE e.HeaderID = CAST(?1 AS INTEGER))",
                              {header});
  for (const Row& line : lines) note += " " + line[0] + ": " + line[1] + ".";
  return note;
}

}  // namespace

DEMO_AREA(custom_monitoring) {
  // Param1 the form, Param2 the staff index, Param3 the client id: one row of
  // forty columns, the form's settings where the client reads them.
  Command("GetCustomSimpleMonitoringData", [](Request& r, Db& db) -> std::string {
    Rows form = db.Query(R"(
      SELECT m.CustMonitoringID, k.Name, m.Description, m.IncludeDateTime, m.CareReviewID, m.LoadPreviousData,
             m.IncludeHealthIssue, m.IncludeRedFlag, m.PromptToSave, m.DisplayScore, m.DisplayServiceUser, m.AddCRRef,
             m.GuidanceShow, m.IsRiskAssessment, m.DisplayNote, m.SavesAsDraft, m.FormKind,
             COALESCE((SELECT c.Forename || ' ' || c.Surname FROM Resident c WHERE c.ClientID = CAST(?2 AS INTEGER)), ''),
             t.FreqDays, t.FreqHours, w.CustomTimes, t.PostponeDays, t.HoursThreshold, t.TargetShift
      FROM CustomMonitoring m JOIN MonitoringType t ON t.TypeID = m.CustMonitoringID
        JOIN MonitoringKind k ON k.Code = t.Code JOIN CustomTypeTimes w ON w.TypeID = t.TypeID
      WHERE m.CustMonitoringID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                         {r.Param(1), r.Param(3)});
    if (form.empty()) return "";
    const Row& f = form[0];
    Rows sections = db.Query(R"(
      SELECT SectionID, SectionNo, Name, SeparatorLine, ShowNumber, ShowHeading, Width
      FROM CustomSection WHERE CustMonitoringID = CAST(?1 AS INTEGER) ORDER BY SectionNo)",
                             {f[0]});
    Rows bands = db.Query(R"(
      SELECT MappingID, printf('%g', ScoreMin), printf('%g', ScoreMax), TextMapping
      FROM CustomBand WHERE CustMonitoringID = CAST(?1 AS INTEGER) ORDER BY Position)",
                          {f[0]});
    Rows previous = db.Query(R"(
      SELECT strftime('%d/%m/%Y', e.SavedAt), s.Name, printf('%g', e.Score),
             COALESCE((SELECT b.TextMapping FROM CustomBand b WHERE b.CustMonitoringID = e.CustMonitoringID
                        AND e.Score BETWEEN b.ScoreMin AND b.ScoreMax ORDER BY b.Position LIMIT 1), '')
      FROM CustomEntry e JOIN Staff s ON s.StaffID = e.StaffID
      WHERE e.CustMonitoringID = CAST(?1 AS INTEGER) AND e.ClientID = CAST(?2 AS INTEGER) AND e.Draft = 0
      ORDER BY e.SavedAt DESC LIMIT 5)",
                             {f[0], r.Param(3)});
    Row row(40);
    row[0] = f[0];
    row[2] = f[1];                                      // MonName
    row[3] = f[2];                                      // Description
    row[4] = "0";                                       // message box
    row[5] = "0";                                       // pictures
    row[6] = f[16];                                     // the form's kind
    row[7] = f[3];                                      // IncludeDateTime
    row[9] = f[4];                                      // CareReviewID
    row[10] = f[5];                                     // LoadPreviousData
    row[15] = f[6];                                     // IncludeHealthIssue
    row[16] = f[7];                                     // IncludeRedFlag
    row[18] = f[18], row[19] = f[19], row[20] = f[20];  // the default schedule
    row[21] = f[21], row[22] = f[22], row[23] = f[23];
    row[25] = f[8];   // PromptToSave
    row[28] = f[9];   // DisplayScore
    row[29] = f[10];  // DisplayServiceUser
    row[30] = f[11];  // AddCRRef
    row[31] = "5";    // NumberSavedToShow
    row[32] = f[12];  // GuidanceShow
    row[33] = f[13];  // IsRiskAssessment
    row[34] = f[14];  // DisplayNote
    row[35] = f[17];  // the resident's name
    row[36] = Nested(sections);
    row[37] = Nested(bands);
    row[38] = Nested(previous);
    row[39] = f[15];  // SavesasDraft
    return Join(Rows{row}, kDataSet);
  });

  // Param1 a section, Param2 the client id, Param3 the staff index: the
  // section's questions with their responses nested; a section without
  // questions answers one row that names it.
  Command("GetCustomSimpleMonitoring_QuestionData2", [](Request& r, Db& db) -> std::string {
    Rows questions = db.Query(R"(
      SELECT QuestionID, SectionID, QuestionText, Position, ShowNumber, 1, ShowQuestion, AnswerType, ForceAnswer
      FROM CustomQuestion WHERE SectionID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY Position)",
                              {r.Param(1)});
    if (questions.empty()) {
      if (db.Value("SELECT COUNT(*) FROM CustomSection WHERE SectionID = CAST(?1 AS INTEGER)", {r.Param(1)}) == "0")
        return "";
      return Join(Rows{{"0", r.Param(1)}}, kDataSet);
    }
    for (Row& q : questions)
      q.push_back(Nested(db.Query(R"(
        SELECT PKIndex, PKIndex, Position, ResponseText, ImageWidth, ImageHeight, Score, 1, DefaultOn, 1, AddFrame,
               MaintainAspect, ''
        FROM CustomResponse WHERE QuestionID = CAST(?1 AS INTEGER) ORDER BY Position)",
                                  {q[0]})));
    return Join(questions, kDataSet);
  });

  // Param1 the staff index: the web edition's forms that the member of staff
  // began and has not finished, latest first.
  Command("Monitoring_GetCustomMonitoringDrafts", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT DraftID, FormName, FormType, AssigneeType, AssigneeName, AssigneeID,
             strftime('%d/%m/%Y %H:%M', UpdatedAt), FormInstanceGuid, CustMonitoringID
      FROM CloudFormDraft WHERE StaffID = CAST(?1 AS INTEGER) ORDER BY UpdatedAt DESC)",
                    {StaffOfIndex(db, r.Param(1))}, kDataSet);
  });

  // Param1 the form, Param2 the client id, Param3 the staff index: the
  // member of staff's unfinished entries for the resident, latest first.
  Command("GetCustomMonitoringDrafts", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT e.HeaderID, e.CustMonitoringID, s.Name || ' - ' || s.Role, strftime('%d/%m/%Y %H:%M', e.SavedAt)
      FROM CustomEntry e JOIN Staff s ON s.StaffID = e.StaffID
      WHERE e.CustMonitoringID = CAST(?1 AS INTEGER) AND e.ClientID = CAST(?2 AS INTEGER)
        AND e.StaffID = CAST(?3 AS INTEGER) AND e.Draft = 1
      ORDER BY e.SavedAt DESC)",
                    {r.Param(1), r.Param(2), r.Param(3)}, kDataSet);
  });

  // Param1 the form, Param2 the client id, Param3 a draft's header id: its answers.
  Command("GetCustomSimplePreviousData2", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT a.QuestionID, a.ResponseID, a.Score, a.OtherText
      FROM CustomAnswer a JOIN CustomEntry e ON e.HeaderID = a.HeaderID
      WHERE e.HeaderID = CAST(?3 AS INTEGER) AND e.CustMonitoringID = CAST(?1 AS INTEGER)
        AND e.ClientID = CAST(?2 AS INTEGER)
      ORDER BY a.Position)",
                    {r.Param(1), r.Param(2), r.Param(3)}, kDataSet);
  });

  // Param1 the form, Param2 the client id: the answers of the resident's
  // latest finished entry.
  Command("GetCustomSimplePreviousData", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT a.QuestionID, a.ResponseID, a.Score, a.OtherText
      FROM CustomAnswer a
      WHERE a.HeaderID = (SELECT e.HeaderID FROM CustomEntry e WHERE e.CustMonitoringID = CAST(?1 AS INTEGER)
                            AND e.ClientID = CAST(?2 AS INTEGER) AND e.Draft = 0 ORDER BY e.SavedAt DESC LIMIT 1)
      ORDER BY a.Position)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // A form's entry, whole (TempSave 0) or as a draft (1); HeaderIndex a draft
  // continued. The reply names the note written, "0" for none, or for a
  // form tried out (MC 0 or less) the note's text itself.
  Save("SaveCustomSingleForm2", [](Request& r, Db& db) -> std::string {
    std::string form = r.Field("TestMonID"), client = r.Field("TestClientID"), mc = r.Field("MC");
    std::string draft = r.Field("TempSave") == "1" ? "1" : "0";
    if (db.Value("SELECT COUNT(*) FROM CustomMonitoring WHERE CustMonitoringID = CAST(?1 AS INTEGER)", {form}) == "0")
      return "FAILED: no such form";
    std::string header = r.Field("HeaderIndex");
    bool continued = header != "0" && !header.empty() &&
                     db.Value("SELECT COUNT(*) FROM CustomEntry WHERE HeaderID = CAST(?1 AS INTEGER) AND Draft = 1",
                              {header}) == "1";
    if (continued) {
      db.Exec(R"(
        UPDATE CustomEntry SET Draft = ?2, SavedAt = datetime('now', 'localtime'), RecordDate = ?3, RecordTime = ?4,
               RedFlag = CAST(?5 AS INTEGER), HealthIssueID = CAST(?6 AS INTEGER), CRRefs = ?7
        WHERE HeaderID = CAST(?1 AS INTEGER))",
              {header, draft, r.Field("DateVar"), r.Field("TimeVar"), r.Field("RedFlag"), r.Field("HealthIssueID"),
               r.Field("CRRefs")});
      db.Exec("DELETE FROM CustomAnswer WHERE HeaderID = CAST(?1 AS INTEGER)", {header});
    } else {
      db.Exec(R"(
        INSERT INTO CustomEntry (CustMonitoringID, MCID, ClientID, StaffID, Draft, SavedAt, RecordDate, RecordTime,
                                 RedFlag, HealthIssueID, CRRefs)
        VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), CAST(?4 AS INTEGER), ?5,
                datetime('now', 'localtime'), ?6, ?7, CAST(?8 AS INTEGER), CAST(?9 AS INTEGER), ?10))",
              {form, mc, client, r.Field("CompletedBy"), draft, r.Field("DateVar"), r.Field("TimeVar"),
               r.Field("RedFlag"), r.Field("HealthIssueID"), r.Field("CRRefs")});
      header = std::to_string(db.LastId());
    }
    int position = 0;
    for (const std::string& record : Split(r.Field("SaveData"), sep::kRecordEnd)) {
      if (record.empty()) continue;
      std::vector<std::string> f = Split(record, sep::kRecordField);
      f.resize(4);
      db.Exec(
          "INSERT INTO CustomAnswer VALUES (CAST(?1 AS INTEGER), ?2, CAST(?3 AS INTEGER), CAST(?4 AS INTEGER), ?5, ?6)",
          {header, ++position, f[0], f[1], f[2], f[3]});
    }
    db.Exec(R"(
      UPDATE CustomEntry SET Score = (SELECT COALESCE(SUM(CAST(Score AS REAL)), 0) FROM CustomAnswer
                                      WHERE HeaderID = CAST(?1 AS INTEGER))
      WHERE HeaderID = CAST(?1 AS INTEGER))",
            {header});
    if (draft == "1") return "SUCCESS¿0";
    std::string note = NoteOf(db, header);
    if (db.Value("SELECT CAST(?1 AS INTEGER) <= 0", {mc}) == "1") return "SUCCESS¿" + note;
    db.Exec(R"(
      INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays)
      SELECT CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), date('now', 'localtime'),
             CASE WHEN ?3 <> '' THEN ?3 ELSE strftime('%H:%M', 'now', 'localtime') END,
             datetime('now', 'localtime'), k.Name, ?4, MAX(CAST(?5 AS INTEGER), 0)
      FROM MonitoringType t JOIN MonitoringKind k ON k.Code = t.Code WHERE t.TypeID = CAST(?6 AS INTEGER))",
            {client, r.Field("CompletedBy"), r.Field("TimeVar"), note, r.Field("RedFlag"), form});
    std::string noteId = std::to_string(db.LastId());
    db.Exec("UPDATE CustomEntry SET NoteID = CAST(?2 AS INTEGER) WHERE HeaderID = CAST(?1 AS INTEGER)",
            {header, noteId});
    return "SUCCESS¿" + noteId;
  });
}

}  // namespace demo
