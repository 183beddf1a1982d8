#pragma once
// A month calendar shown beside a date field: six weeks from Sunday, steps
// by month and by year, and the tapped day handed back as the calendar
// removes itself.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace core {

struct CalendarChoice {
  std::string name;
  int day = 0, month = 0, year = 0;
};

struct CalendarOptions {
  double x = 0, y = 0;  // the calendar's centre
  // Handed back with the choice, so that one listener serves several fields.
  std::string name = "Calendar";
  // Day/month/year digits ("10/07/1950") to open on and mark; today when
  // absent (or when it holds no such date).
  std::optional<std::string> date;
  // Once, after the calendar has removed itself.
  std::function<void(const CalendarChoice&)> selectListener;
};

// The calendar's group. It removes itself when a day is chosen; a screen
// that closes it otherwise removes the group.
platform::DisplayObject NewCalendar(const CalendarOptions& options = {});

// The weekday of a date, 0 Sunday to 6 Saturday (Gregorian calendar).
int WeekdayOf(int day, int month, int year);

}  // namespace core
