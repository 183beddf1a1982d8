#include "careplan/fdn_rules.h"

#include "core/link/builders.h"

namespace careplan {

NutritionRow NutritionRow::From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[7], r[8], r[9]}; }

std::vector<std::string> MealChoiceApproaches(const std::string& noun) {
  return {noun + " is able to choose meals without assistance.",
          noun + " requires staff to assist them in choosing meals."};
}

MealChoiceRow MealChoiceRow::From(const core::Row& r) { return {r[2], r[3], r[4], r[5]}; }

std::vector<MealChoiceRow> MealChoiceRows(const core::Rows& rows) {
  std::vector<MealChoiceRow> choices;
  for (const core::Row& row : rows) choices.push_back(MealChoiceRow::From(row));
  return choices;
}

// The approach is a sentence of the server's too, so it is escaped like the
// rest: an "&" in it would otherwise start a field of its own.
std::string NutritionBody(const std::string& clientId, const NutritionRow& f, const std::string& staffId) {
  core::NetworkParamsBuilder body(true);
  body.Append("ClientID", clientId)
      .Append("FoodLikes", f.FoodLikes)
      .Append("FoodDislikes", f.FoodDislikes)
      .Append("HealthConcerns", f.HealthConcerns)
      .Append("FoodChoice", f.FoodChoice)
      .Append("Reason", f.Reason)
      .Append("StaffID", staffId);
  return body.postString();
}

}  // namespace careplan
