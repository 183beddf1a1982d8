// Risk assessments: the kinds the home offers a resident with the latest
// assessment of each, the rows of one assessment (or a kind's blank rows),
// the kinds offered for a new assessment, and the saves of each fixed form,
// each of which files a whole new assessment.
#include <algorithm>
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {
namespace {

// The rows of an assessment, or the kind's blank rows for an id below 0.
// The client unescapes the reply, so every field goes escaped.
std::string DetailRows(Request& r, Db& db) {
  bool blank = !r.Param(2).empty() && r.Param(2)[0] == '-';
  Rows rows = blank ? db.Query(R"(
    SELECT Field1, Field2, Field3, Field4, Field5, Field6, Field7 FROM RiskTemplateRow
    WHERE TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY Line)",
                               {r.Param(1)})
                    : db.Query(R"(
    SELECT w.Field1, w.Field2, w.Field3, w.Field4, w.Field5, w.Field6, w.Field7
    FROM RiskAssessmentRow w JOIN RiskAssessment a ON a.RiskID = w.RiskID
    WHERE a.RiskID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*' AND a.TypeID = CAST(?1 AS INTEGER)
    ORDER BY w.Line)",
                               {r.Param(1), r.Param(2)});
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return Join(rows, kDataSet);
}

// A new assessment of a kind for the resident by the member of staff; its id.
std::string NewAssessment(Db& db, int type, const std::string& client, const std::string& staff) {
  int filed = db.Exec(R"(
    INSERT INTO RiskAssessment (RiskID, ClientID, TypeID, StaffID, CompletedAt)
    SELECT (SELECT COALESCE(MAX(RiskID), 4000) + 1 FROM RiskAssessment), c.ClientID, ?2, s.StaffID,
           datetime('now', 'localtime')
    FROM Resident c, Staff s
    WHERE c.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.StaffID = CAST(?3 AS INTEGER)
      AND ?3 NOT GLOB '*[^0-9]*')",
                      {client, type, staff});
  if (filed != 1) return "";
  return db.Value("SELECT MAX(RiskID) FROM RiskAssessment");
}

void AddRow(Db& db, const std::string& risk, int line, const Row& f) {
  auto at = [&](size_t n) { return n < f.size() ? f[n] : std::string(); };
  db.Exec(R"(INSERT INTO RiskAssessmentRow (RiskID, Line, Field1, Field2, Field3, Field4, Field5, Field6, Field7)
             VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))",
          {risk, line, at(0), at(1), at(2), at(3), at(4), at(5), at(6)});
}

// The rows the new assessment starts from: the latest of its kind for the
// resident, else the kind's blank rows.
Rows Previous(Db& db, int type, const std::string& client) {
  Rows rows = db.Query(R"(
    SELECT Field1, Field2, Field3, Field4, Field5, Field6, Field7 FROM RiskAssessmentRow
    WHERE RiskID = (SELECT RiskID FROM RiskAssessment WHERE TypeID = ?1 AND ClientID = CAST(?2 AS INTEGER)
                    ORDER BY CompletedAt DESC, RiskID DESC LIMIT 1)
    ORDER BY Line)",
                       {type, client});
  if (!rows.empty()) return rows;
  return db.Query(
      "SELECT Field1, Field2, Field3, Field4, Field5, Field6, Field7 FROM RiskTemplateRow "
      "WHERE TypeID = ?1 ORDER BY Line",
      {type});
}

int Number(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (...) {
    return 0;
  }
}

// The overall result of a general assessment: its highest risk chosen.
std::string Highest(const std::vector<int>& choices) {
  static const char* kWords[] = {"Low", "Medium", "High", "Very High"};
  int top = 0;
  for (int c : choices)
    if (c >= 1 && c <= 4 && c > top) top = c;
  return top == 0 ? "Not assessed" : kWords[top - 1];
}

}  // namespace

