#pragma once
// What the care review's pages hand each other: the begin page, the section
// pages and the end page all take this one table, and pass it on unchanged
// but for the section they open.
#include <string>

#include "platform/value.h"

namespace carereview {

// The step ids of the review's list of steps: the begin page and the end
// page stand among the sections under these two ids.
inline constexpr int kBeginStep = 19;
inline constexpr int kEndStep = 20;
// The page index the detail request names the begin and end pages by.
inline constexpr int kBeginPageIndex = -1;
inline constexpr int kEndPageIndex = 99;

struct CareReviewPageParams {
  std::string clientName;
  std::string careReviewID;
  // The section to show, as the opener gave it: ids come from the home and
  // the pages do no arithmetic on them ("-1" for none).
  std::string careReviewIndex = "-1";
  // The review may be changed only when readOnly reads as the number 0;
  // any other value, a missing one too, shows it read-only.
  bool readOnly = true;
  // 1 when the review was opened from the care plan: the pages then offer
  // the way back to it. Missing counts as 0.
  int source = 0;

  static CareReviewPageParams From(const platform::Params& params);
  // The table for the page that shows `index` (the begin and end pages
  // ignore it).
  platform::Params With(const std::string& index) const;
  // readOnly as the home is sent it: 0 or 1.
  int ReadOnlyFlag() const { return readOnly ? 1 : 0; }
};

}  // namespace carereview
