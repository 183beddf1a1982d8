// The readers of a resident's health issues and medical history: the
// issues' rows and where an issue's mark lies on the body map, the review's
// two replies, the diagnoses and the dated history. A mark read back from
// the home is posted again as the same position.
#include <cmath>

#include "careplan/health_issues_rules.h"
#include "careplan/medical_history_rules.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "health/body_map.h"
#include "health/issue_replies.h"
#include "platform/value.h"

namespace {

// A position posted reads back as the position it was, to the six places
// it is written with.
void CheckPosted(double value) {
  if (!std::isfinite(value)) return;
  std::string text = health::PositionText(value);
  std::optional<double> back = platform::ParseNumber(text);
  fuzz::Check(back.has_value(), "a position is posted as a number");
  fuzz::Check(std::fabs(*back - value) <= 1e-6 + std::fabs(value) * 1e-12, "a position is posted as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  if (reply.find("User Not Active") != std::string::npos) return 0;
  core::Rows rows;
  core::LoadDataSet({.isError = false, .response = reply}, rows);

  auto issues = careplan::HealthIssueRows(rows);
  fuzz::Check(issues.size() == rows.size(), "every row is one issue");
  for (const careplan::HealthIssueRow& issue : issues) {
    (void)careplan::ReviewFrequencyText(issue.reviewDays);
    (void)careplan::ByAndWhen(issue.recordedBy, issue.recordedWhen);
    for (const health::MapPlace& map : {health::kNewIssueMap, health::ReviewMap("M"), health::ReviewMap(second)})
      if (auto mark = careplan::IssueMark(map, issue)) {
        health::Point posted = health::MarkPosition(map, *mark);
        CheckPosted(posted.x);
        CheckPosted(posted.y);
      }
  }
  (void)careplan::StartingList(!issues.empty(), issues.size() > 1);
  (void)careplan::IssueCounterText(issues.size() / 2, issues.size());
  if (!rows.empty()) (void)careplan::MedicalDiagnosesRow::From(rows[1]);
  fuzz::Check(careplan::MedicalHistory(rows).size() == rows.size(), "every row is one entry of the history");

  health::IssueBasic basic = health::ReadIssueBasic(reply);
  health::MapPlace map = health::ReviewMap(basic.sex);
  std::vector<std::string> detail = health::ReadIssueDetail(second, 20);
  fuzz::Check(detail.size() == 20, "an issue's record has its twenty fields");
  health::Point stored{platform::ParseNumber(detail[5]).value_or(0), platform::ParseNumber(detail[6]).value_or(0)};
  health::Point posted = health::MarkPosition(map, health::MarkFromStored(map, stored));
  CheckPosted(posted.x);
  CheckPosted(posted.y);
  return 0;
}
