#pragma once
// The rules of a mental capacity assessment, apart from any drawing: the
// answers of the two-stage test and which questions they call for, the
// conclusion that the answers propose (CapacityOutcome), and the expiry and
// renewal periods (MCAReviewDays) with the day counts that are posted.
#include <optional>
#include <string>
#include <vector>

namespace assessments {

// The conclusions, in list order; each row's value is its caption.
inline constexpr const char* kHasCapacity = "Has Capacity";
inline constexpr const char* kLacksCapacity = "Does Not Have Capacity";
inline constexpr const char* kDecisionDelayed = "Decision Delayed";
const std::vector<std::string>& CapacityOutcomes();

// The answers as the form codes them, each at its starting value.
struct CapacityAnswers {
  int impairment = 3;  // 1 permanent, 2 temporary, 3 none
  int delay = 1;       // 1 can be delayed, 2 not likely to regain capacity, 3 not appropriate to delay
  // Stage 2: 1 yes, 2 no.
  int understand = 1, retain = 1, assess = 1, communicate = 1;
};

// The questions of the test, numbered as the form shows them: 1 the
// impairment, 2 the delay, 3 to 6 stage 2 (understand, retain, weigh,
// communicate).
// Question 2 is asked after an impairment; stage 2 after an impairment and a
// decision that cannot wait.
bool DelayAsked(const CapacityAnswers& a);
bool StageTwoAsked(const CapacityAnswers& a);
// The answers after question `question` is given `code`. An answer that
// takes questions away puts the answers of those questions back to their
// starting values, so that nothing hidden can count: "None" resets question 2
// and stage 2, a decision that can wait resets stage 2. Texts typed for the
// questions are no answers and are kept by the form.
CapacityAnswers Answer(CapacityAnswers a, int question, int code);

// The conclusion that the answers propose: no impairment "Has Capacity";
// otherwise a decision that can wait "Decision Delayed"; otherwise any "No"
// in stage 2 "Does Not Have Capacity"; otherwise "Has Capacity".
std::string ProposedOutcome(const CapacityAnswers& a);

// One period after which an assessment expires, or for which it is renewed.
struct ReviewPeriod {
  std::string value;  // whole days, as text
  std::string caption;
};
// The thirteen periods, from 1 day to 365 days.
const std::vector<ReviewPeriod>& MCAReviewDays();
// The caption of the period whose value is the text (compared as text: "028"
// is no period); "" when none is.
std::string ReviewPeriodCaption(const std::string& value);

// The form's ReviewFrequency: the period's value, 0 when none is chosen.
std::string ReviewFrequency(const std::string& period);
// The ReviewDays of a decision on an expired assessment: -1 lets it expire;
// a renewal posts the period's days. A renewal without a period of one day
// or more (none chosen, or a setting that is no such number) is no decision
// (nothing), so that it can never be posted as an expiry.
std::optional<std::string> RenewalDays(bool renew, const std::string& period);

}  // namespace assessments
