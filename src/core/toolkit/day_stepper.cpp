/*
 * Does date arithmetic through a running day number and lets a user step through days without
 * loading each one passed. A move changes the shown date and reports it at once, then starts a
 * timer; the date is loaded when the pause ends without another move. A move or a reload clears
 * the loaded mark, and only MarkLoaded sets it, so whoever does the loading has to call that.
 */
#include "core/toolkit/day_stepper.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/clock/calendar_clock.h"

namespace core {
namespace {

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int MonthDays(int m, int y) {
  constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : days[m - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date, and back
// (H. Hinnant's civil calendar algorithms).
long long DayNumber(const CivilDate& d) {
  // The year is taken to start in March, which puts the leap day last; January and February belong
  // to the year before.
  int y = d.year - (d.month <= 2 ? 1 : 0);
  // Rounds down for negative years as well: -1 gives (-1 - 399) / 400 = -1, so the year within the
  // 400-year era stays 0 to 399.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned mp = static_cast<unsigned>(d.month + (d.month > 2 ? -3 : 9));
  unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(d.day) - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1 January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
  // 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate FromDayNumber(long long z) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365: doe 135080 gives (135080 - 92 + 3 - 0) / 365 =
  // 369.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

}  // namespace

CivilDate CivilDate::Today() {
  std::tm t = platform::LocalCalendar();
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

std::optional<CivilDate> CivilDate::FromText(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  auto number = [&](size_t at, size_t len, int& out) {
    auto piece = text.substr(at, len);
    // The whole piece has to be a number: "1/" stops early and is refused.
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc() && end == piece.data() + piece.size();
  };
  CivilDate d;
  if (!number(0, 2, d.day) || !number(3, 2, d.month) || !number(6, 4, d.year)) return std::nullopt;
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > MonthDays(d.month, d.year)) return std::nullopt;
  return d;
}

CivilDate CivilDate::AddDays(int days) const { return FromDayNumber(DayNumber(*this) + days); }

int CivilDate::DaysSince(const CivilDate& other) const { return static_cast<int>(DayNumber(*this) - DayNumber(other)); }

std::string CivilDate::Text() const { return TwoDigits(day) + "/" + TwoDigits(month) + "/" + std::to_string(year); }

// The weekday index starts at Sunday. Adding 11 keeps it from going negative before 1970: day -1
// gives (-1 + 11) % 7 = 3, Wednesday.
std::string CivilDate::Format(std::string_view pattern) const {
  std::string out;
  // 1 January 1970 was a Thursday.
  int weekday = static_cast<int>(((DayNumber(*this) % 7) + 11) % 7);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    switch (pattern[++i]) {
      case 'A':
        out += kWeekdays[weekday];
        break;
      case 'a':
        out += std::string(kWeekdays[weekday]).substr(0, 3);
        break;
      case 'B':
        out += kMonths[month - 1];
        break;
      case 'b':
        out += std::string(kMonths[month - 1]).substr(0, 3);
        break;
      case 'd':
        out += TwoDigits(day);
        break;
      case 'm':
        out += TwoDigits(month);
        break;
      case 'Y':
        out += std::to_string(year);
        break;
      case 'y':
        out += TwoDigits(year);
        break;
      case '%':
        out += '%';
        break;
      // An unknown letter is kept together with its percent sign.
      default:
        out += '%';
        out += pattern[i];
    }
  }
  return out;
}

long long CivilDate::NoonTime() const { return platform::LocalInstantMs(year, month, day, 12, 0) / 1000; }

DayStepper::DayStepper(platform::Guard owner, double pauseMs, std::function<void(const CivilDate&)> load,
                       std::function<void(const CivilDate&)> shown)
    : owner_(std::move(owner)),
      pauseMs_(pauseMs),
      load_(std::move(load)),
      onShown_(std::move(shown)),
      shown_(CivilDate::Today()) {}

void DayStepper::Start(int daysFromToday) { Move(CivilDate::Today().AddDays(daysFromToday)); }

void DayStepper::Step(int days) { Move(shown_.AddDays(days)); }

void DayStepper::Move(const CivilDate& to) {
  // Ends the wait of the move before, so three quick steps report three dates but load only the
  // last.
  platform::Cancel(timer_);
  shown_ = to;
  loaded_ = false;
  if (onShown_) onShown_(shown_);
  timer_ = platform::After(owner_, pauseMs_, [this] {
    // Cleared before the load, since a load that moves again stores a new timer here, which a
    // later clearing would lose.
    timer_ = {};
    if (load_) load_(shown_);
  });
}

void DayStepper::Reload() {
  // The load below runs at once, so one still waiting for the same date would only repeat it.
  platform::Cancel(timer_);
  loaded_ = false;
  if (load_) load_(shown_);
}

void DayStepper::MarkLoaded() { loaded_ = true; }

// Stops a waiting load; the shown date and the loaded mark stay as they are.
void DayStepper::Cancel() { platform::Cancel(timer_); }

bool DayStepper::Pending() const { return platform::IsPending(timer_); }

}  // namespace core
