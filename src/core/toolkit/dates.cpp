#include "core/toolkit/dates.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace core {
namespace {
std::tm LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}
}  // namespace

std::string SuspensionStamp() {
  std::tm tm = LocalNow();
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

double DateDiffMins(const std::string& stamp) {
  std::tm tm{};
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(stamp.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second) != 6) return 0;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_year = year - 1900;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  std::time_t then = std::mktime(&tm);
  if (then == static_cast<std::time_t>(-1)) return 0;
  return std::difftime(std::time(nullptr), then) / 60.0;
}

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

}  // namespace core
