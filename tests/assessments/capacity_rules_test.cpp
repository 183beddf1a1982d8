// The capacity test's rules: which questions the answers call for, what
// answering resets, the proposed conclusion at every branch, and the
// periods with what each decision posts.
#include "assessments/capacity_rules.h"
#include "assessments/consent_rules.h"

#include <gtest/gtest.h>

namespace assessments {
namespace {

// Arguments follow the field order of CapacityAnswers. The stage 2 answers default to 1, so a row
// names only what differs: With(1, 3, 1, 2) is a resident whose one No is at retain.
CapacityAnswers With(int impairment, int delay, int understand = 1, int retain = 1, int assess = 1,
                     int communicate = 1) {
  return {impairment, delay, understand, retain, assess, communicate};
}

TEST(CapacityOutcome, EveryBranchOfTheProposal) {
  // Delay 1 gives a delayed decision even with all four stage 2 answers at 2. With delay 2 or 3
  // those answers decide, and a 2 in any one of the four is enough for lack of capacity.
  struct Case {
    CapacityAnswers answers;
    const char* outcome;
  } cases[] = {
      {With(3, 1), kHasCapacity},
      // No impairment wins over anything that could be left behind.
      {With(3, 3, 2, 2, 2, 2), kHasCapacity},
      {With(1, 1), kDecisionDelayed},
      {With(2, 1, 2, 2, 2, 2), kDecisionDelayed},
      {With(1, 2), kHasCapacity},
      {With(2, 3), kHasCapacity},
      {With(1, 3, 2), kLacksCapacity},
      {With(1, 3, 1, 2), kLacksCapacity},
      {With(2, 2, 1, 1, 2), kLacksCapacity},
      {With(2, 2, 1, 1, 1, 2), kLacksCapacity},
  };
  for (const Case& c : cases) {
    const auto& a = c.answers;
    // On failure the six answers print as one run of digits: With(1, 3, 2) shows as 132111.
    EXPECT_EQ(ProposedOutcome(a), c.outcome)
        << a.impairment << a.delay << a.understand << a.retain << a.assess << a.communicate;
  }
  // Comparing whole vectors fixes the order of the outcomes as well as their wording.
  EXPECT_EQ(CapacityOutcomes(),
            (std::vector<std::string>{"Has Capacity", "Does Not Have Capacity", "Decision Delayed"}));
}

TEST(CapacityOutcome, AnswersCallForQuestionsAndTakingThemAwayResetsTheirAnswers) {
  // Untouched answers ask nothing further. In Answer the second argument picks the question (1
  // impairment, 2 delay, 4 retain) and the third is the answer chosen.
  CapacityAnswers a;
  EXPECT_FALSE(DelayAsked(a));
  a = Answer(a, 1, 1);
  EXPECT_TRUE(DelayAsked(a));
  EXPECT_FALSE(StageTwoAsked(a)) << "the decision can wait";
  a = Answer(a, 2, 3);
  ASSERT_TRUE(StageTwoAsked(a));
  a = Answer(a, 4, 2);
  EXPECT_EQ(ProposedOutcome(a), kLacksCapacity);
  EXPECT_EQ(a.retain, 2);
  // Answering a stage 2 question leaves the answers above it alone.
  EXPECT_EQ(a.delay, 3);
  // A decision that can wait takes stage 2 away, with its "No".
  CapacityAnswers waits = Answer(a, 2, 1);
  EXPECT_FALSE(StageTwoAsked(waits));
  EXPECT_EQ(waits.retain, 1);
  EXPECT_EQ(ProposedOutcome(waits), kDecisionDelayed);
  // Another impairment keeps what was answered below it.
  CapacityAnswers temporary = Answer(a, 1, 2);
  // Answer returns a changed copy, so this case and the ones beside it all start from the same a,
  // with delay 3 and retain 2.
  EXPECT_EQ(temporary.delay, 3);
  EXPECT_EQ(temporary.retain, 2);
  // None takes both away.
  CapacityAnswers none = Answer(a, 1, 3);
  EXPECT_EQ(none.delay, 1);
  EXPECT_EQ(none.retain, 1);
  EXPECT_FALSE(DelayAsked(none));
  EXPECT_EQ(ProposedOutcome(none), kHasCapacity);
}

TEST(MCAReviewDays, TheThirteenPeriodsInOrder) {
  const char* want[][2] = {{"1", "1 Day"},     {"2", "2 Days"},   {"3", "3 Days"},   {"4", "4 Days"},
                           {"5", "5 Days"},    {"10", "10 Days"}, {"14", "14 Days"}, {"21", "21 Days"},
                           {"28", "28 Days"},  {"56", "56 Days"}, {"90", "90 Days"}, {"180", "180 Days"},
                           {"365", "365 Days"}};
  const auto& periods = MCAReviewDays();
  // The size must be asserted first, because the loop indexes want by the length of periods.
  ASSERT_EQ(periods.size(), 13u);
  for (size_t i = 0; i < periods.size(); ++i) {
    EXPECT_EQ(periods[i].value, want[i][0]);
    EXPECT_EQ(periods[i].caption, want[i][1]);
    EXPECT_EQ(ReviewPeriodCaption(want[i][0]), want[i][1]);
  }
  // The lookup matches the exact text, not the number: "028" and "28 " find nothing although both
  // read as 28.
  for (const char* none : {"", "0", "30", "028", "28 ", "366", "-1"})
    EXPECT_EQ(ReviewPeriodCaption(none), "") << "\"" << none << "\"";
}

TEST(MCAReviewDays, WhatTheFormAndTheRenewalPost) {
  EXPECT_EQ(ReviewFrequency("28"), "28");
  EXPECT_EQ(ReviewFrequency("30"), "30") << "a setting that is no period still goes";
  // An empty setting is posted as "0", not as an empty text.
  EXPECT_EQ(ReviewFrequency(""), "0");

  // Without renewal the result is "-1" whatever the period. With renewal it must be a whole number
  // above zero, listed or not: "30" goes through, " 14" loses its blank, and "0", "2.5" and "abc"
  // give no value at all, which is distinct from "-1".
  struct Case {
    bool renew;
    std::string period;
    std::optional<std::string> days;
  } cases[] = {
      {false, "28", "-1"}, {false, "", "-1"},   {true, "28", "28"},   {true, "90", "90"}, {true, "30", "30"},
      {true, "1", "1"},    {true, "", {}},      {true, "0", {}},      {true, "-1", {}},   {true, "abc", {}},
      {true, "2.5", {}},   {true, " 14", "14"}, {true, "365", "365"},
  };
  for (const Case& c : cases) EXPECT_EQ(RenewalDays(c.renew, c.period), c.days) << c.renew << " \"" << c.period << "\"";
}

}  // namespace
}  // namespace assessments

