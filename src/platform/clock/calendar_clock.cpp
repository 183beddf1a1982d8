#include "platform/clock/calendar_clock.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

struct Pin {
  bool pinned = false;
  int64_t epochMs = 0;
  double elapsedAtPin = 0;
  double (*elapsedMs)() = nullptr;
};

// Read from the demo home's threads as well as from the loop.
std::mutex& PinLock() {
  static std::mutex lock;
  return lock;
}
Pin& ThePin() {
  static Pin pin;
  return pin;
}

int64_t SystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// SQLite counts time in Julian day milliseconds; this is 1970-01-01 00:00 UTC.
constexpr sqlite3_int64 kUnixEpochJulianMs = 210866760000000LL;

int CalendarNowInt64(sqlite3_vfs*, sqlite3_int64* now) {
  *now = kUnixEpochJulianMs + CalendarMs();
  return SQLITE_OK;
}

int CalendarNow(sqlite3_vfs*, double* now) {
  *now = static_cast<double>(kUnixEpochJulianMs + CalendarMs()) / 86400000.0;
  return SQLITE_OK;
}

}  // namespace

int64_t CalendarMs() {
  std::lock_guard hold(PinLock());
  const Pin& pin = ThePin();
  if (!pin.pinned) return SystemMs();
  // Rounded, since the elapsed clock runs in fractions of a millisecond.
  double moved = pin.elapsedMs ? pin.elapsedMs() - pin.elapsedAtPin : 0;
  return pin.epochMs + (moved > 0 ? std::llround(moved) : 0);
}

std::time_t CalendarTime() {
  int64_t ms = CalendarMs();
  return static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
}

std::tm LocalTimeOf(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  return tm;
}

std::tm LocalCalendar() { return LocalTimeOf(CalendarTime()); }

void PinCalendar(int64_t epochMs, double (*elapsedMs)()) {
  std::lock_guard hold(PinLock());
  ThePin() =
      Pin{.pinned = true, .epochMs = epochMs, .elapsedAtPin = elapsedMs ? elapsedMs() : 0, .elapsedMs = elapsedMs};
}

void FollowSystemCalendar() {
  std::lock_guard hold(PinLock());
  ThePin() = Pin{};
}

bool CalendarPinned() {
  std::lock_guard hold(PinLock());
  return ThePin().pinned;
}

int64_t LocalInstantMs(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // whatever the zone's rule is on that day
  return static_cast<int64_t>(std::mktime(&tm)) * 1000;
}

void UseCalendarForSqlite() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_initialize();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    if (!system) return;
    // The system's file layer as it is, but for where it reads the time.
    static sqlite3_vfs calendar = *system;
    calendar.zName = "tendwick-calendar";
    calendar.pNext = nullptr;
    calendar.xCurrentTime = CalendarNow;
    if (calendar.iVersion >= 2) calendar.xCurrentTimeInt64 = CalendarNowInt64;
    sqlite3_vfs_register(&calendar, 1);
  });
}

}  // namespace platform
