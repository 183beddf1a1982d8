/*
 * Turns the home's reply rows into matrix records, maps an alert level to its picture and lists
 * active courses for a drop-down.
 */
#include "staff/training_rows.h"

namespace staff {

// A status that does not read as a number gives an empty optional, which is unequal to 0.0, so the
// course counts as inactive.
bool TrainingCourseRow::Active() const { return core::ReadNumber<double>(Status) == 0.0; }

TrainingMatrixRow TrainingMatrixRow::From(const core::Row& row) {
  // Fields are read from index 1. An unreadable Status becomes 0, which has no picture.
  return {.id = row[1],
          .StaffID = row[2],
          .TrainingID = row[3],
          .Status = core::ReadNumber<long long>(row[4]).value_or(0),
          .StatusDate = row[5],
          .LastCompleted = row[6],
          .TrainingCourse = row[7],
          .StaffName = row[8]};
}

std::string TrainingAlertPicture(long long status) {
  switch (status) {
    case 1:
      return "Images/goodsmall.jpg";
    case 2:
      return "Images/minussmall.jpg";
    case 3:
      return "Images/crossiconsmall.jpg";
    default:
      return "";
  }
}

core::ChoiceList ActiveCourseChoices(const std::vector<TrainingCourseRow>& courses, const core::ChoiceRow& first) {
  core::ChoiceList list;
  if (!first.empty()) list.push_back(first);
  for (const TrainingCourseRow& c : courses)
    if (c.Active()) list.push_back({c.TrainingID, c.Title});
  return list;
}

}  // namespace staff
