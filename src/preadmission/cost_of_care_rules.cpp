/*
 * Turns the home's replies into typed rows and works out a week's cost from them, without drawing
 * or requests. Each From picks its fields by position, so these numbers must follow the layout of
 * the reply. WorkOutCostOfCare then joins the review to the matrix by section and level, and the
 * premiums to the person by room. It keeps no state, so the same inputs and matrix id give the
 * same result.
 */
#include "preadmission/cost_of_care_rules.h"

#include "core/toolkit/text_helpers.h"

namespace preadmission {

namespace {

// A price or a cost as the home sends it; anything that is no number counts
// nothing.
double Amount(const core::Row& row, size_t field) { return core::ReadNumber<double>(row[field]).value_or(0); }

}  // namespace

AssessmentClientRow AssessmentClientRow::From(const core::Row& row) {
  return {.clientName = row[1],
          .dob = row[2],
          .careReviewId = core::ReadNumber<long long>(row[3]).value_or(0),
          .roomNumber = row[4],
          .roomSuffix = row[5],
          .roomSuffix2 = row[6]};
}

AssessmentReviewRow AssessmentReviewRow::From(const core::Row& row) {
  return {.sectionId = row[2], .name = row[3], .levelOfNeed = row[4]};
}

NonCareCostRow NonCareCostRow::From(const core::Row& row) { return {.name = row[1], .weeklyCost = Amount(row, 2)}; }

RoomPremiumRow RoomPremiumRow::From(const core::Row& row) {
  return {.roomNumber = row[1],
          .suffix = row[2],
          .suffix2 = row[3],
          .description = row[4],
          .weeklyPremium = Amount(row, 5)};
}

// The positions skip fields that the pricing doesn't use. An id that is no number becomes 0.
DependencyMatrixRow DependencyMatrixRow::From(const core::Row& row) {
  return {.matrixId = core::ReadNumber<long long>(row[1]).value_or(0),
          .matrixName = row[2],
          .sectionId = row[5],
          .levelOfNeed = row[7],
          .weeklyCost = Amount(row, 17)};
}

std::vector<MatrixChoice> MatrixChoices(const std::vector<DependencyMatrixRow>& rows) {
  std::vector<MatrixChoice> choices;
  long long before = 0;
  for (const DependencyMatrixRow& row : rows) {
    if (row.matrixId != before) choices.push_back({row.matrixId, row.matrixName});
    before = row.matrixId;
  }
  return choices;
}

bool SameValue(const std::string& a, const std::string& b) {
  // Both sides are read as numbers first, so "3" and "3.0" agree though their texts differ.
  std::optional<double> x = core::ReadNumber<double>(a), y = core::ReadNumber<double>(b);
  if (x && y) return *x == *y;
  if (x || y) return false;
  return a == b;
}

CostOfCare WorkOutCostOfCare(const CostOfCareInputs& inputs, long long matrixId) {
  CostOfCare cost;
  for (const AssessmentReviewRow& section : inputs.review) {
    double price = 0;
    // Matching rows add up: two rows of 40 and 15 for the same section and level price it at 55.
    for (const DependencyMatrixRow& row : inputs.matrix)
      if (row.matrixId == matrixId && SameValue(row.sectionId, section.sectionId) &&
          SameValue(row.levelOfNeed, section.levelOfNeed))
        price += row.weeklyCost;
    // Pushed even when the price is 0, which keeps this list in step with the review's indexes.
    cost.sectionCosts.push_back(price);
    cost.careTotal += price;
  }
  for (const NonCareCostRow& row : inputs.nonCare) cost.nonCareTotal += row.weeklyCost;
  const AssessmentClientRow& person = inputs.person;
  for (const RoomPremiumRow& row : inputs.premiums) {
    // The room number compares by SameValue, but both suffixes must be equal as text. The first
    // match wins.
    if (!SameValue(row.roomNumber, person.roomNumber) || row.suffix != person.roomSuffix ||
        row.suffix2 != person.roomSuffix2)
      continue;
    cost.premium = row.weeklyPremium;
    cost.premiumLabel = "Room Premium: " + row.description;
    break;
  }
  // Must precede the total, which takes the premium in through this sum.
  cost.nonCareTotal += cost.premium;
  cost.total = cost.careTotal + cost.nonCareTotal;
  return cost;
}

std::string Pounds(double amount) { return core::format_num(amount, {.decimal = 2}); }

}  // namespace preadmission
