// The day screens' date: steps of calendar days, one load after a run of
// quick steps, and a date that is not settled until its rows are drawn.
#include "core/toolkit/day_stepper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/loop.h"
#include "tests/support/driver.h"

namespace core {
namespace {

class DayStepperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseVirtualClock();
    // Half an hour before midnight, on the eve of the European change to summer time: adding 24
    // hours here would land at 00:30 on the 29th and miss the 28th.
    driver::Driver::SetCalendar(2027, 3, 27, 23, 30);
  }
  platform::Lifetime owner_;
};

TEST_F(DayStepperTest, QuickStepsShowEveryDayAndLoadOnlyTheLast) {
  std::vector<std::string> loads, labels;
  DayStepper days(
      owner_.guard(), 1000, [&](const CivilDate& d) { loads.push_back(d.Text()); },
      [&](const CivilDate& d) { labels.push_back(d.Format("%A, %d %B %Y")); });
  // Start counts from today, so 5 days after 27 March is 1 April. The label changes at once, while
  // the load waits out the full delay.
  days.Start(5);
  EXPECT_EQ(labels, std::vector<std::string>{"Thursday, 01 April 2027"});
  platform::AdvanceClock(999);
  EXPECT_TRUE(loads.empty());
  platform::AdvanceClock(1);
  EXPECT_EQ(loads, std::vector<std::string>{"01/04/2027"});
  EXPECT_FALSE(days.Settled()) << "loaded only once the screen says so";
  days.MarkLoaded();
  EXPECT_TRUE(days.Settled());

  for (int i = 0; i < 3; ++i) {
    days.Step(+1);
    EXPECT_FALSE(days.Settled());
    // Each step comes 400 after the last, short of the delay of 1000, and starts the wait afresh;
    // the 600 below completes it for the third step alone.
    platform::AdvanceClock(400);
  }
  platform::AdvanceClock(600);
  EXPECT_EQ(loads, (std::vector<std::string>{"01/04/2027", "04/04/2027"}));
  EXPECT_EQ(labels.back(), "Sunday, 04 April 2027");
  // A reload does not wait: the shown date is loaded again without the clock moving.
  days.Reload();
  EXPECT_EQ(loads.back(), "04/04/2027");
  EXPECT_FALSE(days.Pending());
}

TEST_F(DayStepperTest, AYearOfStepsFindsEveryDateOnceAcrossBothClockChanges) {
  std::set<std::string> seen;
  DayStepper days(owner_.guard(), 1500, [](const CivilDate&) {});
  days.Start(-1);
  CivilDate first = days.Shown();
  for (int i = 0; i < 366; ++i) {
    // The insertion reports false for a date already seen, so a day shown twice fails at once.
    EXPECT_TRUE(seen.insert(days.Shown().Text()).second) << days.Shown().Text();
    days.Step(+1);
  }
  // The span from 26 March 2027 holds 29 February 2028, so 366 steps end on 26 March 2028.
  EXPECT_EQ(days.Shown().DaysSince(first), 366);
  EXPECT_TRUE(seen.count("28/03/2027") && seen.count("31/10/2027") && seen.count("29/02/2028"));
  for (int i = 0; i < 366; ++i) days.Step(-1);
  EXPECT_EQ(days.Shown(), first);
}

TEST(CivilDate, OnlyDatesThatExistAreRead) {
  EXPECT_EQ(CivilDate::FromText("29/02/2028"), (CivilDate{2028, 2, 29}));
  for (const char* text : {"29/02/2027", "31/04/2027", "00/01/2027", "01/13/2027", "1/1/2027", "aa/bb/cccc", ""})
    EXPECT_FALSE(CivilDate::FromText(text)) << text;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((CivilDate{2027, 12, 31}).AddDays(1).Text(), "01/01/2028");
  EXPECT_EQ((CivilDate{2027, 3, 1}).Format("%a %b %y %m %%"), "Mon Mar 27 03 %");
}

}  // namespace
}  // namespace core
