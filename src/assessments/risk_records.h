#pragma once
// What every risk assessment screen reads: the kinds and the editor each
// opens, the resident's list of assessments, the rows of one assessment,
// the line types of the kinds a home defines itself, the five-step risk
// choice, and the kinds offered for a new assessment. Replies are cut once,
// here, into these rows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace assessments {

// The kinds fixed in the client. A home's own kinds have ids of 1000 and
// above.
enum RiskTypeID : int {
  kManualHandling = 2,
  kFalls = 9,
  kGeneral = 10,
  kMedication = 11,
  kBurns = 29,
  kPeeps = 34,
  kBedRail = 37,
};
inline constexpr int kFirstHomeDefinedKind = 1000;

struct RiskKind {
  int id = 0;
  const char* name = "";    // the kind's RiskDetail, by which the editors find it
  const char* code = "";    // its record and task code
  const char* editor = "";  // the editor's scene
};

// The fixed kinds, in the order of their ids.
const std::vector<RiskKind>& FixedRiskKinds();
// The kind of an id: a fixed one, the home-defined kind's editor for 1000
// and above, none for any other id.
std::optional<RiskKind> RiskKindOf(int id);
inline bool HomeDefined(int id) { return id >= kFirstHomeDefinedKind; }

// The cleaning every risk reply gets before it is cut; the kind list keeps
// its "&#x0D;".
core::Rows CutRiskReply(std::string_view reply);
core::Rows CutKindListReply(std::string_view reply);

// One row of GetCarePlan_RiskAssessments: a kind the home offers the
// resident, with the assessment of it on file (riskId below 0: none).
struct RiskAssessmentSummaryRow {
  std::string riskDetail, riskType, riskId, completedBy, completedDate, customFormGuid, custMonId;

  static RiskAssessmentSummaryRow From(const core::Row& row);
  int TypeId() const;
  // No number reads as none on file.
  long long RiskId() const;
  bool OnFile() const { return RiskId() >= 0; }
  // A custom form listed among the assessments.
  bool CustomForm() const { return RiskId() < 0 && !customFormGuid.empty(); }
};
std::vector<RiskAssessmentSummaryRow> SummaryRows(const core::Rows& rows);
// The first row of a fixed kind by its exact name, or of a home's kind by
// its type compared as text.
std::optional<RiskAssessmentSummaryRow> FirstOfKind(const std::vector<RiskAssessmentSummaryRow>& rows,
                                                    const RiskKind& kind, std::string_view type);

// One row of GetRiskAssessment(2): seven texts whose meaning the kind gives.
struct RiskAssessmentDetailRow {
  std::array<std::string, 8> field;  // field[1] to field[7]; field[0] unused

  static RiskAssessmentDetailRow From(const core::Row& row);
  const std::string& operator[](size_t n) const { return n < 8 ? field[n] : field[0]; }
  // A field as a whole number, 0 when it is none.
  long long Number(size_t n) const;
  // A field as a choice's value: 0, no choice, when it is no whole number
  // or one beyond an int's range (which would otherwise wrap round to a
  // value of the choices).
  int Choice(size_t n) const;
};
std::vector<RiskAssessmentDetailRow> DetailRows(const core::Rows& rows);

// How a line of a home-defined assessment is drawn, and the room it takes.
enum class GenericRiskLineType {
  None = 0,
  FiveChoices = 1,  // question, Low to N / A, answer
  NoYes = 2,
  NoYesNA = 3,
  WideQuestion = 4,  // question and answer side by side, both editable
  FramedText = 5,
  Heading = 6,
  BoxedText = 7,
  ThreeHeadings = 8,
  TwoHeadings = 9,
  SubHeading = 10,
  WideReadOnlyQuestion = 11,
};
GenericRiskLineType LineTypeOf(std::string_view field6);
bool HasChoices(GenericRiskLineType type);
// The room a line takes, given the type of the line before it (headings
// after a line of choices are pulled up by 30 and take 30).
double LineSpace(GenericRiskLineType type, GenericRiskLineType before);
// The captions and values of a line's choice buttons.
struct Choice {
  const char* caption;
  int value;
};
std::vector<Choice> ChoicesOf(GenericRiskLineType type);

// The record list that a home's own kind is posted as: one record a line,
// in form order, whatever its type: "0", the line id (field 5), the choice
// (field 2), the answer (field 3) and the question (field 1), each but the
// last followed by "¿", the record ended by "»".
std::string GenericRiskDetailRecord(const std::vector<RiskAssessmentDetailRow>& lines);
// A typed text made fit for that list: its "¿" become "?" and its "»" ">",
// since the list has no way to carry them.
std::string RecordListText(std::string_view typed);
// The longest answer a line of a home's own kind takes, in bytes.
inline constexpr size_t kLongestGenericAnswer = 8000;

// The five-step risk choice: 1 Low to 5 N / A; below 1 none.
inline constexpr const char* kGeneralRiskChoices[] = {"Low", "Medium", "High", "Very High", "N / A"};

// One row of GetRiskAssessmentList: a kind offered for a new assessment.
struct RiskAssessmentKindRow {
  std::string riskType, description, typeId;
  static RiskAssessmentKindRow From(const core::Row& row);
};

}  // namespace assessments
