// Mental capacity assessments and consents: the decision areas and example
// statements, the filing of an assessment, the decision on one that has
// expired (which closes its task), the kinds of consent and the filing of a
// consent with its signature.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// Every field escaped, for replies that the client unescapes whole.
Rows Escaped(Rows rows) {
  for (Row& row : rows)
    for (std::string& field : row) field = EscapedText(field);
  return rows;
}

// "dd/mm/yyyy HH:MM:SS" as ISO text; "" when the text is not so.
constexpr const char* kIsoOf = R"(
  CASE WHEN ?1 GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
       THEN substr(?1, 7, 4) || '-' || substr(?1, 4, 2) || '-' || substr(?1, 1, 2) || ' ' || substr(?1, 12, 8)
       ELSE '' END)";

// The resident a consent is recorded for, from the id the opener gave.
constexpr const char* kConsentHolder = R"(
  (SELECT ClientID FROM Resident WHERE ClientID = COALESCE(
     (SELECT ClientID FROM ConsentHolder WHERE HolderID = CAST(?1 AS INTEGER)), CAST(?1 AS INTEGER))
   AND ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*'))";

const char* kConsentRow = "SELECT ConsentTypeID, ConsentType, ConsentDetail, ReminderFreq FROM ConsentType";

bool IsWholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Files one assessment with its values in the order of the older form's
// post (resident, ISO date, assessor, outcome, area, decision, period,
// action, then each answer with its detail, then the flagged sections),
// and its line in the care plan; false when the resident, assessor, area
// or an answer is not one the home knows.
bool FileCapacityAssessment(Db& db, const std::vector<std::string>& values) {
  auto v = [&](size_t i) { return i < values.size() ? values[i] : std::string(); };
  int filed = db.Exec(R"(
    INSERT INTO MentalCapacityAssessment (AssessmentID, ClientID, ReviewDate, ReviewedBy, CapacityOutcome,
      HeadlineID, DecisionUnderReview, ReviewFrequency, AnyAction, ImpairementOfBrain, ImpairementOfBrainDetail,
      DelayDecision, DelayDecisionDetail, UnderstandDecision, UnderstandDecisionDetail, RetainInformation,
      RetainInformationDetail, AssessInformation, AssessInformationDetail, CommunicateDecision,
      CommunicateDecisionDetail, CRList)
    SELECT (SELECT COALESCE(MAX(AssessmentID), 8800) + 1 FROM MentalCapacityAssessment), c.ClientID, ?2, s.StaffID,
           ?4, h.HeadlineID, ?6, CAST(?7 AS INTEGER), ?8, CAST(?9 AS INTEGER), ?10, CAST(?11 AS INTEGER), ?12,
           CAST(?13 AS INTEGER), ?14, CAST(?15 AS INTEGER), ?16, CAST(?17 AS INTEGER), ?18, CAST(?19 AS INTEGER),
           ?20, ?21
    FROM Resident c, Staff s, MentalCapacityHeadline h
    WHERE c.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.StaffID = CAST(?3 AS INTEGER)
      AND ?3 NOT GLOB '*[^0-9]*' AND h.HeadlineID = CAST(?5 AS INTEGER) AND ?5 NOT GLOB '*[^0-9]*'
      AND ?4 IN ('Has Capacity', 'Does Not Have Capacity', 'Decision Delayed')
      AND ?9 IN ('1', '2', '3') AND ?11 IN ('1', '2', '3') AND ?13 IN ('1', '2') AND ?15 IN ('1', '2')
      AND ?17 IN ('1', '2') AND ?19 IN ('1', '2'))",
                      {v(0),  v(1),  v(2),  v(3),  v(4),  v(5),  v(6),  v(7),  v(8),  v(9), v(10),
                       v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19), v(20)});
  if (filed != 1) return false;
  db.Exec(R"(
    INSERT INTO CarePlanCapacity (AssessmentID, ClientID, Detail, AssessedOn)
    SELECT a.AssessmentID, a.ClientID, h.HeadlineText || ': ' || a.CapacityOutcome, date(a.ReviewDate)
    FROM MentalCapacityAssessment a JOIN MentalCapacityHeadline h ON h.HeadlineID = a.HeadlineID
    WHERE a.AssessmentID = (SELECT MAX(AssessmentID) FROM MentalCapacityAssessment))");
  return true;
}

}  // namespace

