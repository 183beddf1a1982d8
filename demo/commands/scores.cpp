// The clinical scores: a resident's BMI row and weights as the MUST,
// Waterlow and pressure ulcer screens read them, and the MUST, Waterlow and
// NEWS2 saves. Monitoring instances name their residents in
// MonitoringInstance (demo/schema/140_pickers.sql).

#include <cmath>
#include <cstdio>

#include "demo/commands.h"

namespace demo {
namespace {

std::string OneDecimal(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", n);
  return text;
}

// The client unescapes a whole reply, so a "%" of the text travels escaped.
std::string EscapePercent(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '%' ? std::string("%25") : std::string(1, c);
  return out;
}

// The resident of an instance of one kind; "" when the home has no such one.
std::string ResidentOf(Db& db, const std::string& mcid, const char* kind) {
  return db.Value("SELECT ClientID FROM ScoreMonitoring WHERE MCID = CAST(?1 AS INTEGER) AND MonType = ?2 AND ?1 <> ''",
                  {mcid, kind});
}

// What the server says about a resident's weight, BMI and last assessments.
std::string Description(Db& db, const std::string& client, double bmi, double lossPercent) {
  Rows latest = db.Query(R"(
    SELECT printf('%.1f', LatestKg), strftime('%d/%m/%Y', LatestOn), printf('%.2f', HeightM)
    FROM ResidentBMI WHERE ClientID = ?1)",
                         {client});
  if (latest.empty()) return "";
  std::string desc = "Latest weight " + latest[0][0] + " kg on " + latest[0][1] + ", height " + latest[0][2] +
                     " m: BMI " + OneDecimal(bmi) + ".";
  desc += lossPercent > 0 ? "  Lost " + OneDecimal(lossPercent) + "% of body weight in the last six months."
                          : "  No weight lost in the last six months.";
  Rows must = db.Query(R"(
    SELECT OverallScore, strftime('%d/%m/%Y', RecordedAt) FROM MustAssessment
    WHERE MCID IN (SELECT MCID FROM ScoreMonitoring WHERE ClientID = ?1 AND MonType = 'MA') ORDER BY RecordedAt DESC, AssessmentID DESC LIMIT 1)",
                       {client});
  if (!must.empty()) desc += "  Last MUST score " + must[0][0] + " on " + must[0][1] + ".";
  Rows waterlow = db.Query(R"(
    SELECT WaterlowScore, strftime('%d/%m/%Y', RecordedAt) FROM WaterlowAssessment
    WHERE MCID IN (SELECT MCID FROM ScoreMonitoring WHERE ClientID = ?1 AND MonType = 'WL') ORDER BY RecordedAt DESC, AssessmentID DESC LIMIT 1)",
                           {client});
  if (!waterlow.empty()) desc += "  Last Waterlow score " + waterlow[0][0] + " on " + waterlow[0][1] + ".";
  return desc;
}

}  // namespace