DEMO_AREA(assessments) {
  // Param1 ClientID: each kind the home offers, with the latest assessment
  // of it on file for the resident (-1 when none): its name, id, assessment,
  // who completed it and when, and two empty custom form fields.
  Command("GetCarePlan_RiskAssessments", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT k.Name, k.TypeID, COALESCE(a.RiskID, -1), COALESCE(s.Name, ''),
             COALESCE(strftime('%d/%m/%Y %H:%M', a.CompletedAt), ''), '', ''
      FROM RiskKind k
      JOIN Resident c ON c.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
      LEFT JOIN RiskAssessment a ON a.RiskID = (SELECT RiskID FROM RiskAssessment x
                                                WHERE x.ClientID = c.ClientID AND x.TypeID = k.TypeID
                                                ORDER BY x.CompletedAt DESC, x.RiskID DESC LIMIT 1)
      LEFT JOIN Staff s ON s.StaffID = a.StaffID
      ORDER BY k.Sort)",
                    {r.Param(1)}, kDataSet);
  });
  // Param1 the kind, Param2 the assessment (below 0: the blank rows).
  Command("GetRiskAssessment", DetailRows);
  // The same, Param3 the resident besides.
  Command("GetRiskAssessment2", DetailRows);
  // The kinds offered for a new assessment: code, caption and id.
  Command("GetRiskAssessmentList", [](Request&, Db& db) {
    return db.Reply("SELECT Code, Name, TypeID FROM RiskKind ORDER BY Sort", {}, kDataSet);
  });

  // ClientID, fld1 to fldN the choice of each area, Other the comment of the
  // first area that takes one, txtStaffID. Later areas keep their comments.
  Save("General_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 10, r.Field("ClientID"));
    std::string risk = NewAssessment(db, 10, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    std::vector<int> choices;
    for (size_t i = 0; i < rows.size(); ++i) choices.push_back(Number(r.Field("fld" + std::to_string(i + 1))));
    bool commented = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      Row f = rows[i];
      f[1] = std::to_string(choices[i]);
      if (!f[2].empty() && !commented) f[2] = r.Field("Other"), commented = true;
      f[3] = i == 0 ? Highest(choices) : "";
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // ClientID, fld1 to fldN-1 each area's answer (1 competent), Other the
  // concluding comments, txtStaffID.
  Save("Medication_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 11, r.Field("ClientID"));
    std::string risk = NewAssessment(db, 11, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    for (size_t i = 0; i < rows.size(); ++i) {
      Row f = rows[i];
      f[1] = i + 1 < rows.size() ? r.Field("fld" + std::to_string(i + 1)) : r.Field("Other");
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // ClientID, RiskData every item's tick followed by ";", txtStaffID. The
  // home keeps the points each ticked item counts and the band.
  Save("Falls_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 9, r.Field("ClientID"));
    std::vector<std::string> ticks = Split(r.Field("RiskData"), ";");
    std::string risk = NewAssessment(db, 9, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i)
      if (i < ticks.size() && ticks[i] == "1") total += Number(rows[i][2]);
    std::string band = total <= 19 ? "LOW" : total <= 40 ? "MEDIUM" : total <= 68 ? "HIGH" : "VERY HIGH";
    for (size_t i = 0; i < rows.size(); ++i) {
      Row f = rows[i];
      bool ticked = i < ticks.size() && ticks[i] == "1";
      f[3] = ticked ? "1" : "0";
      f[4] = ticked ? f[2] : "0";
      f[5] = i == 0 ? band : "";
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // ClientID, then for each area fld(3i-2) its severity, fld(3i-1) its
  // probability and fld(3i) its control text, txtStaffID. The overall result
  // is the highest of severity times probability.
  Save("Burns_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 29, r.Field("ClientID"));
    std::string risk = NewAssessment(db, 29, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    int worst = 0;
    for (size_t i = 0; i < rows.size(); ++i)
      worst = std::max(worst, Number(r.Field("fld" + std::to_string(3 * i + 1))) *
                                  Number(r.Field("fld" + std::to_string(3 * i + 2))));
    for (size_t i = 0; i < rows.size(); ++i) {
      Row f = rows[i];
      f[1] = r.Field("fld" + std::to_string(3 * i + 1));
      f[2] = r.Field("fld" + std::to_string(3 * i + 2));
      f[3] = r.Field("fld" + std::to_string(3 * i + 3));
      f[4] = i == 0 ? (worst >= 6 ? "High" : worst >= 3 ? "Medium" : "Low") : "";
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // ClientID, height and weight as they read, fld3 to fld18 the areas'
  // texts, txtStaffID.
  Save("MH_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 2, r.Field("ClientID"));
    std::string risk = NewAssessment(db, 2, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    for (size_t i = 0; i < rows.size() && i < 18; ++i) {
      Row f = rows[i];
      f[2] = i == 0 ? r.Field("height") : i == 1 ? r.Field("weight") : r.Field("fld" + std::to_string(i + 1));
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // ClientID, Fld1 to Fld12 the answers (1 Yes, 2 No), Dec the decision,
  // StaffID.
  Save("Bed_Rail_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    std::string risk = NewAssessment(db, 37, r.Field("ClientID"), r.Field("StaffID"));
    if (risk.empty()) return "FAILED";
    for (int i = 1; i <= 12; ++i)
      AddRow(db, risk, i, {"Question " + std::to_string(i), r.Field("Fld" + std::to_string(i))});
    AddRow(db, risk, 13, {"Decision", "", r.Field("Dec")});
    return "SAVE SUCCESSFUL";
  });

  // ClientID, Zone, Awareness, Assist, Method and Evac as typed, txtStaffID.
  // The captions stay those of the kind's rows.
  Save("PEEPS_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    Rows rows = Previous(db, 34, r.Field("ClientID"));
    std::string risk = NewAssessment(db, 34, r.Field("ClientID"), r.Field("txtStaffID"));
    if (risk.empty()) return "FAILED";
    const char* keys[] = {"Zone", "Awareness", "Assist", "Method", "Evac"};
    for (size_t i = 0; i < rows.size() && i < 5; ++i) {
      Row f = rows[i];
      f[2] = r.Field(keys[i]);
      AddRow(db, risk, static_cast<int>(i + 1), f);
    }
    return "SUCCESS";
  });

  // RiskAssessmentDetail: one record a line, ended by "»", its fields
  // separated by "¿": 0, the line id, the choice, the answer and the
  // question. GenericTextEntry and OverallRisk (empty), AssessmentType (a
  // kind of the home's own), ClientID, CurrentStaffID. Each line keeps its
  // type from the kind's rows; a line id the kind lacks is not filed.
  Save("Generic_Risk_Assessment", [](Request& r, Db& db) -> std::string {
    std::string type = r.Field("AssessmentType");
    if (db.Query("SELECT 1 FROM RiskKind WHERE TypeID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
                 "AND TypeID >= 1000",
                 {type})
            .empty())
      return "Unknown assessment type";
    int kind = Number(type);
    Rows lines = db.Query(
        "SELECT Field1, Field2, Field3, Field4, Field5, Field6, Field7 FROM RiskTemplateRow "
        "WHERE TypeID = ?1 ORDER BY Line",
        {kind});
    std::vector<std::string> records = Split(r.Field("RiskAssessmentDetail"), "\u00BB");
    std::string risk = NewAssessment(db, kind, r.Field("ClientID"), r.Field("CurrentStaffID"));
    if (risk.empty()) return "FAILED";
    int line = 0;
    for (const std::string& record : records) {
      std::vector<std::string> f = Split(record, "\u00BF");
      if (f.size() < 5) continue;
      auto it = std::find_if(lines.begin(), lines.end(), [&](const Row& l) { return l[4] == f[1]; });
      if (it == lines.end()) continue;
      Row filed = *it;
      filed[0] = f[4];
      filed[1] = f[2];
      filed[2] = f[3];
      AddRow(db, risk, ++line, filed);
    }
    return "COMPLETED";
  });
}

}  // namespace demo
