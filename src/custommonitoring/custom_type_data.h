#pragma once
// A custom monitoring type's design as the home sends it with
// GetCustomMonitoringData: one row, every value a text and every flag "0"
// or "1". The designer, the multi-resident recording and the form preview
// read it, each the fields it needs.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace custommonitoring {

struct CustomTypeData {
  std::string id, monName, description;
  int messageBox = 0;  // 0: the description in a box at the top; otherwise an alert at the start
  bool hasImage = false;
  std::string custType;  // "Multi Form" or "Single Form"
  bool includeDateTime = false, mustUseQRCodes = false;
  long long careReviewId = 0;
  bool loadPreviousData = false;
  std::string commentType;  // "None", "Free Text", "Simple List", "Comment Builder" or ""
  std::string commentList, commentTemplate;
  int noPictures = 0;  // 0 to 3
  bool includeHealthIssue = false, includeRedFlag = false;
  std::string defaultFreqDays, defaultSubFreqHours, customTimes, postponeDays, hoursThreshold, targetShift;
  bool promptToSave = false;
};

// Row 1 of the reply; a row without an id is no design.
std::optional<CustomTypeData> ReadCustomTypeData(const core::Rows& rows);

// The lists a comment uses, cut at every "|" (a trailing "|" adds nothing,
// an empty text between two is a field).
struct CommentLists {
  // One field: the simple list's name. More: the builder's four captions
  // and lists, caption 1, list 1, ... caption 4, list 4.
  std::string simpleList;
  struct Part {
    std::string caption, list;
  };
  Part parts[4];
};
CommentLists ReadCommentLists(const std::string& commentList);

}  // namespace custommonitoring
