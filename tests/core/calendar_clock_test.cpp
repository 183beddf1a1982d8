#include "platform/clock/calendar_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "core/toolkit/dates.h"
#include "demo/home.h"
#include "platform/loop.h"
#include "tests/support/suite.h"

namespace core {
namespace {

class CalendarClock : public driver::DemoHomeTest {
 protected:
  demo::Home& home() { return *drive_->Home(); }
  std::string HomeNow() { return home().Query("SELECT datetime('now', 'localtime')").at(0).at(0); }
};

TEST_F(CalendarClock, EveryTestStartsAtTheSameInstant) {
  std::tm now = platform::LocalCalendar();
  EXPECT_EQ(now.tm_wday, 3) << "a Wednesday";
  EXPECT_EQ(now.tm_hour, 14);
  EXPECT_EQ(now.tm_min, 7);
  EXPECT_EQ(TodayText(), "30/12/2026");
  EXPECT_EQ(HomeNow(), "2026-12-30 14:07:00");
}

TEST_F(CalendarClock, TheClientAndTheHomeReadOneCalendarThatMovesWithTheClock) {
  driver::Driver::SetCalendar(2028, 2, 29, 23, 55);
  EXPECT_EQ(TodayText(), "29/02/2028");
  EXPECT_EQ(HomeNow(), "2028-02-29 23:55:00");
  platform::AdvanceClock(10 * 60 * 1000.0);
  EXPECT_EQ(TodayText(), "01/03/2028");
  EXPECT_EQ(NowTimeText(), "00:05:00");
  EXPECT_EQ(HomeNow(), "2028-03-01 00:05:00");
  EXPECT_EQ(home().Query("SELECT date('now', 'localtime', '-1 days')").at(0).at(0), "2028-02-29");
}

TEST_F(CalendarClock, UnpinnedItFollowsTheSystem) {
  platform::FollowSystemCalendar();
  EXPECT_FALSE(platform::CalendarPinned());
  // Both read the system's clock now. The readings around it come from the
  // same clock: time() reads a coarser one, which can still show the second
  // before when the calendar has already moved on to the next.
  auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  std::time_t before = now();
  std::time_t read = platform::CalendarTime();
  std::time_t after = now();
  EXPECT_LE(before, read);
  EXPECT_LE(read, after);
}

}  // namespace
}  // namespace core
