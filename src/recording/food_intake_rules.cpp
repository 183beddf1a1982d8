/*
 * Turns the server's replies into typed rows, checks and encodes a meal record for sending, and
 * converts between slider values, positions and dates. Reply fields are taken by position, so the
 * field numbers here must match the order the server sends. A record is meant to pass
 * CheckFoodIntake before AddFoodIntakeFields, which encodes what it is given without checking it.
 * Dates all go through ReadDay, which gives nothing for text it can't read, and its callers each
 * settle what happens then. Nothing here keeps state between calls.
 */
#include "recording/food_intake_rules.h"

#include <cmath>
#include <cstdio>

#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"
#include "platform/clock/calendar_clock.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

// Takes eight fields in a row from first on: with first = 2, Breakfast is field 2 and Total field
// 9. The order is that of InOrder and kMealHeadings, and all three must change together.
MealCells CellsFrom(const core::Row& row, size_t first) {
  return {.Breakfast = row[first],
          .MidMorning = row[first + 1],
          .Lunch = row[first + 2],
          .MidAfternoon = row[first + 3],
          .Dinner = row[first + 4],
          .Supper = row[first + 5],
          .Other = row[first + 6],
          .Total = row[first + 7]};
}

// A choice is made when the lists gave it an id; the registry's "none" is
// below 0.
bool Chosen(const std::string& id) {
  if (id.empty()) return false;
  // An id that is not a number counts as chosen, and so does "0"; "" and "-1" do not.
  std::optional<double> n = platform::ParseNumber(id);
  return !n || *n >= 0;
}

