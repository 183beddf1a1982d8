/*
 * Checks that the date wheel keeps its day column in step with the chosen month and year. The
 * wheel corrects itself in a timed check, not at the moment a row is selected, so the tests
 * advance the clock after each change before reading the values. Columns count from 0 as day,
 * month and year, while rows count from 1.
 */
#include "core/toolkit/date_picker_wheel.h"

#include <ctime>

#include "platform/clock/calendar_clock.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

class DateWheel : public KitTest {
 protected:
  static int DayRows(const DatePickerWheel& wheel) {
    // The day column's last row.
    platform::PickerWheel w = wheel.Wheel();
    // Row 99 is past the end and lands on the last row. This turns the wheel itself, so it belongs
    // after the checks on the day.
    w.SelectValue(0, 99);
    int last = w.Values()[0].index;
    return last;
  }
};

TEST_F(DateWheel, StartsOnTheGivenDateAndFitsTheDaysToTheMonth) {
  auto wheel = newDatePickerWheel(2024, 1, 31);
  platform::AdvanceClock(40);
  auto values = wheel->getValues();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].value, "31");
  EXPECT_EQ(values[1].index, 1);
  // The years run up to this one, whose row is the last.
  EXPECT_EQ(values[2].value, "2024");
  // Years count down from the current one in row 1: in 2026 the year 2024 is in row 3, and 2023
  // one row further.
  EXPECT_EQ(values[2].index, platform::LocalCalendar().tm_year + 1900 - 2024 + 1);
  // 31 and then April leave 30 after the next check.
  wheel->Wheel().SelectValue(1, 4);
  platform::AdvanceClock(40);
  EXPECT_EQ(wheel->getValues()[0].value, "30");
  EXPECT_EQ(wheel->getValues()[1].index, 4);
  EXPECT_EQ(DayRows(*wheel), 30);
  wheel->View().Remove();
}

TEST_F(DateWheel, TheTwentyNinthOfFebruaryFollowsTheLeapYears) {
  auto wheel = newDatePickerWheel(2024, 2, 29);
  platform::AdvanceClock(40);
  EXPECT_EQ(wheel->getValues()[0].value, "29");
  int row2023 = wheel->getValues()[2].index + 1;
  wheel->Wheel().SelectValue(2, row2023);
  platform::AdvanceClock(40);
  EXPECT_EQ(wheel->getValues()[2].value, "2023");
  EXPECT_EQ(wheel->getValues()[0].value, "28");
  EXPECT_EQ(DayRows(*wheel), 28);
  wheel->View().Remove();
}

TEST_F(DateWheel, ItsChecksEndWithItsGroup) {
  std::weak_ptr<DatePickerWheel> weak;
  {
    auto wheel = newDatePickerWheel();
    weak = wheel;
    // The local pointer and the group both go here, so only a pending check could still hold the
    // wheel.
    wheel->View().Remove();
  }
  platform::AdvanceClock(100);
  EXPECT_TRUE(weak.expired()) << "the wheel went with its group and its checks";
}

}  // namespace
}  // namespace core
