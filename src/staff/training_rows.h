#pragma once
// The rows of the training screens, named once at the edge: the home's
// courses (GetTrainingList), the matrix of who is due what
// (ViewTrainingMatrix) and the rules that make a course mandatory
// (GetTrainingMandatory); the alert levels and the pictures that alone
// show them.
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace staff {

struct TrainingCourseRow {
  std::string TrainingID, Title, Type, CourseLocation, Status;
  // Only a status that reads as the number 0 is an active course.
  bool Active() const;
  static TrainingCourseRow From(const core::Row& row) { return {row[1], row[2], row[3], row[4], row[5]}; }
};

// A matrix entry's alert level, worked out by the home.
enum class TrainingAlert { Good = 1, Warning = 2, Urgent = 3 };

struct TrainingMatrixRow {
  std::string id, StaffID, TrainingID;
  long long Status = 0;  // 1 Good, 2 Warning, 3 Urgent; anything else unknown
  std::string StatusDate, LastCompleted, TrainingCourse, StaffName;
  // Warning and Urgent rows may record a completed course.
  bool NeedsTraining() const { return Status > 1; }
  static TrainingMatrixRow From(const core::Row& row);
};

struct MandatoryTrainingRow {
  std::string PKIndex, TrainingID, StaffArea, StaffAreaID, NumberMonths, CourseName, StaffAreaIndex;
  static MandatoryTrainingRow From(const core::Row& row) {
    return {row[1], row[2], row[3], row[4], row[5], row[6], row[7]};
  }
};

template <typename T>
std::vector<T> ReadRows(const core::Rows& rows) {
  std::vector<T> out;
  for (const core::Row& r : rows) out.push_back(T::From(r));
  return out;
}

// The alert picture of a matrix row: a green tick, an amber warning, a red
// cross; an unknown level shows no picture, so it is never taken for one.
std::string TrainingAlertPicture(long long status);

// The drop-down rows of the active courses, in reply order, after `first`
// when given.
core::ChoiceList ActiveCourseChoices(const std::vector<TrainingCourseRow>& courses, const core::ChoiceRow& first = {});

}  // namespace staff
