/*
 * Reads a custom type's row into typed fields and cuts its comment setting into captions and list
 * names. ReadCustomTypeData leaves commentList whole; cutting it is left to ReadCommentLists.
 */
#include "custommonitoring/custom_type_data.h"

#include <algorithm>

namespace custommonitoring {

std::optional<CustomTypeData> ReadCustomTypeData(const core::Rows& rows) {
  const core::Row& r = rows[1];
  if (core::trim(r[1]).empty()) return std::nullopt;
  CustomTypeData d;
  d.id = core::trim(r[1]);
  d.monName = r[3], d.description = r[4];
  d.messageBox = static_cast<int>(r.Int(5));
  d.hasImage = r.Int(6) == 1;
  d.custType = r[7];
  d.includeDateTime = r.Int(8) == 1, d.mustUseQRCodes = r.Int(9) == 1;
  d.careReviewId = r.Int(10);
  d.loadPreviousData = r.Int(11) == 1;
  d.commentType = r[12], d.commentList = r[13], d.commentTemplate = r[14];
  // A count outside 0 to 3 is pulled to the nearer end, so 7 becomes 3.
  d.noPictures = static_cast<int>(std::clamp<long long>(r.Int(15), 0, 3));
  d.includeHealthIssue = r.Int(16) == 1, d.includeRedFlag = r.Int(17) == 1;
  d.defaultFreqDays = r[18], d.defaultSubFreqHours = r[19], d.customTimes = r[20];
  d.postponeDays = r[21], d.hoursThreshold = r[22], d.targetShift = r[23];
  d.promptToSave = r.Int(26) == 1;
  return d;
}

CommentLists ReadCommentLists(const std::string& commentList) {
  std::vector<std::string> fields = core::split(commentList, "|");
  CommentLists lists;
  if (fields.size() == 1) {
    lists.simpleList = fields[0];
    return lists;
  }
  if (fields.size() > 1) lists.simpleList = fields[1];
  for (size_t i = 0; i < 4; ++i) {
    // Captions stand at even places and lists at odd ones: "A|L1|B|L2" gives part 0 A and L1, part
    // 1 B and L2, and leaves the other two parts empty.
    if (2 * i < fields.size()) lists.parts[i].caption = fields[2 * i];
    if (2 * i + 1 < fields.size()) lists.parts[i].list = fields[2 * i + 1];
  }
  return lists;
}

}  // namespace custommonitoring
