/*
 * Shows day, month and year columns and replaces the whole wheel when the choice calls for a day
 * column of another length. A repeating check reads the chosen rows, compares them with the month
 * and year last applied, and has Build make a new wheel with the same choice. The outer group
 * stays the same across rebuilds, so callers may keep it while the wheel inside changes.
 */
#include "core/toolkit/date_picker_wheel.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "core/toolkit/picker_panels.h"
#include "platform/clock/calendar_clock.h"
#include "platform/loop.h"

namespace core {
namespace {

constexpr double kCheckMs = 33;
constexpr int kYears = 100;
constexpr double kFontSize = 16;

std::tm Today() { return platform::LocalCalendar(); }

// The month's full name in the device's language.
std::string MonthName(int month) {
  std::tm tm{};
  tm.tm_mon = month - 1;
  tm.tm_mday = 1;
  tm.tm_year = 100;
  char buffer[64];
  size_t n = std::strftime(buffer, sizeof buffer, "%B", &tm);
  return std::string(buffer, n);
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range: month 0 counts as January and 13 as December.
  month = std::clamp(month, 1, 12);
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

void DatePickerWheel::Build(int day, int month, int year) {
  wheel_.View().Remove();
  // Rows count from 1, so a day's row is its number. A day past the month's end moves to the last
  // one: 31 with April gives row 30.
  WheelColumn days{.start = std::min(day, DaysInMonth(month, year)), .width = 30};
  for (int d = 1; d <= DaysInMonth(month, year); ++d) days.labels.push_back(std::to_string(d));
  WheelColumn months{.start = month, .width = 70};
  for (int m = 1; m <= 12; ++m) {
    months.labels.push_back(MonthName(m));
    // 70 units, or what the longest name needs to keep clear of its
    // neighbours ("September" does at this size).
    double w = platform::MeasureText({.text = months.labels.back(), .size = kFontSize}).x + 8;
    months.width = std::max(months.width, w);
  }
  // With 2024 as the current year, 2020 is row 2024 - 2020 + 1 = 5; Check turns it back with 2024
  // - 5 + 1.
  WheelColumn years{.start = thisYear_ - year + 1, .width = 40};
  for (int y = thisYear_; y > thisYear_ - kYears; --y) years.labels.push_back(std::to_string(y));
  wheel_ = NewWheel({.columns = {days, months, years}, .fontSize = kFontSize});
  view_.Insert(wheel_.View());
}

std::vector<platform::PickerValue> DatePickerWheel::getValues() const { return wheel_.Values(); }

void DatePickerWheel::Check() {
  auto values = wheel_.Values();
  if (values.size() < 3) return;
  int day = values[0].index, month = values[1].index;
  int year = thisYear_ - values[2].index + 1;
  // Rebuilt when nothing is shown yet, or when the month or the year changes the number of days.
  bool rebuild = !appliedMonth_ || !appliedYear_ ||
                 (month != *appliedMonth_ && DaysInMonth(month, year) != DaysInMonth(*appliedMonth_, year)) ||
                 (month == 2 && year != *appliedYear_ && IsLeapYear(year) != IsLeapYear(*appliedYear_));
  if (!rebuild) return;
  Build(day, month, year);
  // Set only on a rebuild: going from January to March leaves January here, which has as many
  // days, so the next comparison still holds.
  appliedMonth_ = month;
  appliedYear_ = year;
}

std::shared_ptr<DatePickerWheel> newDatePickerWheel(std::optional<int> year, std::optional<int> month,
                                                    std::optional<int> day) {
  std::tm today = Today();
  auto wheel = std::make_shared<DatePickerWheel>();
  // Build counts the year column from this and inserts into the group, so both are set before it
  // runs.
  wheel->thisYear_ = today.tm_year + 1900;
  wheel->view_ = platform::NewGroup();
  wheel->Build(day.value_or(today.tm_mday), std::clamp(month.value_or(today.tm_mon + 1), 1, 12),
               year.value_or(wheel->thisYear_));
  // The checks hold the wheel and end with its group.
  platform::After(
      wheel->view_.guard(), kCheckMs, [wheel] { wheel->Check(); }, 0);
  return wheel;
}

}  // namespace core
