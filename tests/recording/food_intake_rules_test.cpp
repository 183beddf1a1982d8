// The rules of food intake that every screen and form shares: the record's
// checks and fields for both senders, the eaten scale, the days, and the
// reading of rows.
#include "recording/food_intake_rules.h"

#include <gtest/gtest.h>

namespace recording {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// Checks the food intake rules on fixed values, with no screen and no demo home. This entry passes
// every check, and the tests for sending and checking copy it and change a field at a time, so a
// different outcome can be put down to that field. Its food holds the characters that would break
// a form body unescaped: an ampersand, an equals sign, a plus, a line break and a letter of two
// bytes in UTF-8. The remaining tests cover the eaten scale, the dates and the reading of reply
// rows.
const FoodIntakeEntry kLunch = {.staff = "101",
                                .mcid = "8007",
                                .food = "Fish & chips = 1 + peas\r\nZoë",
                                .mealTypeId = "3",
                                .mealResultId = "14",
                                .runDate = "05/03/2026"};

// The two senders differ in the minus sign: the overlay sends EditRecord=-1 as it is, the form
// writes it as %2d, as it does the hyphen in its staff value. Hex digits are in lower case, and ë
// becomes its two UTF-8 bytes, %c3%ab.
TEST(FoodIntakeRules, EachSenderWritesTheRecordInItsOwnWay) {
  EXPECT_EQ(AddFoodIntakeFields(kLunch, FoodIntakeSender::EntryOverlay),
            "StaffIndex=101&MCID=8007&Food=Fish%20%26%20chips%20%3d%201%20%2b%20peas%0d%0aZo%c3%ab&MealTypeID=3"
            "&MealResultID=14&RunDate=05%2f03%2f2026&EditRecord=-1");
  FoodIntakeEntry form = kLunch;
  form.staff = "a3d5e7f1-2b4c";
  EXPECT_EQ(AddFoodIntakeFields(form, FoodIntakeSender::MultiRecordForm),
            "StaffIndex=a3d5e7f1%2d2b4c&MCID=8007&Food=Fish%20%26%20chips%20%3d%201%20%2b%20peas%0d%0aZo%c3%ab"
            "&MealTypeID=3&MealResultID=14&RunDate=05%2f03%2f2026&EditRecord=%2d1");
  // A number field that is no number cannot add fields of its own.
  FoodIntakeEntry odd = kLunch;
  odd.mcid = "8007&MCID=8012";
  // The ampersand and equals sign inside the value are escaped, so it stays one odd MCID, and the
  // bare ampersand at the end starts the next field.
  EXPECT_NE(AddFoodIntakeFields(odd, FoodIntakeSender::EntryOverlay).find("MCID=8007%26MCID%3d8012&"),
            std::string::npos);
}

TEST(FoodIntakeRules, TheFirstThingMissingIsSaid) {
  struct Case {
    FoodIntakeEntry entry;
    const char* title;  // "" when the entry may be saved
  };
  auto with = [](auto change) {
    FoodIntakeEntry e = kLunch;
    change(e);
    return e;
  };
  // Each refused entry has one thing wrong, so the cases fix which title belongs to which fault,
  // not which fault wins when there are several. A meal type of -1 counts as none chosen, and a
  // date must exist in the calendar as well as be filled in.
  const Case cases[] = {
      {kLunch, ""},
      {with([](auto& e) { e.mcid = ""; }), "No <ResidentNoun> Selected"},
      {with([](auto& e) { e.mealTypeId = ""; }), "No Meal Type Selected"},
      {with([](auto& e) { e.mealTypeId = "-1"; }), "No Meal Type Selected"},
      {with([](auto& e) { e.mealResultId = ""; }), "No Meal Result Selected"},
      {with([](auto& e) { e.food = "Zoë!"; }), "No Food Detail Entered"},  // four letters in five bytes
      {with([](auto& e) { e.food = "Soups"; }), ""},
      {with([](auto& e) { e.runDate = ""; }), "No Date Available"},
      {with([](auto& e) { e.runDate = "31/02/2026"; }), "No Date Available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.food + " / " + c.entry.runDate);
    std::optional<Alert> alert = CheckFoodIntake(c.entry);
    EXPECT_EQ(alert ? alert->title : "", c.title);
  }
}

TEST(FoodIntakeRules, TheEatenScaleRestsOnSixPositions) {
  // The value is divided by 20, rounded to the nearest whole number with halves going up, and held
  // within 0 to 5. So 50 gives 2.5 and then 3, 9 gives 0.45 and then 0, 89.9 gives 4.495 and then
  // 4, and 140 gives 7, cut to 5.
  const std::pair<double, int> cases[] = {{50, 3}, {10, 1}, {9, 0}, {0, 0}, {100, 5}, {89.9, 4}, {-20, 0}, {140, 5}};
  for (auto [value, position] : cases) EXPECT_EQ(ResultPosition(value), position) << value;
  // The way back is position times 20: 3 * 20 = 60.
  EXPECT_EQ(SliderValue(3), 60);
  EXPECT_EQ(PlatePicture(2), "Images/foodIntake_2.png");
}

TEST(FoodIntakeRules, DaysAreWrittenOutAndCountedBackOverMonthAndYearEnds) {
  EXPECT_EQ(LongDay("05/03/2026"), "Thursday, 05 March 2026");
  EXPECT_EQ(LongDay("29/02/2024"), "Thursday, 29 February 2024");
  EXPECT_EQ(LongDay("29/02/2026"), "29/02/2026");  // no such day: as it came
  EXPECT_EQ(LongDay(""), "");

  // The list runs from the oldest day to the given one, which is included: six days before 3
  // January is 28 December, and index 4 is the first day of the new year.
  std::vector<DayChoice> days = LastSevenDays(year_month_day{year(2026), month(1), day(3)});
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days.front().value, "28/12/2025");
  EXPECT_EQ(days.front().text, "28 December 2025");
  EXPECT_EQ(days[4].value, "01/01/2026");
  EXPECT_EQ(days.back().value, "03/01/2026");
  // Index 5 is the day before the given one, which in a leap year is 29 February.
  EXPECT_EQ(LastSevenDays(year_month_day{year(2024), month(3), day(1)})[5].text, "29 February 2024");
}

TEST(FoodIntakeRules, RepliesAreDecodedAndRowsCutShortReadAsEmpty) {
  // Both percent escapes and HTML entities are decoded. The bar at the end adds no third row, and
  // the supper row stops after two of its seven fields, so its PKIndex reads as empty.
  std::vector<FoodIntakeEntryRow> entries =
      FoodIntakeEntryRows("Lunch¬Fish%20%26%20chips¬Half¬2¬Amy¬05/03/2026 12:40¬91|Supper¬Toast &amp; jam|");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].MealDescription, "Fish & chips");
  EXPECT_EQ(entries[0].PKIndex, "91");
  EXPECT_EQ(entries[1].MealDescription, "Toast & jam");
  EXPECT_EQ(entries[1].PKIndex, "");

  std::vector<FoodIntakeResidentRow> residents = FoodIntakeResidentRows("8007¬Edith Carr¬3/4¬¬All¬¬¬¬¬7");
  ASSERT_EQ(residents.size(), 1u);
  // Empty fields between the separators keep their places. If they were dropped, the 7 would move
  // out of the eighth place.
  EXPECT_EQ(residents[0].meals.InOrder(), (std::vector<std::string>{"3/4", "", "All", "", "", "", "", "7"}));
  EXPECT_TRUE(FoodIntakeDateRows("").empty());
  EXPECT_EQ(MealChoices("3¬Lunch¬extra|4¬Mid Afternoon").size(), 2u);
}

}  // namespace
}  // namespace recording
