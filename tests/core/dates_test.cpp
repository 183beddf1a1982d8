/*
 * Checks the date and time helpers on plain text, with no stage or fixture. Two notations are in
 * play: the dates that people see put the day first, while the stamps measured in minutes put the
 * month first. Unusable input gives false, an empty string or a difference of 0, so a 0 does not
 * by itself mean that two dates are equal.
 */
#include "core/toolkit/dates.h"

#include <gtest/gtest.h>

#include <cctype>

namespace core {
namespace {

TEST(Dates, DayFirstDatesAndTimesAreChecked) {
  struct Case {
    const char* text;
    bool valid;
  } dates[] = {
      {"29/02/2020", true},  {"29/02/2021", false}, {"31/04/2020", false}, {"31/12/2020", true},  {"00/05/2020", false},
      {"10/00/2020", false}, {"10/13/2020", false}, {"29/02/2000", true},  {"29/02/1900", false}, {"2020-02-01", false},
      {"", false},           {"1/1/200000", false}, {"01/01/20a0", false}, {"1/01/2020", false},
  };
  // Both parts need two digits and the year four, so 1/01/2020 fails on its form, while 29/02/1900
  // fails because a century is a leap year only when 400 divides it.
  for (const auto& c : dates) EXPECT_EQ(is_valid_date(c.text), c.valid) << c.text;

  struct Time {
    const char* text;
    bool valid;
  } times[] = {{"23:59", true},  {"00:00", true}, {"24:00", false}, {"12:60", false},
               {"12.30", false}, {"9:30", false}, {"", false}};
  for (const auto& t : times) EXPECT_EQ(IsTime(t.text), t.valid) << t.text;

  EXPECT_EQ(cUSDate("05/12/2020"), "12/05/2020");
  EXPECT_EQ(cUSDate("5/12/2020"), "");
  EXPECT_EQ(cUSDate(""), "");
}

TEST(Dates, DifferencesInDaysAndMinutes) {
  // The result is the second date less the first; February 2020 had 29 days, hence -29.
  EXPECT_EQ(DateDiffDays("01/03/2020", "01/02/2020"), -29);
  EXPECT_EQ(DateDiffDays("31/12/2025", "01/01/2026"), 1);
  EXPECT_EQ(DateDiffDays("-1", "01/02/2020"), 0);
  EXPECT_EQ(DateDiffDays(-1, "01/02/2020"), 0);
  EXPECT_EQ(DateDiffDays("01/02/2020", platform::Value()), 0);
  EXPECT_EQ(DateDiffDays("31/02/2020", "01/03/2020"), 0);  // no such day

  // Seconds count as parts of a minute: 7 minutes 30 seconds is 7.5.
  EXPECT_DOUBLE_EQ(DateDiffMins("12/20/2026 10:00:00", "12/20/2026 10:07:30"), 7.5);
  EXPECT_DOUBLE_EQ(DateDiffMins("12/31/2026 23:59:00", "01/01/2027 00:01:00"), 2);
  EXPECT_EQ(DateDiffMins("-1", "12/20/2026 10:07:30"), 0);
  EXPECT_EQ(DateDiffMins("12/20/2026 10:07:30", platform::Value()), 0);
  // A stamp made now is no minutes old.
  EXPECT_NEAR(DateDiffMins(SuspensionStamp()), 0, 0.05);
}

TEST(Dates, ViewingStampsAreThirtyFourDigits) {
  std::string stamp = GenerateURLTimeStamp();
  // The length is six random pairs, five pairs of date and time and six random pairs again: 12 +
  // 10 + 12.
  ASSERT_EQ(stamp.size(), 34u);
  for (char c : stamp) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << stamp;
  // Each random pair lies between 10 and 99, so no pair starts with 0.
  for (size_t i = 0; i < 12; i += 2) EXPECT_NE(stamp[i], '0') << stamp;
  for (size_t i = 22; i < 34; i += 2) EXPECT_NE(stamp[i], '0') << stamp;
  // The middle is minute, month, hour, year and day of now.
  std::string today = TodayText(), time = NowTimeText();
  // At 09:07 on 30/12/2026 this part reads 0712092630, so the month is at 2, the two-digit year at
  // 6 and the day at 8.
  std::string middle = stamp.substr(12, 10);
  EXPECT_EQ(middle.substr(2, 2), today.substr(3, 2));
  EXPECT_EQ(middle.substr(6, 2), today.substr(8, 2));
  EXPECT_EQ(middle.substr(8, 2), today.substr(0, 2));
}

}  // namespace
}  // namespace core
