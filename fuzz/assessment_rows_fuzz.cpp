// The readers of the risk assessments, the consents and capacity, the
// pre-admission's cost of care and the care review: risk replies cut into
// the list of a resident's assessments, one assessment's lines and the
// kinds offered, the falls and bed rail sheets made of those lines, the
// record list posted back, the consent kinds and lookups, the review
// periods, the cost of care worked out from its five replies, and the care
// review's section rows, section information, residents, sections, a
// proposal's answer and the list of sections a record is flagged for. A
// choice read is none or one of its line's choices, a falls total follows
// its ticks, and a flagged list reads back as it was written.
#include <cmath>

#include "assessments/capacity_requests.h"
#include "assessments/capacity_rules.h"
#include "assessments/consent_rules.h"
#include "assessments/risk_records.h"
#include "assessments/risk_rules.h"
#include "carereview/flag_note_rules.h"
#include "carereview/review_info_rules.h"
#include "carereview/review_section_rows.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "preadmission/cost_of_care_rules.h"
#include "preadmission/pre_assessment_rows.h"

namespace as = assessments;

namespace {

void Risks(const std::string& reply, const std::string& second) {
  core::Rows rows = as::CutRiskReply(reply);
  auto summary = as::SummaryRows(rows);
  for (const auto& row : summary) {
    (void)row.TypeId();
    (void)row.OnFile();
    (void)row.CustomForm();
  }
  for (const as::RiskKind& kind : as::FixedRiskKinds()) (void)as::FirstOfKind(summary, kind, second);
  if (auto kind = as::RiskKindOf(core::ReadNumber<int>(second).value_or(0))) (void)kind->editor;

  auto lines = as::DetailRows(rows);
  as::GenericRiskLineType before = as::GenericRiskLineType::None;
  for (const auto& line : lines) {
    as::GenericRiskLineType type = as::LineTypeOf(line[6]);
    (void)as::LineSpace(type, before);
    before = type;
    int chosen = line.Choice(2);
    fuzz::Check(chosen == 0 || core::ReadNumber<long long>(line[2]) == chosen, "a choice is the number stored or none");
    (void)line.Number(3);
  }
  std::string record = as::GenericRiskDetailRecord(lines);
  (void)record;
  std::string listed = as::RecordListText(second);
  fuzz::Check(listed.find("\u00BF") == std::string::npos && listed.find("\u00BB") == std::string::npos,
              "a typed text holds neither separator of the record list");

  auto items = as::FallsItems(lines);
  auto categories = as::FallsCategories(items);
  for (size_t i = 0; i < items.size() && i < 40; ++i) as::TickFallsItem(items, categories, i, i % 2 == 0);
  std::vector<double> totals;
  for (const auto& category : categories) {
    fuzz::Check(category.first + category.count <= items.size(), "a category's items are items of the sheet");
    totals.push_back(category.total);
  }
  (void)as::FallsBand(as::FallsGrandTotal(totals));
  (void)as::FallsScoreLine(totals);
  (void)as::FallsScoreLine(totals, true);

  as::BedRailAnswers answers{};
  for (size_t i = 0; i < as::kBedRailQuestions && i < lines.size(); ++i) answers[i] = lines[i].Choice(2);
  (void)as::BedRailDecision(answers, second);
  (void)as::BedRailEditorQuestions(second);

  for (const core::Row& row : as::CutKindListReply(reply)) (void)as::RiskAssessmentKindRow::From(row);
}

void Consents(const std::string& reply, const std::string& second) {
  for (const auto& type : as::ConsentTypes(reply)) (void)as::ReminderText(type.ReminderFreq);
  (void)as::LookupRows(reply);
  (void)as::CheckConsent(reply.substr(0, 40), second);
  (void)as::ReviewPeriodCaption(second);
  (void)as::ReviewFrequency(second);
  (void)as::RenewalDays(true, second);
  (void)as::AsItStands(second);
}

void CostOfCare(const core::Rows& rows, const core::Rows& more) {
  namespace pa = preadmission;
  pa::CostOfCareInputs inputs{
      .person = rows.empty() ? pa::AssessmentClientRow{} : pa::AssessmentClientRow::From(rows[1]),
      .review = pa::Typed<pa::AssessmentReviewRow>(rows),
      .nonCare = pa::Typed<pa::NonCareCostRow>(more),
      .premiums = pa::Typed<pa::RoomPremiumRow>(more),
      .matrix = pa::Typed<pa::DependencyMatrixRow>(rows)};
  auto choices = pa::MatrixChoices(inputs.matrix);
  for (long long id : {0LL, choices.empty() ? 1LL : choices.front().id}) {
    pa::CostOfCare cost = pa::WorkOutCostOfCare(inputs, id);
    for (double amount : {cost.careTotal, cost.premium, cost.nonCareTotal, cost.total}) (void)pa::Pounds(amount);
  }
  for (const core::Row& row : rows) {
    (void)pa::PreAssessmentSummaryRow::From(row);
    (void)pa::PreAssessmentEnquiryRow::From(row);
    (void)pa::CareServiceGroupRow::From(row);
    fuzz::Check(pa::SameValue(row[1], row[1]), "a value names what it names");
    (void)pa::SameValue(row[1], row[2]);
  }
}

void CareReview(const std::string& reply, const std::string& second, const core::Rows& rows) {
  namespace cr = carereview;
  for (const core::Row& row : rows) {
    cr::CareReviewSectionRow section = cr::CareReviewSectionRow::From(row);
    if (auto level = cr::LevelOfNeed(section.levelNeed))
      fuzz::Check(*level >= 0 && *level <= 5, "a level of need is from 0 to 5");
    (void)cr::LevelPageCaption(section.levelNeed);
    (void)cr::CareReviewNoteReference::From(row);
    (void)cr::CareReviewDocumentReference::From(row);
    (void)cr::NoteDetailRow::From(row);
  }
  (void)cr::IsNoReviewReply(reply);
  cr::CareReviewSectionInfo info = cr::CareReviewSectionInfo::Read(reply);
  if (info.HasLevel()) (void)cr::LevelWord(info.LevelofNeed);
  (void)cr::NeedChoiceText(info.LevelofNeed);
  (void)cr::ReadResidents(reply);
  (void)cr::ReadSections(reply);
  (void)cr::JudgeProposal(reply);

  std::vector<std::string> ids = cr::RefListIds(second);
  for (const std::string& id : ids) fuzz::Check(!id.empty(), "a flagged section has an id");
  std::string text = cr::RefListText(ids);
  fuzz::Check(cr::RefListIds(text) == ids, "a flagged list reads back as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos || second.find("User Not Active") != std::string::npos)
    return 0;
  core::Rows rows, more;
  core::LoadDataSet({.isError = false, .response = reply}, rows);
  core::LoadDataSet({.isError = false, .response = second}, more);
  Risks(reply, second);
  Consents(reply, second);
  CostOfCare(rows, more);
  CareReview(reply, second, rows);
  return 0;
}