namespace assessments {
namespace {

TEST(ConsentRules, RepliesAreCleanedAndCutAsTheHomeSendsThem) {
  // Rows are split at '|' and fields at '¬'. In the first detail "&#x0D;" and the stray "amp;"
  // vanish, "&gt;" becomes ">" and "%2C" becomes a comma.
  auto types =
      ConsentTypes("1¬Photos &amp; video¬I agree&#x0D; to photos amp;of me &gt; 18%2C okay¬365|2¬GP¬Sharing¬0");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].ConsentTypeID, "1");
  EXPECT_EQ(types[0].ConsentType, "Photos & video");
  EXPECT_EQ(types[0].ConsentDetail, "I agree to photos of me > 18, okay");
  EXPECT_EQ(types[1].ReminderFreq, "0");
  // An empty reply must give no rows, not one row of blank fields.
  EXPECT_TRUE(ConsentTypes("").empty());
  auto rows = LookupRows("411¬Member of Staff|412");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].DisplayID, "412");
  EXPECT_EQ(rows[1].DisplayValue, "") << "a row cut short reads as empty";
}

TEST(ConsentRules, TheReminderAndTheChecksBeforeASave) {
  EXPECT_EQ(ReminderText("0"), "Never");
  EXPECT_EQ(ReminderText("14"), "14 Days");
  EXPECT_EQ(ReminderText("30"), "30 Days");
  // The witness type is checked before the name, so with both empty the type is reported. Two
  // letters are too short for either: "Al" is refused while "Ali" passes.
  struct Case {
    std::string type, name;
    const char* title;  // "" when the consent may be saved
  } cases[] = {
      {"", "Alice Carr", "No Witness Type"}, {"ab", "Alice Carr", "No Witness Type"}, {"", "", "No Witness Type"},
      {"Advocate", "Al", "No Witness Name"}, {"Advocate", "", "No Witness Name"},     {"Advocate", "Ali", ""},
      {"Family Member", "Zoë", ""},
  };
  for (const Case& c : cases) {
    auto refusal = CheckConsent(c.type, c.name);
    // No refusal is turned into an empty title, so one comparison serves accepted and refused
    // cases alike.
    EXPECT_EQ(refusal ? refusal->title : "", c.title) << c.type << " / " << c.name;
  }
}

}  // namespace
}  // namespace assessments
