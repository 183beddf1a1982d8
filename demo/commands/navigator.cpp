// What the task navigator and the care plan's header card ask: whom a task
// record belongs to, and the resident card.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(navigator) {
  // Param1 the record id, Param2 the task code. Fields: the extra value, the
  // resident's name (for "XX" the form's kind), the sex, the resident's id.
  Command("NavigatorLookup", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT t.Extra, CASE WHEN t.TaskCode = 'XX' THEN t.FormKind ELSE COALESCE(c.Name, '') END,
             COALESCE(c.Sex, ''), COALESCE(t.ClientID, '')
      FROM TaskRecord t LEFT JOIN CarePlanResident c ON c.ClientID = t.ClientID
      WHERE t.RecordID = ?1 AND t.TaskCode = ?2)",
                    {r.Param(1), r.Param(2)}, kPipeRows);
  });

  // Param1 the resident. Name, date of birth, status (0 former), sex, picture
  // GUID, then the header's name, second line, date of birth, age and NHS
  // number.
  Command("GetCarePlan_Client", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Name, strftime('%d/%m/%Y', BornOn), Active, Sex, PictureGUID,
             Name || ' (' || KnownAs || ')', Room, strftime('%d/%m/%Y', BornOn),
             CAST((julianday('now', 'localtime') - julianday(BornOn)) / 365.25 AS INTEGER), NHSNumber
      FROM CarePlanResident WHERE ClientID = ?1)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the assessment.
  Command("GetCarePlan_AssessmentPersonalDetails", [](Request& r, Db& db) {
    return db.Reply("SELECT Name, strftime('%d/%m/%Y', StartedOn) FROM PreAssessmentPerson WHERE AssessmentID = ?1",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
