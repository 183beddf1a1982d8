// The table the review's pages hand each other, and the choice of command
// between a care review and a pre-admission assessment's review.
#include "carereview/review_page_params.h"

#include <gtest/gtest.h>

#include "carereview/review_commands.h"
#include "core/state/session.h"

namespace carereview {
namespace {

// Each row sends one raw readOnly value through From. The number 0 and the text "0" both open the
// review for editing, while a missing value, empty text, a word or 2 leave it read-only, so a lost
// or garbled field ends on the side that changes nothing.
TEST(CareReviewPageParams, OnlyAReadOnlyOfZeroMakesTheReviewEditable) {
  struct Case {
    platform::Value readOnly;
    bool editable;
  };
  for (const Case& c : std::vector<Case>{{0, true},
                                         {"0", true},
                                         {1, false},
                                         {"1", false},
                                         {platform::Value(), false},
                                         {"", false},
                                         {"no", false},
                                         {2, false}}) {
    auto p = CareReviewPageParams::From(platform::MakeParams({{"careReviewID", 41}, {"readOnly", c.readOnly}}));
    EXPECT_EQ(!p.readOnly, c.editable) << "readOnly " << c.readOnly.Text();
  }
}

TEST(CareReviewPageParams, ArePassedOnUnchangedButForTheSection) {
  auto p = CareReviewPageParams::From(platform::MakeParams(
      {{"clientName", "Edith Carr"}, {"careReviewID", 9107}, {"readOnly", 0}, {"source", 1}, {"careReviewIndex", 4}}));
  EXPECT_EQ(p.careReviewIndex, "4");
  // With swaps in the new section index, here 4 for 7, and carries the other fields over, so the
  // next page still knows its resident and its mode.
  platform::Params next = p.With("7");
  EXPECT_EQ(platform::Field(next, "clientName").Text(), "Edith Carr");
  EXPECT_EQ(platform::Field(next, "careReviewID").Text(), "9107");
  EXPECT_EQ(platform::Field(next, "careReviewIndex").Text(), "7");
  // The fallback of -1 differs from the expected 0, so a field dropped by With fails here instead
  // of passing as 0.
  EXPECT_EQ(platform::Field(next, "readOnly").NumberOr(-1), 0);
  EXPECT_EQ(platform::Field(next, "source").NumberOr(-1), 1);
  // A missing source counts as 0, and so does any value but 1.
  EXPECT_EQ(CareReviewPageParams::From(platform::MakeParams({{"careReviewID", 1}})).source, 0);
  EXPECT_EQ(CareReviewPageParams::From(platform::MakeParams({{"source", "yes"}})).source, 0);
  EXPECT_EQ(CareReviewPageParams::From(platform::MakeParams({})).careReviewIndex, "-1");
}

TEST(AssessmentModeCommands, EveryCommandHasItsTwinAndAnyModeButZeroChoosesIt) {
  auto& s = core::State();
  for (const CommandTwins& row : kAssessmentModeCommands) {
    // Building a std::string makes this a comparison of the text even where the table holds plain
    // character pointers.
    EXPECT_NE(std::string(row.review), row.assessment);
    s.AssessmentMode = 0;
    EXPECT_EQ(CommandFor(row.what), row.review);
    s.AssessmentMode = 1;
    EXPECT_EQ(CommandFor(row.what), row.assessment);
    // The mode may also arrive as text, and "2" picks the assessment's command just as 1 does.
    s.AssessmentMode = "2";
    EXPECT_EQ(CommandFor(row.what), row.assessment);
  }
  s.AssessmentMode = 0;
  // The second argument overrides the session: with the mode at 0, true still gives the
  // assessment's command.
  EXPECT_EQ(CommandFor(ReviewCommand::SaveText, true), "UpdateAssessmentReviewText");
  EXPECT_EQ(CommandFor(ReviewCommand::SaveLevel, false), "UpdateCareReviewLVN");
}

}  // namespace
}  // namespace carereview