DEMO_AREA(scores) {
  // Param1 the MCID of a MUST or Waterlow instance, Param2 "M" (metric).
  // One row: the resident's id, the description, the BMI, the weight lost
  // in per cent (0 for none) and the base Waterlow score. A resident
  // without a height or weight has no row.
  Command("GetBMIDetails", [](Request& r, Db& db) -> std::string {
    std::string client = ResidentOf(db, r.Param(1), "MA");
    if (client.empty()) client = ResidentOf(db, r.Param(1), "WL");
    if (client.empty()) return "";
    Rows row = db.Query(R"(
      SELECT LatestKg / (HeightM * HeightM), EarliestKg, LatestKg, WaterlowBase FROM ResidentBMI
      WHERE ClientID = ?1 AND LatestKg IS NOT NULL)",
                        {client});
    if (row.empty()) return "";
    double bmi = std::stod(row[0][0]), latest = std::stod(row[0][2]);
    double earliest = row[0][1].empty() ? latest : std::stod(row[0][1]);
    double loss = earliest > latest ? std::round((earliest - latest) / earliest * 1000) / 10 : 0;
    return Join(
        Rows{{client, EscapePercent(Description(db, client, bmi, loss)), OneDecimal(bmi), OneDecimal(loss), row[0][3]}},
        kDataSet);
  });

  Save("SaveMust", [](Request& r, Db& db) -> std::string {
    if (ResidentOf(db, r.Field("MCID"), "MA").empty()) return "FAILED";
    db.Exec(R"(
      INSERT INTO MustAssessment (MCID, StaffIndex, BMIValue, BMIScore, WeightLossPercent, WeightLossScore,
                                  AcuteDiseaseScore, OverallScore, Action, HealthIssueID, RecordedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, datetime('now', 'localtime')))",
            {r.Field("MCID"), r.Field("StaffIndex"), r.Field("BMIValue"), r.Field("BMIScore"),
             r.Field("WeightLossPercent"), r.Field("WeightLossScore"), r.Field("AcureDiseaseScore"),
             r.Field("OverallScore"), r.Field("Action"), r.Field("HealthIssueID")});
    return "SUCCESS";
  });

  Save("SaveWaterlow", [](Request& r, Db& db) -> std::string {
    if (ResidentOf(db, r.Field("MCID"), "WL").empty()) return "FAILED";
    db.Exec(R"(
      INSERT INTO WaterlowAssessment (MCID, BMIValue, BMIPosition, ContinencePosition, AgeScore, MobilityPosition,
                                      NutritionPosition, TissueRiskPosition, NeuroRiskPosition, SurgeryRiskPosition,
                                      MedicationRiskPosition, WaterlowScore, CompletedBy, HealthIssueID, SkinHealth,
                                      SkinTissuePaper, SkinDry, SkinOedematous, SkinClammy, SkinGrade1, SkinGrade2,
                                      HasLostWeight, WeightLossPosition, RecordedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,
              ?20, ?21, ?22, ?23, datetime('now', 'localtime')))",
            {r.Field("MCID"),
             r.Field("BMIValue"),
             r.Field("BMIScore"),
             r.Field("ContinenceScore"),
             r.Field("AgeScore"),
             r.Field("MobilityScore"),
             r.Field("NutritionScore"),
             r.Field("TissueRiskScore"),
             r.Field("NeuroRiskScore"),
             r.Field("SurgeryRiskScore"),
             r.Field("MEDRiskScore"),
             r.Field("WaterlowScore"),
             r.Field("CompletedBy"),
             r.Field("AssociatedHealthIssuedID"),
             r.Field("SkinHealth"),
             r.Field("SkinTissuePaper"),
             r.Field("SkinDry"),
             r.Field("SkinOedematous"),
             r.Field("SkinClammy"),
             r.Field("SkinGrade1"),
             r.Field("SkinGrade2"),
             r.Field("HasLostWeight"),
             r.Field("NutritionWeightLoss")});
    return "SUCCESS";
  });

  Save("SaveNews2", [](Request& r, Db& db) -> std::string {
    if (ResidentOf(db, r.Field("MCID"), "NW").empty()) return "FAILED";
    db.Exec(R"(
      INSERT INTO News2Record (MCID, OverallScore, AnyUrgent, RespOption, RespScore, HypFail, SPOOption, SPOScore,
                               RoomOption, RoomScore, TempOption, TempScore, PressureOption, PressureScore,
                               PulseOption, PulseScore, ConsciousOption, ConsciousScore, CompletedBy, StartIntensive,
                               RecordedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,
              ?20, datetime('now', 'localtime')))",
            {r.Field("MCID"),           r.Field("OverallScore"),  r.Field("AnyUrgent"),   r.Field("RespOption"),
             r.Field("RespScore"),      r.Field("HypFail"),       r.Field("SPOOption"),   r.Field("SPOScore"),
             r.Field("RoomOption"),     r.Field("RoomScore"),     r.Field("TempOption"),  r.Field("TempScore"),
             r.Field("PressureOption"), r.Field("PressureScore"), r.Field("PulseOption"), r.Field("PulseScore"),
             r.Field("ConciousOption"), r.Field("ConciousScore"), r.Field("CompletedBy"), r.Field("StartIntensive")});
    return "SUCCESS";
  });

  // Param1 the MCID (its resident in MonitoringInstance), Param2 "M". One row
  // a recorded weight, newest first: the day, kilograms and the weight in
  // stones and pounds.
  Command("GetWeightDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', w.RecordedOn), printf('%.1f', w.WeightKg),
             (CAST(round(w.WeightKg * 2.20462) AS INTEGER) / 14) || 'st ' ||
             (CAST(round(w.WeightKg * 2.20462) AS INTEGER) % 14) || 'lb'
      FROM ResidentWeight w
      WHERE w.ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER)) AND ?1 <> ''
      ORDER BY w.RecordedOn DESC)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
