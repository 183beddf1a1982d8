#pragma once
// What a resident likes and dislikes to eat and drink, as the care plan's
// food, drink and nutrition section reads and saves it: the nutrition row,
// the two ways meal choices are made, the meal choices recorded, and the
// body of the save.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace careplan {

// The first row of GetClientNutrition, by field position (field 6 is not
// read here; the menu's three fields are set elsewhere).
struct NutritionRow {
  std::string FoodLikes, FoodDislikes, HealthConcerns, FoodChoice, Reason, CurrentMenu, MenuStarted, MenuReason;
  static NutritionRow From(const core::Row& row);
};

// The approaches offered in the editor, as the resident noun words them;
// the text is what is kept.
std::vector<std::string> MealChoiceApproaches(const std::string& residentNoun);

// One recorded meal choice: the date, the meal type, the meal, who took it.
struct MealChoiceRow {
  std::string Date, MealType, MealName, RecordedBy;
  static MealChoiceRow From(const core::Row& row);
};
std::vector<MealChoiceRow> MealChoiceRows(const core::Rows& rows);

// The body of SaveClientNutrition, every value escaped.
std::string NutritionBody(const std::string& clientId, const NutritionRow& fields, const std::string& staffId);

}  // namespace careplan
