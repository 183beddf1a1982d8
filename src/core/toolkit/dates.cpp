/*
 * Writes the local date and time as text, checks and reorders dates, and measures the time between
 * two of them. Both kinds of difference pass through one month-first parser: minutes then go
 * through the system's local time, while days are counted on the calendar alone. Text that cannot
 * be read raises no error but gives a plain result such as 0, false or an empty string.
 */
#include "core/toolkit/dates.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>

#include "platform/clock/calendar_clock.h"

namespace core {
namespace {

std::tm LocalNow() { return platform::LocalCalendar(); }

// A run past the end fails instead of being read, and signs or spaces are not digits.
bool Digits(std::string_view text, size_t from, size_t count) {
  if (from + count > text.size()) return false;
  for (size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Callers test the same range with Digits first; at most four digits are read at a time, so the
// sum cannot overflow.
int Number(std::string_view text, size_t from, size_t count) {
  int n = 0;
  for (size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

// A "-1" or empty date stands for none.
bool Missing(const platform::Value& value) { return value.IsEmpty() || value.Text() == "-1" || value.Text().empty(); }

// mm/dd/yyyy followed by nothing or by " HH:MM:SS", as a calendar day and
// seconds into it; none when the text is not of that form or no real date.
struct Moment {
  std::chrono::sys_days day;
  int seconds = 0;
};
std::optional<Moment> ParseMonthFirst(std::string_view text) {
  // The length test stands before the first single-character access, so a short text is refused
  // without reading past its end.
  if (!Digits(text, 0, 2) || text.size() < 10 || text[2] != '/' || !Digits(text, 3, 2) || text[5] != '/' ||
      !Digits(text, 6, 4))
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year(Number(text, 6, 4)),
                                  std::chrono::month(static_cast<unsigned>(Number(text, 0, 2))),
                                  std::chrono::day(static_cast<unsigned>(Number(text, 3, 2)))};
  // Must come before the conversion to a day count, which would carry 02/30/2024 over to 1 March.
  if (!ymd.ok()) return std::nullopt;
  Moment m{std::chrono::sys_days(ymd)};
  if (text.size() == 10) return m;
  if (text.size() != 19 || text[10] != ' ' || !Digits(text, 11, 2) || text[13] != ':' || !Digits(text, 14, 2) ||
      text[16] != ':' || !Digits(text, 17, 2))
    return std::nullopt;
  int h = Number(text, 11, 2), min = Number(text, 14, 2), s = Number(text, 17, 2);
  if (h > 23 || min > 59 || s > 59) return std::nullopt;
  m.seconds = h * 3600 + min * 60 + s;
  return m;
}

// The local wall-clock moment as seconds of the system clock, so that a
// change to or from summer time between two stamps counts as it passed.
std::optional<std::time_t> LocalSeconds(const Moment& m) {
  std::chrono::year_month_day ymd(m.day);
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  tm.tm_hour = m.seconds / 3600;
  tm.tm_min = m.seconds / 60 % 60;
  tm.tm_sec = m.seconds % 60;
  // Minus one has mktime decide whether summer time applies at that moment; a fixed 0 or 1 could
  // shift the result by an hour.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return t;
}

}  // namespace

std::string SuspensionStamp() {
  std::tm tm = LocalNow();
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

// From 01/15/2024 12:00:00 to 01/15/2024 12:01:30 gives 90 / 60 = 1.5. A result of 0 can also mean
// that a stamp was missing or unreadable.
double DateDiffMins(const platform::Value& from, const platform::Value& to) {
  if (Missing(from) || Missing(to)) return 0;
  auto a = ParseMonthFirst(from.Text()), b = ParseMonthFirst(to.Text());
  if (!a || !b) return 0;
  auto ta = LocalSeconds(*a), tb = LocalSeconds(*b);
  if (!ta || !tb) return 0;
  return std::difftime(*tb, *ta) / 60.0;
}

double DateDiffMins(const std::string& stamp) { return DateDiffMins(platform::Value(stamp), SuspensionStamp()); }

std::string TodayText() {
  std::tm tm = LocalNow();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buffer;
}

std::string NowTimeText() {
  std::tm tm = LocalNow();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

// 25/12/2024 becomes 12/25/2024. Only the length is tested: the separators are replaced unseen,
// and whether the parts are digits is left to the parser that reads the result.
std::string cUSDate(std::string_view uk) {
  if (uk.size() != 10) return "";
  return std::string(uk.substr(3, 2)) + "/" + std::string(uk.substr(0, 2)) + "/" + std::string(uk.substr(6, 4));
}

bool is_valid_date(std::string_view text) {
  // Exactly two digits of day, two of month and four of year: shorter runs
  // padded out to ten characters ("1/1/200000") are not dates.
  if (text.size() != 10 || !Digits(text, 0, 2) || text[2] != '/' || !Digits(text, 3, 2) || text[5] != '/' ||
      !Digits(text, 6, 4))
    return false;
  int day = Number(text, 0, 2), month = Number(text, 3, 2), year = Number(text, 6, 4);
  // The month is tested before it indexes the table below.
  if (month < 1 || month > 12 || day < 1) return false;
  bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int most = month == 2 && leap ? 29 : kDays[month - 1];
  return day <= most;
}

bool IsTime(std::string_view text) {
  if (text.size() != 5 || text[2] != ':' || !Digits(text, 0, 2) || !Digits(text, 3, 2)) return false;
  return Number(text, 0, 2) <= 23 && Number(text, 3, 2) <= 59;
}

// Counts calendar days, so a 23-hour day at a clock change is still one: 28/02/2024 to 01/03/2024
// gives 2.
double DateDiffDays(const platform::Value& from, const platform::Value& to) {
  if (Missing(from) || Missing(to)) return 0;
  auto a = ParseMonthFirst(cUSDate(from.Text())), b = ParseMonthFirst(cUSDate(to.Text()));
  if (!a || !b) return 0;
  return static_cast<double>((b->day - a->day).count());
}

std::string GenerateURLTimeStamp() {
  std::mt19937 random(static_cast<unsigned>(platform::CalendarTime()));
  std::uniform_int_distribution<int> pair(10, 99);
  // Pairs from 10 to 99 have two digits each, so six of them give exactly twelve.
  auto randomDigits = [&] {
    std::string out;
    for (int i = 0; i < 6; ++i) out += std::to_string(pair(random));
    return out;
  };
  std::tm tm = LocalNow();
  char middle[64];
  // 09:05 on 7 March 2024 gives 0503092407.
  std::snprintf(middle, sizeof middle, "%02d%02d%02d%02d%02d", tm.tm_min, tm.tm_mon + 1, tm.tm_hour, tm.tm_year % 100,
                tm.tm_mday);
  // Drawn in a statement of its own, so the leading digits are the generator's first and the
  // closing ones its next.
  std::string first = randomDigits();
  return first + middle + randomDigits();
}

}  // namespace core
