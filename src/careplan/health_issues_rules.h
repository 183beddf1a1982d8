#pragma once
// A resident's health issues as the care plan shows them: the rows of the
// issue lists, which lists the drop-down offers, the counter and the review
// frequency's words, and where an issue's mark lies on the body map.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "health/body_map.h"

namespace careplan {

// One issue, by the reply's field positions.
struct HealthIssueRow {
  std::string id, headline, reviewDays, description, treatment, mapX, mapY, startDate, recordedBy, recordedWhen,
      closedBy, closedWhen, closedReason, lastReviewWhen, lastReviewBy, number;

  static HealthIssueRow From(const core::Row& row);
};
std::vector<HealthIssueRow> HealthIssueRows(const core::Rows& rows);

// The list on show: the current (open) issues or the historic (closed) ones.
enum class IssueMode { None, Open, Closed };

// What the two lists give on entering: the list on show, and the choices
// of the drop-down (each choice's value "0" or "1" with its words).
struct IssueListChoice {
  const char* value;
  const char* text;
};
inline constexpr IssueListChoice kCurrentIssues{"0", "Current Health Issues"};
inline constexpr IssueListChoice kHistoricIssues{"1", "Historic Health Issues"};
struct IssueStart {
  IssueMode mode = IssueMode::None;
  std::vector<IssueListChoice> choices;
};
IssueStart StartingList(bool anyCurrent, bool anyHistoric);

// The words of the review frequency whose days equal `days` as text; ""
// when no frequency has them.
std::string ReviewFrequencyText(const std::string& days);

// The footer's counter: the position, "/", the count and " Health Issues";
// an empty list reads "0/0".
std::string IssueCounterText(size_t position, size_t count);

// The mark's centre on a map drawn at `map`, from the issue's stored
// position; none when either coordinate is not a number.
std::optional<health::Point> IssueMark(const health::MapPlace& map, const HealthIssueRow& issue);

// "Name (when)" for who recorded, reviewed or closed an issue.
std::string ByAndWhen(const std::string& by, const std::string& when);

}  // namespace careplan
