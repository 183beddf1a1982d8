#pragma once
// The weekly cost of care of a pre-admission assessment, apart from any
// drawing: each section of the assessment's review is priced by its level
// of need through the dependency matrix chosen, the home's non-care costs
// are added, and so is the premium of the person's room.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace preadmission {

// The review section that opens a review; priced like the others but never
// listed in the breakdown.
inline constexpr long long kOverviewSection = 19;

// The prospective resident as the cost of care reads them (the first row of
// GetAssessment_Client).
struct AssessmentClientRow {
  std::string clientName, dob;
  long long careReviewId = 0;  // 0 or below: no review yet
  std::string roomNumber, roomSuffix, roomSuffix2;
  static AssessmentClientRow From(const core::Row& row);
};

// One section of the assessment's review.
struct AssessmentReviewRow {
  std::string sectionId, name, levelOfNeed;
  static AssessmentReviewRow From(const core::Row& row);
};

struct NonCareCostRow {
  std::string name;
  double weeklyCost = 0;
  static NonCareCostRow From(const core::Row& row);
};

struct RoomPremiumRow {
  std::string roomNumber, suffix, suffix2, description;
  double weeklyPremium = 0;
  static RoomPremiumRow From(const core::Row& row);
};

// One price of a dependency matrix: what a level of need in a section costs
// a week.
struct DependencyMatrixRow {
  long long matrixId = 0;
  std::string matrixName, sectionId, levelOfNeed;
  double weeklyCost = 0;
  static DependencyMatrixRow From(const core::Row& row);
};

template <typename T>
std::vector<T> Typed(const core::Rows& rows) {
  std::vector<T> typed;
  for (const core::Row& row : rows) typed.push_back(T::From(row));
  return typed;
}

// A matrix the user may choose: one for each run of rows of one id, in
// reply order, named by the run's first row. A run starts wherever the id
// differs from the row before; a first row of id 0 starts none.
struct MatrixChoice {
  long long id = 0;
  std::string name;
  bool operator==(const MatrixChoice&) const = default;
};
std::vector<MatrixChoice> MatrixChoices(const std::vector<DependencyMatrixRow>& rows);

// Whether two values from the home name the same thing: two numbers compare
// as numbers ("012" and "12" agree), two texts that are not numbers compare
// as texts ("Annexe" is not "Garden"), and a number never equals a text.
bool SameValue(const std::string& a, const std::string& b);

struct CostOfCareInputs {
  AssessmentClientRow person;
  std::vector<AssessmentReviewRow> review;
  std::vector<NonCareCostRow> nonCare;
  std::vector<RoomPremiumRow> premiums;
  std::vector<DependencyMatrixRow> matrix;
};

struct CostOfCare {
  // One for each review row, in the review's order: the sum of the chosen
  // matrix's prices for the row's section and level (0 when none matches).
  std::vector<double> sectionCosts;
  double careTotal = 0;      // every section's cost, the overview's too
  double premium = 0;        // the matched room premium, 0 without one
  std::string premiumLabel;  // "Room Premium: " and its description
  double nonCareTotal = 0;   // the non-care costs and the premium
  double total = 0;
};

// The weekly cost with the matrix of that id.
CostOfCare WorkOutCostOfCare(const CostOfCareInputs& inputs, long long matrixId);

// An amount as the screen shows it: two decimals, commas between thousands.
std::string Pounds(double amount);

}  // namespace preadmission
