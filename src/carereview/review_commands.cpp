/*
 * Picks a command's name from the twin table by the mode at the time of the call; a command
 * without a row gives "".
 */
#include "carereview/review_commands.h"

#include "core/state/session.h"

namespace carereview {

// An AssessmentMode that holds no number counts as 0.
bool InAssessmentMode() { return core::State().AssessmentMode.NumberOr(0) != 0; }

std::string CommandFor(ReviewCommand what, bool assessmentMode) {
  for (const CommandTwins& row : kAssessmentModeCommands)
    if (row.what == what) return assessmentMode ? row.assessment : row.review;
  return "";
}

std::string CommandFor(ReviewCommand what) { return CommandFor(what, InAssessmentMode()); }

}  // namespace carereview
