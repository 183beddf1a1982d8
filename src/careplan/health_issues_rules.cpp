/*
 * Turns reply rows into issues and works out the texts, starting list and mark position that the
 * section draws. The functions keep no state: each result depends on the arguments and the fixed
 * lists alone.
 */
#include "careplan/health_issues_rules.h"

#include "health/health_issue_form.h"

namespace careplan {

HealthIssueRow HealthIssueRow::From(const core::Row& r) {
  // The fields are filled by order, so the struct's members must stay in the reply's order, in
  // which a review's time comes before its reviewer. Field 0 is not read.
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15], r[16]};
}

std::vector<HealthIssueRow> HealthIssueRows(const core::Rows& rows) {
  std::vector<HealthIssueRow> issues;
  for (const core::Row& row : rows) issues.push_back(HealthIssueRow::From(row));
  return issues;
}

IssueStart StartingList(bool anyCurrent, bool anyHistoric) {
  if (anyCurrent && anyHistoric) return {IssueMode::Open, {kCurrentIssues, kHistoricIssues}};
  if (anyCurrent) return {IssueMode::Open, {kCurrentIssues}};
  if (anyHistoric) return {IssueMode::Closed, {kHistoricIssues}};
  return {};
}

std::string ReviewFrequencyText(const std::string& days) {
  for (const health::ReviewPeriod& p : health::ReviewList)
    if (days == p.days) return p.text;
  return "";
}

std::string IssueCounterText(size_t position, size_t count) {
  if (count == 0) position = 0;
  return std::to_string(position) + "/" + std::to_string(count) + " Health Issues";
}

std::optional<health::Point> IssueMark(const health::MapPlace& map, const HealthIssueRow& issue) {
  auto x = core::ReadNumber<double>(issue.mapX), y = core::ReadNumber<double>(issue.mapY);
  // One coordinate alone gives no mark.
  if (!x || !y) return std::nullopt;
  return health::MarkFromStored(map, {*x, *y});
}

std::string ByAndWhen(const std::string& by, const std::string& when) { return by + " (" + when + ")"; }

}  // namespace careplan
