/*
 * Decides which capacity questions apply, which outcome the answers point to and how review
 * periods are written, with no state but two fixed lists. Answer returns a changed copy in which
 * later questions that no longer apply are reset. ProposedOutcome relies on that, as it does not
 * ask which questions were shown.
 */
#include "assessments/capacity_rules.h"

#include <algorithm>

#include <string>

#include "core/toolkit/replies.h"

namespace assessments {

const std::vector<std::string>& CapacityOutcomes() {
  static const std::vector<std::string> outcomes = {kHasCapacity, kLacksCapacity, kDecisionDelayed};
  return outcomes;
}

bool DelayAsked(const CapacityAnswers& a) { return a.impairment == 1 || a.impairment == 2; }

bool StageTwoAsked(const CapacityAnswers& a) { return DelayAsked(a) && (a.delay == 2 || a.delay == 3); }

CapacityAnswers Answer(CapacityAnswers a, int question, int code) {
  // ProposedOutcome counts only a 2 against capacity, so resetting to 1 keeps an earlier 2 from
  // outliving its question.
  auto resetStageTwo = [&] { a.understand = a.retain = a.assess = a.communicate = 1; };
  switch (question) {
    case 1:
      a.impairment = code;
      if (!DelayAsked(a)) {
        a.delay = 1;
        resetStageTwo();
      }
      break;
    case 2:
      a.delay = code;
      if (code == 1) resetStageTwo();
      break;
    case 3:
      a.understand = code;
      break;
    case 4:
      a.retain = code;
      break;
    case 5:
      a.assess = code;
      break;
    case 6:
      a.communicate = code;
      break;
    default:
      break;
  }
  return a;
}

std::string ProposedOutcome(const CapacityAnswers& a) {
  // This must come before the delay test: impairment 3 makes Answer set delay to 1, which would
  // otherwise give a delayed decision.
  if (a.impairment == 3) return kHasCapacity;
  if (a.delay == 1) return kDecisionDelayed;
  if (a.understand == 2 || a.retain == 2 || a.assess == 2 || a.communicate == 2) return kLacksCapacity;
  return kHasCapacity;
}

const std::vector<ReviewPeriod>& MCAReviewDays() {
  static const std::vector<ReviewPeriod> periods = {
      {"1", "1 Day"},    {"2", "2 Days"},     {"3", "3 Days"},     {"4", "4 Days"},   {"5", "5 Days"},
      {"10", "10 Days"}, {"14", "14 Days"},   {"21", "21 Days"},   {"28", "28 Days"}, {"56", "56 Days"},
      {"90", "90 Days"}, {"180", "180 Days"}, {"365", "365 Days"},
  };
  return periods;
}

std::string ReviewPeriodCaption(const std::string& value) {
  const auto& periods = MCAReviewDays();
  auto it = std::find_if(periods.begin(), periods.end(), [&](const ReviewPeriod& p) { return p.value == value; });
  return it == periods.end() ? "" : it->caption;
}

std::string ReviewFrequency(const std::string& period) { return period.empty() ? "0" : period; }

// Without renewal the result is "-1" whatever the period. With it, "28" gives "28", while "0" or
// text that is not a number gives no value.
std::optional<std::string> RenewalDays(bool renew, const std::string& period) {
  if (!renew) return "-1";
  std::optional<long long> days = core::ReadNumber<long long>(period);
  if (!days || *days < 1) return std::nullopt;
  return std::to_string(*days);
}

}  // namespace assessments
