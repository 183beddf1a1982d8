/*
 * Turns cut reply rows into typed rows, and maps kinds and line types to the values that are drawn
 * and posted. A reply is cut first, then the From functions copy its columns by position as text.
 * Numbers are read when an accessor asks for them, and text that is no number gives a fixed
 * fallback. For a home-defined kind, the line type sets the choices and the room of each line, and
 * the lines are later joined into one record list.
 */
#include "assessments/risk_records.h"

#include "careplan/replies.h"

namespace assessments {

const std::vector<RiskKind>& FixedRiskKinds() {
  // FirstOfKind compares these names exactly with a row's riskDetail, so a changed name here no
  // longer finds its assessments.
  static const std::vector<RiskKind> kinds = {
      {kManualHandling, "Movement Risk Assessment", "MH", "carePlan_riskAssessments_MHEdit"},
      {kFalls, "Falls Risk Assessment", "FR", "carePlan_riskAssessments_FallsEdit"},
      {kGeneral, "General Risk Assessment", "GR", "carePlan_riskAssessments_GeneralEdit"},
      {kMedication, "Medication Risk Assessment", "MR", "carePlan_riskAssessments_MedicationEdit"},
      {kBurns, "Burns Scalds Risk Assessment", "BR", "carePlan_riskAssessments_BurnsEdit"},
      {kPeeps, "PEEPs Assessment", "PE", "carePlan_riskAssessments_PEEPSEdit"},
      {kBedRail, "Bed Rail Risk Assessment", "RI", "carePlan_riskAssessments_BedRailEdit"},
  };
  return kinds;
}

std::optional<RiskKind> RiskKindOf(int id) {
  for (const RiskKind& kind : FixedRiskKinds())
    if (kind.id == id) return kind;
  // The name stays empty, which is why FirstOfKind has to match such a kind by its type instead.
  if (HomeDefined(id)) return RiskKind{id, "", "ZR", "carePlan_riskAssessments_GenericEdit"};
  return std::nullopt;
}

core::Rows CutRiskReply(std::string_view reply) { return careplan::CutReply(reply); }
core::Rows CutKindListReply(std::string_view reply) {
  return careplan::CutReply(reply, {.dropCarriageReturns = false});
}

RiskAssessmentSummaryRow RiskAssessmentSummaryRow::From(const core::Row& row) {
  return {.riskDetail = row[1],
          .riskType = row[2],
          .riskId = row[3],
          .completedBy = row[4],
          .completedDate = row[5],
          .customFormGuid = row[6],
          .custMonId = row[7]};
}

int RiskAssessmentSummaryRow::TypeId() const { return core::ReadNumber<int>(riskType).value_or(0); }
// The fallback is -1, not 0, because OnFile counts 0 as an assessment on file.
long long RiskAssessmentSummaryRow::RiskId() const { return core::ReadNumber<long long>(riskId).value_or(-1); }

std::vector<RiskAssessmentSummaryRow> SummaryRows(const core::Rows& rows) {
  std::vector<RiskAssessmentSummaryRow> out;
  for (const core::Row& row : rows) out.push_back(RiskAssessmentSummaryRow::From(row));
  return out;
}

std::optional<RiskAssessmentSummaryRow> FirstOfKind(const std::vector<RiskAssessmentSummaryRow>& rows,
                                                    const RiskKind& kind, std::string_view type) {
  for (const auto& row : rows) {
    // For a fixed kind `type` is ignored. For a home's kind "01000" does not match "1000", since
    // the texts are compared, not the numbers.
    bool match = HomeDefined(kind.id) ? row.riskType == type : row.riskDetail == kind.name;
    if (match) return row;
  }
  return std::nullopt;
}

RiskAssessmentDetailRow RiskAssessmentDetailRow::From(const core::Row& row) {
  RiskAssessmentDetailRow out;
  // field[0] stays empty, and operator[] returns it for an index above 7, so such an index reads
  // as empty text and as the number 0.
  for (size_t n = 1; n <= 7; ++n) out.field[n] = row[n];
  return out;
}

long long RiskAssessmentDetailRow::Number(size_t n) const {
  return core::ReadNumber<long long>((*this)[n]).value_or(0);
}

int RiskAssessmentDetailRow::Choice(size_t n) const { return core::ReadNumber<int>((*this)[n]).value_or(0); }

std::vector<RiskAssessmentDetailRow> DetailRows(const core::Rows& rows) {
  std::vector<RiskAssessmentDetailRow> out;
  for (const core::Row& row : rows) out.push_back(RiskAssessmentDetailRow::From(row));
  return out;
}

GenericRiskLineType LineTypeOf(std::string_view field6) {
  int n = core::ReadNumber<int>(field6).value_or(0);
  // The range is checked before the cast, so "12" and "abc" both give None. The bounds must follow
  // the enum when a line type is added.
  if (n < 1 || n > 11) return GenericRiskLineType::None;
  return static_cast<GenericRiskLineType>(n);
}

bool HasChoices(GenericRiskLineType type) {
  return type == GenericRiskLineType::FiveChoices || type == GenericRiskLineType::NoYes ||
         type == GenericRiskLineType::NoYesNA;
}

double LineSpace(GenericRiskLineType type, GenericRiskLineType before) {
  using T = GenericRiskLineType;
  // Example: the lines NoYes, Heading, FramedText take 80 + 30 + 60 = 170, while a Heading after
  // the FramedText would take 60.
  switch (type) {
    case T::FiveChoices:
    case T::NoYes:
    case T::NoYesNA:
    case T::WideQuestion:
    case T::WideReadOnlyQuestion:
      return 80;
    case T::FramedText:
    case T::BoxedText:
      return 60;
    case T::Heading:
    case T::SubHeading:
      return HasChoices(before) ? 30 : 60;
    case T::ThreeHeadings:
    case T::TwoHeadings:
      return 65;
    case T::None:
      return 0;
  }
  return 0;
}

// Values start at 1 because 0 means no choice. A stored value has a meaning only together with its
// line type: 3 is "High" among five choices but "N / A" for NoYesNA.
std::vector<Choice> ChoicesOf(GenericRiskLineType type) {
  switch (type) {
    case GenericRiskLineType::FiveChoices:
      return {{"Low", 1}, {"Medium", 2}, {"High", 3}, {"Very High", 4}, {"N / A", 5}};
    case GenericRiskLineType::NoYes:
      return {{"No", 1}, {"Yes", 2}};
    case GenericRiskLineType::NoYesNA:
      return {{"No", 1}, {"Yes", 2}, {"N / A", 3}};
    default:
      return {};
  }
}

std::string GenericRiskDetailRecord(const std::vector<RiskAssessmentDetailRow>& lines) {
  static const std::string kField = "\u00BF", kRecord = "\u00BB";
  std::string list;
  for (const auto& line : lines) {
    list += "0";
    // Line id 12, choice 2, answer "ok" and question "Q" give "0¿12¿2¿ok¿Q»". The fields go in
    // unchanged, so typed text must have passed through RecordListText before it is stored in a
    // line.
    for (size_t n : {5, 2, 3, 1}) {
      list += kField;
      list += line[n];
    }
    list += kRecord;
  }
  return list;
}

std::string RecordListText(std::string_view typed) {
  std::string text(typed);
  auto replace = [&text](std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement is never scanned again and the
    // loop ends.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
      text.replace(at, what.size(), with);
  };
  replace("\u00BF", "?");
  replace("\u00BB", ">");
  return text;
}

RiskAssessmentKindRow RiskAssessmentKindRow::From(const core::Row& row) {
  return {.riskType = row[1], .description = row[2], .typeId = row[3]};
}

}  // namespace assessments
