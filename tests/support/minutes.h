#pragma once
// Checks of a time that the client writes as HH:MM ("... at 14:05").
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

#include "platform/clock/calendar_clock.h"

namespace driver {

// Holds when `check` holds for the clock's present minute or for the one
// before: the minute may turn between the step that wrote the time and the
// check that reads it.
inline ::testing::AssertionResult AtThisMinuteOrTheLast(const std::function<bool(const std::string& hhmm)>& check) {
  std::time_t now = platform::CalendarTime();
  std::string tried;
  for (std::time_t t : {now, now - 60}) {
    std::tm local = platform::LocalTimeOf(t);
    char hhmm[8];
    std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", local.tm_hour, local.tm_min);
    if (check(hhmm)) return ::testing::AssertionSuccess();
    tried += tried.empty() ? hhmm : std::string(" nor ") + hhmm;
  }
  return ::testing::AssertionFailure() << "it holds at neither " << tried;
}

}  // namespace driver
