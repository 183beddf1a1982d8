#pragma once
// Food intake, as every screen and form that records or shows it reads and
// writes it: the rows of the home's replies, the meal lists, the one record
// of a meal (AddFoodIntake) with its checks and its fields, the scale of
// how much was eaten, and the days the screens offer. Nothing here draws.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "recording/wording.h"

namespace recording {

// The server's summary text of each meal of one day, and the day's total.
// The client shows them as they come and never reads them.
struct MealCells {
  std::string Breakfast, MidMorning, Lunch, MidAfternoon, Dinner, Supper, Other, Total;
  // In the order of the matrix columns (kMealHeadings).
  std::vector<std::string> InOrder() const;
};
// The matrix columns after the first.
extern const std::vector<std::string> kMealHeadings;

// One day of a resident's matrix (FoodIntakeMatrix).
struct FoodIntakeDateRow {
  std::string DateValue;  // dd/mm/yyyy
  MealCells meals;
};
// One monitored resident on one day (GetFoodIntakeMatrix2).
struct FoodIntakeResidentRow {
  std::string MCID, ClientName;
  MealCells meals;
};
// One recorded meal of a day (GetFoodIntakeDetail); PKIndex removes it.
struct FoodIntakeEntryRow {
  std::string MealType, MealDescription, MealResult, Score, EnteredBy, EnteredDate, PKIndex;
};

// Each reply is read alike: "&amp;" becomes "&", the text is unescaped and
// cut into rows at "|" (a trailing "|" adds no row) and fields at "¬". A
// row cut short reads its missing fields as empty.
std::vector<FoodIntakeDateRow> FoodIntakeDateRows(std::string_view reply);
std::vector<FoodIntakeResidentRow> FoodIntakeResidentRows(std::string_view reply);
std::vector<FoodIntakeEntryRow> FoodIntakeEntryRows(std::string_view reply);
// MealTypeList and MealResultList: (id, text) rows; further fields are
// dropped.
core::ChoiceList MealChoices(std::string_view reply);

// What one AddFoodIntake records: who, for which monitoring (MCID), what was
// offered, the meal type and result ids as the lists gave them ("" when none
// is chosen) and the day, dd/mm/yyyy.
struct FoodIntakeEntry {
  std::string staff, mcid, food, mealTypeId, mealResultId, runDate;
};

inline constexpr const char* kAddFoodIntake = "AddFoodIntake";
inline constexpr const char* kFoodIntakeSaved = "SUCCESS";

// The first thing missing, in the order a carer is told of it: the
// resident, the meal type, the result, a description of 5 letters or more, and a day to record
// it on.
std::optional<Alert> CheckFoodIntake(const FoodIntakeEntry& entry);

// Who sends the record. The entry overlay sends the staff index and the MCID
// as the numbers they are; the multi-record food form sends the staff GUID
// as StaffIndex and every value escaped ("-1" as "%2d1").
enum class FoodIntakeSender { EntryOverlay, MultiRecordForm };
// StaffIndex, MCID, Food, MealTypeID, MealResultID, RunDate and EditRecord
// (always "-1": a new record), joined by "&".
std::string AddFoodIntakeFields(const FoodIntakeEntry& entry, FoodIntakeSender sender);

// How much was eaten, on a scale from 0 (none) to 100 (all) that rests on
// six positions 20 apart. Position p stands for meal result row p + 1.
inline constexpr int kResultPositions = 6;
inline constexpr double kResultStep = 20;
// The nearest position, halves upward, within 0 to 5.
int ResultPosition(double sliderValue);
double SliderValue(int position);
// The plate that shows a position: "Images/foodIntake_<p>.png".
std::string PlatePicture(int position);

// A day written dd/mm/yyyy, read by position; none for anything that is
// not a calendar date.
std::optional<std::chrono::year_month_day> ReadDay(std::string_view ukDate);
// "Thursday, 05 March 2026"; the text as it came when it is not a date.
std::string LongDay(const std::string& ukDate);
// The six days before `today` and today, oldest first: the value
// dd/mm/yyyy, the text "05 March 2026".
struct DayChoice {
  std::string value, text;
};
std::vector<DayChoice> LastSevenDays(std::chrono::year_month_day today);
// Today on the device.
std::chrono::year_month_day DeviceToday();

}  // namespace recording