DEMO_AREA(capacity) {
  // The broad decision areas: id and caption.
  Command("GetMentalCapacityHeadlines", [](Request&, Db& db) {
    return Join(Escaped(db.Query("SELECT HeadlineID, HeadlineText FROM MentalCapacityHeadline ORDER BY HeadlineID")),
                kDataSet);
  });

  // The same for the newer form, as JSON; Param1 the staff id.
  Command("CarePlan_GetMentalCapacityHeadlines", [](Request&, Db& db) -> std::string {
    nlohmann::ordered_json reply = {{"MentalCapacityHeadlines", nlohmann::json::array()}};
    for (const Row& row : db.Query("SELECT HeadlineID, HeadlineText FROM MentalCapacityHeadline ORDER BY HeadlineID"))
      reply["MentalCapacityHeadlines"].push_back({{"HeadlineID", std::stoll(row[0])}, {"HeadlineText", row[1]}});
    return reply.dump();
  });

  // Param1 the decision area, Param2 the field (1 to 8), Param3 the
  // resident, Param4 the staff id: title and statement of each example for
  // the area, then those for every area, in the resident's own name.
  Command("GetMentalCapacityNoteExamples", [](Request& r, Db& db) {
    return Join(Escaped(db.Query(R"(
      SELECT e.NoteTitle, replace(e.NoteText, '{name}', COALESCE(
               (SELECT KnownAs FROM Resident WHERE ClientID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'),
               'the resident'))
      FROM MentalCapacityNoteExample e
      WHERE e.NoteTypeID = CAST(?2 AS INTEGER) AND (e.HeadlineID = CAST(?1 AS INTEGER) OR e.HeadlineID = 0)
      ORDER BY e.HeadlineID = 0, e.ExampleID)",
                                 {r.Param(1), r.Param(2), r.Param(3)})),
                kDataSet);
  });

  // One assessment, as the assessor answered it; the texts of questions that
  // were not asked come too.
  Save("AddMentalCapacityAssessment2", [](Request& r, Db& db) -> std::string {
    std::string when = db.Value(std::string("SELECT ") + kIsoOf, {r.Field("ReviewDate")});
    if (when.empty() || !IsWholeNumber(r.Field("ReviewFrequency"))) return "Failed: the review date or period";
    std::vector<std::string> values = {when};
    for (const char* key :
         {"ReviewedBy", "CapacityOutcome", "Headline", "DecisionUnderReview", "ReviewFrequency", "AnyAction",
          "ImpairementOfBrain", "ImpairementOfBrainDetail", "DelayDecision", "DelayDecisionDetail",
          "UnderstandDecision", "UnderstandDecisionDetail", "RetainInformation", "RetainInformationDetail",
          "AssessInformation", "AssessInformationDetail", "CommunicateDecision", "CommunicateDecisionDetail", "CRList"})
      values.push_back(r.Field(key));
    values.insert(values.begin(), r.Field("ClientID"));
    if (!FileCapacityAssessment(db, values)) return "Failed: the resident, assessor or decision area is not known";
    return "Success";
  });

  // The newer form's assessment: one JSON object, sent with no key of its
  // own. Its stage 2 answers are -1 for yes and 0 for no, or 0 when they
  // were not asked (no delay question, or the decision can be delayed),
  // which is filed as the older form files an ability not in question.
  Save("AddNewMCA", [](Request& r, Db& db) -> std::string {
    nlohmann::json a = nlohmann::json::parse(r.Field(""), nullptr, false);
    if (!a.is_object()) return "Failed: no assessment";
    auto text = [&](const char* key) -> std::string {
      if (!a.contains(key)) return "";
      return a[key].is_string() ? a[key].get<std::string>() : a[key].dump();
    };
    const std::string delay = text("DelayType");
    const bool stageTwo = delay == "2" || delay == "3";
    auto answer = [&](const char* key) { return !stageTwo || text(key) == "-1" ? "1" : "2"; };
    std::string outcome = text("CapacityOutcome");
    if (!IsWholeNumber(text("ReviewFrequency"))) return "Failed: the review period";
    std::vector<std::string> values = {text("ClientID"),
                                       db.Value("SELECT datetime('now', 'localtime')"),
                                       text("ReviewedBy"),
                                       outcome,
                                       text("HeadlineID"),
                                       text("ReviewDetail"),
                                       text("ReviewFrequency"),
                                       text("BestInterestDecision"),
                                       text("ImpairmentType"),
                                       text("ImpairmentDetail"),
                                       delay == "0" ? "1" : delay,
                                       text("DelayDetail"),
                                       answer("UnderstandingDecision"),
                                       text("UnderstandingDetail"),
                                       answer("RetainDecision"),
                                       text("RetainDetail"),
                                       answer("AssessInformationDecision"),
                                       text("AssessDetail"),
                                       answer("CommunicationDecision"),
                                       text("CommunicationDetail"),
                                       ""};
    if (!FileCapacityAssessment(db, values)) return "Failed: the assessment is not complete";
    return "COMPLETED";
  });

  // Param1 an assessment: its id, the resident, the decision area and the
  // decision under review.
  Command("MentalCapacityExpireGet", [](Request& r, Db& db) {
    return Join(Escaped(db.Query(R"(
      SELECT a.AssessmentID, c.Forename || ' ' || c.Surname, h.HeadlineText, a.DecisionUnderReview
      FROM MentalCapacityAssessment a JOIN Resident c ON c.ClientID = a.ClientID
      JOIN MentalCapacityHeadline h ON h.HeadlineID = a.HeadlineID
      WHERE a.AssessmentID = CAST(?1 AS INTEGER) AND ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*')",
                                 {r.Param(1)})),
                kDataSet);
  });

  // AssessmentID, StaffID, ReviewDays: -1 lets the assessment expire, a
  // number of days renews it from today. Either closes its task.
  Save("acknowledgeMentalCapacity", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("AssessmentID"), staff = r.Field("StaffID"), days = r.Field("ReviewDays");
    if (!IsWholeNumber(id) || !IsWholeNumber(staff) ||
        db.Value("SELECT COUNT(*) FROM Staff WHERE StaffID = ?1", {staff}) != "1")
      return "Failed: unknown assessment or member of staff";
    int changed = 0;
    if (days == "-1") {
      changed = db.Exec(R"(
        UPDATE MentalCapacityAssessment SET Decided = 'Expired', DecidedBy = ?2, DecidedOn = datetime('now', 'localtime')
        WHERE AssessmentID = ?1)",
                        {id, staff});
      db.Exec(R"(UPDATE CarePlanCapacity SET ExpiredBy = ?2, ExpiredOn = date('now', 'localtime'),
                   ExpiredReason = 'No longer required' WHERE AssessmentID = ?1 AND ExpiredOn IS NULL)",
              {id, staff});
    } else if (IsWholeNumber(days) && days != "0") {
      changed = db.Exec(R"(
        UPDATE MentalCapacityAssessment SET Decided = 'Renewed', DecidedBy = ?2, DecidedOn = datetime('now', 'localtime'),
               ReviewDate = datetime('now', 'localtime'), ReviewFrequency = CAST(?3 AS INTEGER)
        WHERE AssessmentID = ?1)",
                        {id, staff, days});
    } else {
      return "Failed: no period";
    }
    if (changed != 1) return "Failed: unknown assessment";
    db.Exec("UPDATE CareTask SET DoneAt = datetime('now', 'localtime') WHERE TaskCode = 'MCA' AND RecordID = ?1", {id});
    db.Exec(
        "UPDATE ResidentPlanTask SET DoneAt = datetime('now', 'localtime') WHERE TaskCode = 'MCA' "
        "AND RecordID = ?1",
        {id});
    return "Success";
  });

  // Param1 the id a consent is recorded under: the kinds of consent.
  Command("ConsentDetails", [](Request& r, Db& db) -> std::string {
    if (db.Value(std::string("SELECT COUNT(*) WHERE ") + kConsentHolder + " IS NOT NULL", {r.Param(1)}) != "1")
      return "";
    return Join(Escaped(db.Query(std::string(kConsentRow) + " ORDER BY ConsentType")), kPipeRows);
  });

  // Param1 the id, Param2 a kind of consent: that kind.
  Command("ConsentDetail", [](Request& r, Db& db) {
    return Join(Escaped(db.Query(
                    std::string(kConsentRow) + " WHERE ConsentTypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                    {r.Param(2)})),
                kPipeRows);
  });

  // ConsentID, ClientID, MethodOfConsent (-1 signed), WitnessedBy,
  // WitnessName, StaffIndex, ReviewFrequency, TabletName. A signed consent
  // takes the signature uploaded for the same id in the last ten minutes.
  Save("SaveConsent", [](Request& r, Db& db) -> std::string {
    std::string method = r.Field("MethodOfConsent");
    bool signedConsent = method == "-1";
    std::string picture;
    if (signedConsent) {
      picture = db.Value(R"(
        SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Consent' AND ImageID = ?1
          AND SavedAt >= datetime('now', 'localtime', '-10 minutes')
          AND PictureID NOT IN (SELECT SignaturePicture FROM ConsentRecord WHERE SignaturePicture IS NOT NULL))",
                         {r.Field("ClientID")});
      if (picture.empty()) return "Failed: no signature received";
    } else if (db.Value("SELECT COUNT(*) FROM IndexedComment WHERE ListName = 'MethodConsent' AND DisplayID = ?1",
                        {method}) != "1") {
      return "Failed: no method of consent";
    }
    int filed =
        db.Exec(std::string(R"(
      INSERT INTO ConsentRecord (ConsentTypeID, ClientID, RecordedAs, MethodOfConsent, WitnessedBy, WitnessName,
                                 StaffID, ReviewFrequency, TabletName, SignaturePicture, GivenAt)
      SELECT t.ConsentTypeID, )") +
                    kConsentHolder + R"(, ?1, CAST(?3 AS INTEGER), w.DisplayID, ?5, s.StaffID,
             t.ReminderFreq, ?8, NULLIF(?9, ''), datetime('now', 'localtime')
      FROM ConsentType t, Staff s, IndexedComment w
      WHERE t.ConsentTypeID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*' AND s.StaffID = CAST(?6 AS INTEGER)
        AND ?6 NOT GLOB '*[^0-9]*' AND w.ListName = 'ConsentWitness' AND w.DisplayID = CAST(?4 AS INTEGER)
        AND ?4 NOT GLOB '*[^0-9]*' AND length(trim(?5)) >= 3 AND ?7 = CAST(t.ReminderFreq AS TEXT)
        AND )" + kConsentHolder +
                    " IS NOT NULL",
                {r.Field("ClientID"), r.Field("ConsentID"), method, r.Field("WitnessedBy"), r.Field("WitnessName"),
                 r.Field("StaffIndex"), r.Field("ReviewFrequency"), r.Field("TabletName"), picture});
    if (filed != 1) return "Failed: the consent could not be recorded";
    // The care plan lists the consent as given: its kind, what was agreed,
    // how it was shown, who recorded it and who witnessed it.
    db.Exec(R"(
      INSERT INTO CarePlanConsent (ClientID, ConsentType, Detail, Method, RecordedBy, WitnessedBy, AgreedOn)
      SELECT c.ClientID, t.ConsentType, t.ConsentDetail,
             CASE WHEN c.MethodOfConsent = -1 THEN 'Signed'
                  ELSE COALESCE((SELECT DisplayValue FROM IndexedComment
                                 WHERE ListName = 'MethodConsent' AND DisplayID = c.MethodOfConsent), '') END,
             c.StaffID, c.WitnessName, date(c.GivenAt)
      FROM ConsentRecord c JOIN ConsentType t ON t.ConsentTypeID = c.ConsentTypeID
      WHERE c.RecordID = (SELECT MAX(RecordID) FROM ConsentRecord))");
    return "SUCCESS";
  });
}

}  // namespace demo
