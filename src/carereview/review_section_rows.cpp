/*
 * Turns reply fields into a section row and a level of need, whose number doubles as the index
 * into the caption table.
 */
#include "carereview/review_section_rows.h"

namespace carereview {

std::optional<int> LevelOfNeed(const std::string& field) {
  std::optional<int> n = core::ReadNumber<int>(field);
  // Keeps the index within the table: "5" passes, "6" gives none.
  if (!n || *n < 0 || *n > 5) return std::nullopt;
  return n;
}

std::string LevelPageCaption(const std::string& field) {
  std::optional<int> level = LevelOfNeed(field);
  return level ? kLevelsOfNeed[*level].page : "";
}

CareReviewSectionRow CareReviewSectionRow::From(const core::Row& r) {
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
}

}  // namespace carereview