// Letters as a reader counts them: UTF-8 continuation bytes do not count.
size_t Letters(const std::string& text) {
  // "café" is five bytes but counts as 4, since the second byte of "é" is a continuation byte.
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string TwoDigits(unsigned n) {
  // The remainder keeps the number to two digits, so it fits the buffer: 5 gives "05".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02u", n % 100);
  return buffer;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because c_encoding() numbers it 0.
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The day must have a month from 1 to 12, as the table is read without a check.
std::string MonthName(const std::chrono::year_month_day& day) {
  return kMonths[static_cast<unsigned>(day.month()) - 1];
}

std::string Year(const std::chrono::year_month_day& day) { return std::to_string(static_cast<int>(day.year())); }

}  // namespace

const std::vector<std::string> kMealHeadings = {"Breakfast", "Mid/Morn", "Lunch", "Mid/After",
                                                "Dinner",    "Supper",   "Other", "Total"};

std::vector<std::string> MealCells::InOrder() const {
  return {Breakfast, MidMorning, Lunch, MidAfternoon, Dinner, Supper, Other, Total};
}

std::vector<FoodIntakeDateRow> FoodIntakeDateRows(std::string_view reply) {
  std::vector<FoodIntakeDateRow> rows;
  for (const core::Row& row : PipeRows(reply)) rows.push_back({.DateValue = row[1], .meals = CellsFrom(row, 2)});
  return rows;
}

// Two fields, MCID and name, come before the meals, so the cells start at 3 here and not at 2 as
// in the day rows.
std::vector<FoodIntakeResidentRow> FoodIntakeResidentRows(std::string_view reply) {
  std::vector<FoodIntakeResidentRow> rows;
  for (const core::Row& row : PipeRows(reply))
    rows.push_back({.MCID = row[1], .ClientName = row[2], .meals = CellsFrom(row, 3)});
  return rows;
}

std::vector<FoodIntakeEntryRow> FoodIntakeEntryRows(std::string_view reply) {
  std::vector<FoodIntakeEntryRow> rows;
  for (const core::Row& row : PipeRows(reply))
    rows.push_back({.MealType = row[1],
                    .MealDescription = row[2],
                    .MealResult = row[3],
                    .Score = row[4],
                    .EnteredBy = row[5],
                    .EnteredDate = row[6],
                    .PKIndex = row[7]});
  return rows;
}

core::ChoiceList MealChoices(std::string_view reply) {
  core::ChoiceList list;
  for (const core::Row& row : PipeRows(reply)) list.push_back({platform::Value(row[1]), platform::Value(row[2])});
  return list;
}

// Stops at the first failure, so the order of the checks decides which alert is shown when several
// things are missing.
std::optional<Alert> CheckFoodIntake(const FoodIntakeEntry& entry) {
  if (!IsPositiveId(entry.mcid))
    return Alert{"No <ResidentNoun> Selected", "You must select the <ResidentNounL> this meal is for."};
  if (!Chosen(entry.mealTypeId)) return Alert{"No Meal Type Selected", "You must select a meal type."};
  if (!Chosen(entry.mealResultId)) return Alert{"No Meal Result Selected", "You must select a meal result."};
  if (Letters(entry.food) < 5) return Alert{"No Food Detail Entered", "You must enter detail about the food offered."};
  if (!ReadDay(entry.runDate))
    return Alert{"No Date Available", "There is no date to record this against.  Please try again later."};
  return std::nullopt;
}

std::string AddFoodIntakeFields(const FoodIntakeEntry& e, FoodIntakeSender sender) {
  if (sender == FoodIntakeSender::MultiRecordForm)
    return Fields({Field("StaffIndex", e.staff), Field("MCID", e.mcid), Field("Food", e.food),
                   Field("MealTypeID", e.mealTypeId), Field("MealResultID", e.mealResultId),
                   Field("RunDate", e.runDate), Field("EditRecord", "-1")});
  // EditRecord is written out as plain text here because Field would escape its minus sign.
  return Fields({Number("StaffIndex", e.staff), Number("MCID", e.mcid), Field("Food", e.food),
                 Field("MealTypeID", e.mealTypeId), Field("MealResultID", e.mealResultId), Field("RunDate", e.runDate),
                 "EditRecord=-1"});
}

int ResultPosition(double sliderValue) {
  // NaN and infinities must go before the cast, since turning them into an int is undefined; the
  // limits below do the same for huge values.
  if (!std::isfinite(sliderValue)) return 0;
  // Adding a half before floor rounds halves upward: 50 / 20 + 0.5 is 3, while 49 gives 2.95 and
  // so 2.
  double p = std::floor(sliderValue / kResultStep + 0.5);
  if (p < 0) return 0;
  if (p > kResultPositions - 1) return kResultPositions - 1;
  return static_cast<int>(p);
}

// The way back from ResultPosition: position 3 gives 60. The position is not limited here, so
// callers pass 0 to 5.
double SliderValue(int position) { return position * kResultStep; }

std::string PlatePicture(int position) { return "Images/foodIntake_" + std::to_string(position) + ".png"; }

std::optional<std::chrono::year_month_day> ReadDay(std::string_view ukDate) {
  // Checked before the text is cut, because substr throws when its start lies past the end.
  if (!core::is_valid_date(ukDate)) return std::nullopt;
  auto year = core::ReadNumber<int>(ukDate.substr(6, 4));
  auto month = core::ReadNumber<unsigned>(ukDate.substr(3, 2)), date = core::ReadNumber<unsigned>(ukDate.substr(0, 2));
  if (!year || !month || !date) return std::nullopt;
  std::chrono::year_month_day day{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*date)};
  // Numbers that read well can still name no day, such as 30/02, and ok() refuses those.
  if (!day.ok()) return std::nullopt;
  return day;
}

std::string LongDay(const std::string& ukDate) {
  std::optional<std::chrono::year_month_day> day = ReadDay(ukDate);
  if (!day) return ukDate;
  std::chrono::weekday weekday{std::chrono::sys_days(*day)};
  return std::string(kWeekdays[weekday.c_encoding()]) + ", " + TwoDigits(static_cast<unsigned>(day->day())) + " " +
         MonthName(*day) + " " + Year(*day);
}

std::vector<DayChoice> LastSevenDays(std::chrono::year_month_day today) {
  std::vector<DayChoice> days;
  for (int back = 6; back >= 0; --back) {
    // Subtracting in whole days carries over month and year ends: from 2 March 2026 the first
    // choice is 24 February.
    std::chrono::year_month_day d{std::chrono::sys_days(today) - std::chrono::days(back)};
    std::string dd = TwoDigits(static_cast<unsigned>(d.day()));
    days.push_back({.value = dd + "/" + TwoDigits(static_cast<unsigned>(d.month())) + "/" + Year(d),
                    .text = dd + " " + MonthName(d) + " " + Year(d)});
  }
  return days;
}

std::chrono::year_month_day DeviceToday() {
  // The toolkit's date is used when it reads as dd/mm/yyyy, otherwise the device calendar. There
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 mean March 2026.
  if (auto day = ReadDay(core::TodayText())) return *day;
  std::tm tm = platform::LocalCalendar();
  return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

}  // namespace recording
