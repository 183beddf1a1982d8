// The review information's rules without a screen: the level words, the
// home's record of a section, the proposal's body (the overview's rule,
// escaping, ids that could add fields of their own) and the judgement of
// the home's answer.
#include <gtest/gtest.h>

#include "carereview/review_info_rules.h"

namespace carereview {
namespace {

TEST(ReviewInfoRules, LevelsHaveTheirWordsAndChoices) {
  const std::vector<std::pair<int, std::string>> words = {{-1, ""},      {0, ""},     {1, "No Need"},   {2, "Low"},
                                                          {3, "Medium"}, {4, "High"}, {5, "Very High"}, {6, ""}};
  for (const auto& [level, word] : words) EXPECT_EQ(LevelWord(level), word) << level;
  core::ChoiceList choices = NeedChoices();
  ASSERT_EQ(choices.size(), 6u);
  EXPECT_EQ(choices[0][0].Text(), "0");
  EXPECT_EQ(choices[0][1].Text(), "Not Set");
  EXPECT_EQ(choices[5][0].Text(), "5");
  EXPECT_EQ(choices[5][1].Text(), "Very High Need");
}

TEST(ReviewInfoRules, ASectionIsReadFromOneDecodedRecord) {
  CareReviewSectionInfo s = CareReviewSectionInfo::Read("3çTea%20%26amp;%20toastç&amp;Fluids%0Alaterç%C3%89mile");
  EXPECT_EQ(s.LevelofNeed, 3);
  EXPECT_TRUE(s.HasLevel());
  EXPECT_EQ(s.CarePlan, "Tea &amp; toast");
  EXPECT_EQ(s.ActionPlan, "&Fluids\nlater");
  EXPECT_EQ(s.LastReviewed, "Émile");
  EXPECT_FALSE(CareReviewSectionInfo::Read("-1çOverview").HasLevel());
  // A record cut short reads as empty; a level that is no number as 0.
  CareReviewSectionInfo bad = CareReviewSectionInfo::Read("High");
  EXPECT_EQ(bad.LevelofNeed, 0);
  EXPECT_EQ(bad.LastReviewed, "");
  EXPECT_TRUE(IsNoReviewReply("No Care Review Exists"));
  EXPECT_TRUE(IsNoReviewReply("No Care Review Section Exists"));
  EXPECT_FALSE(IsNoReviewReply("No%20Care%20Review%20Exists"));
}

TEST(ReviewInfoRules, TheOverviewIsProposedWithoutLevelOrActions) {
  Proposal p{.clientID = 7,
             .staffIndex = "102",
             .sectionID = 3,
             .level = 4,
             .present = "Tea & cake = 2",
             .actions = "Keep going",
             .sigImageID = "5531"};
  EXPECT_EQ(ProposalBody(p),
            "ClientID=7&proposeStaffID=102&SectionID=3&proposedLevelOfNeed=4&proposedPresent_Overview=Tea%20%26%20cake%"
            "20%3d%202&proposedActions=Keep%20going&SigImageID=5531");
  p.sectionID = kOverviewSection;
  EXPECT_EQ(
      ProposalBody(p),
      "ClientID=7&proposeStaffID=102&SectionID=19&proposedLevelOfNeed=0&proposedPresent_Overview=Tea%20%26%20cake%"
      "20%3d%202&proposedActions=&SigImageID=5531");
  // Values that are no whole numbers add no fields of their own.
  p.staffIndex = "102&ClientID=9";
  p.sigImageID = "<html>";
  EXPECT_NE(ProposalBody(p).find("proposeStaffID=0&"), std::string::npos);
  EXPECT_TRUE(ProposalBody(p).ends_with("&SigImageID=0"));
}

TEST(ReviewInfoRules, OnlyTheHomesOwnWordsCountAsAProposalTaken) {
  const std::vector<std::pair<std::string, ProposalOutcome>> replies = {
      {"Completed - Processed", ProposalOutcome::Processed},
      {"Completed", ProposalOutcome::Queued},
      {"Review Ongoing", ProposalOutcome::Queued},
      {"", ProposalOutcome::Unknown},
      {"FAILED", ProposalOutcome::Unknown},
      {"Not Completed", ProposalOutcome::Unknown},
      {"<html><body>Completed</body></html>", ProposalOutcome::Unknown},
  };
  for (const auto& [reply, outcome] : replies) EXPECT_EQ(JudgeProposal(reply), outcome) << reply;
}

}  // namespace
}  // namespace carereview
