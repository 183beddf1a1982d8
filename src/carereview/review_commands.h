#pragma once
// The commands of the care review and their twins for a pre-admission
// assessment. While AssessmentMode is not 0 the review's pages and overlays
// work on the assessment's own review and send the twin of each command;
// one table says which, so that no screen makes the choice by itself.
#include <string>

namespace carereview {

enum class ReviewCommand {
  PageDetail,       // the data of one page: -1 begin, a section id, 99 end (GET)
  Sections,         // the review's list of steps (GET)
  AddableSections,  // the sections that may be added (GET)
  SaveSections,     // the new list of sections (POST)
  SaveStartA,       // the invitation answers and involvement details (POST)
  SaveStartB,       // the weight and the overview (POST)
  SaveText,         // a section's text or the conclusion (POST)
  SaveLevel,        // a section's level of need (POST)
  LatestReview,     // the resident's latest review (GET)
};

struct CommandTwins {
  ReviewCommand what;
  const char* review;      // AssessmentMode 0
  const char* assessment;  // any other AssessmentMode
};

// AssessmentModeCommands.
inline constexpr CommandTwins kAssessmentModeCommands[] = {
    {ReviewCommand::PageDetail, "GetCareReviewDetail", "GetAssessmentDetail"},
    {ReviewCommand::Sections, "GetCRSections", "GetAssessmentCRSections"},
    {ReviewCommand::AddableSections, "GetAddCRSections", "GetAssessmentAddCRSections"},
    {ReviewCommand::SaveSections, "SaveCRSections", "SaveAssessmentCRSections"},
    {ReviewCommand::SaveStartA, "UpdateCareReviewStartA", "UpdateAssessmentReviewStartA"},
    {ReviewCommand::SaveStartB, "UpdateCareReviewStartB", "UpdateAssessmentReviewStartB"},
    {ReviewCommand::SaveText, "UpdateCareReviewText", "UpdateAssessmentReviewText"},
    {ReviewCommand::SaveLevel, "UpdateCareReviewLVN", "UpdateAssessmentReviewLVN"},
    {ReviewCommand::LatestReview, "GetCarePlan_LatestCareReview", "GetAssessment_LatestCareReview"},
};

// Whether a pre-admission assessment is being worked on (AssessmentMode
// not 0, as it stands now).
bool InAssessmentMode();
// The command to send for `what` in the mode given, or in the mode now.
std::string CommandFor(ReviewCommand what, bool assessmentMode);
std::string CommandFor(ReviewCommand what);

}  // namespace carereview
