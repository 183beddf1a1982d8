// The month-name date wheel: it opens on the field's date with this year and
// the field's within reach, writes dd/mm/yyyy, refuses a day the month lacks
// and takes its backdrop with it.
#include "core/toolkit/month_date_wheel.h"

#include "tests/core/kit_fixture.h"

namespace core {
namespace {

// Opens the wheel in a fresh group each time and collects the dates it writes. The written list is
// not cleared between openings, so tests that open more than once look at its last entry.
class MonthWheel : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Fixes today as 9 July 2031, which the fallback dates rely on.
    driver::Driver::SetCalendar(2031, 7, 9, 10, 0);
  }
  void TearDown() override {
    // Some tests never open a wheel, and others have already closed it with OK, so Close is also
    // called on a closed wheel.
    if (wheel_) wheel_->Close();
    KitTest::TearDown();
  }
  void Open(const std::string& date, bool backdrop = false) {
    layer_ = platform::NewGroup();
    wheel_ = OpenMonthDateWheel({.owner = Owner(),
                                 .parent = layer_,
                                 .date = date,
                                 .backdrop = backdrop,
                                 .chosen = [this](const std::string& d) { written_.push_back(d); }});
    Drive().Settle();
  }
  // Reads the rows the wheel stands on, in column order: day, month name, year.
  std::vector<std::string> Standing() const {
    std::vector<std::string> out;
    for (const auto& v : wheel_->Wheel().Values()) out.push_back(v.value);
    return out;
  }
  platform::DisplayObject layer_;
  std::shared_ptr<MonthDateWheel> wheel_;
  std::vector<std::string> written_;
};

TEST(MonthWheelYears, ThisYearAndTheFieldsAreAlwaysOffered) {
  struct Case {
    // The range runs five years either side of this year and stretches to take in the field's
    // year. For 2031 that is 2026 to 2036; a field in 2014 moves only the start, one in 2050 only
    // the end, and 2027 changes nothing.
    int thisYear, fieldYear, first, last;
  } cases[] = {{2031, 2031, 2026, 2036}, {2031, 2014, 2014, 2036}, {2031, 2050, 2026, 2050}, {2031, 2027, 2026, 2036}};
  for (const auto& c : cases) {
    std::vector<int> years = MonthWheelYears(c.thisYear, c.fieldYear);
    EXPECT_EQ(years.front(), c.first) << c.fieldYear;
    EXPECT_EQ(years.back(), c.last) << c.fieldYear;
    // The count matches an unbroken run: 2014 to 2036 gives 23 years.
    EXPECT_EQ(static_cast<int>(years.size()), c.last - c.first + 1);
  }
}

TEST_F(MonthWheel, OpensOnTheFieldsDateOrTodayAndWritesItBack) {
  // The wheel shows a bare day and a month name, while the written form is padded, so 5 March 2019
  // becomes 05/03/2019. Empty or unreadable text opens on today, and 29 February survives in a
  // leap year.
  struct Case {
    std::string field;
    std::vector<std::string> standing;
    std::string written;
  } cases[] = {{"05/03/2019", {"5", "March", "2019"}, "05/03/2019"},
               {"29/02/2040", {"29", "February", "2040"}, "29/02/2040"},
               {"", {"9", "July", "2031"}, "09/07/2031"},
               {"not a date", {"9", "July", "2031"}, "09/07/2031"}};
  for (const auto& c : cases) {
    Open(c.field);
    EXPECT_EQ(Standing(), c.standing) << c.field;
    ASSERT_TRUE(Drive().Tap("OK")) << c.field;
    EXPECT_FALSE(wheel_->IsOpen());
    EXPECT_EQ(written_.back(), c.written);
  }
}

TEST_F(MonthWheel, ADayTheMonthLacksIsRefusedAndTheWheelStays) {
  Open("31/01/2031");
  // Columns count from 0 and rows from 1, so this turns the month to its second row. The day stays
  // at 31, which makes 31 February.
  wheel_->Wheel().SelectValue(1, 2);  // February
  Drive().Settle();
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_TRUE(Sees("Date Invalid"));
  EXPECT_TRUE(written_.empty());
  ASSERT_TRUE(Drive().Tap("OK"));  // the alert's
  EXPECT_TRUE(wheel_->IsOpen());
  // Day 28 exists in February, so the same open wheel can now be accepted without starting again.
  wheel_->Wheel().SelectValue(0, 28);
  Drive().Settle();
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_EQ(written_, std::vector<std::string>{"28/02/2031"});
}

TEST_F(MonthWheel, TheBackdropGoesWithTheWheel) {
  int beneath = 0;
  // The button is created before the wheel's group, so the backdrop lies above it and gets the
  // touch first.
  platform::DisplayObject button = platform::NewRect(60, 700, 80, 80);
  button.SetFill(platform::colors::kWhite);
  button.OnTouch([&](const platform::TouchEvent& e) {
    // Counting only the end of a touch makes one tap count once.
    if (e.phase == platform::TouchPhase::Ended) ++beneath;
    return true;
  });
  Open("10/10/2030", true);
  TapAt(60, 700);
  EXPECT_EQ(beneath, 0) << "the backdrop takes a touch while the wheel shows";
  EXPECT_FALSE(wheel_->IsOpen()) << "and closes the wheel";
  TapAt(60, 700);
  EXPECT_EQ(beneath, 1);

  // The second opening closes through OK instead of the backdrop, because each way out has to
  // remove the dimming.
  Open("10/10/2030", true);
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_EQ(written_.back(), "10/10/2030");
  TapAt(60, 700);
  EXPECT_EQ(beneath, 2) << "no dimming is left to swallow the next touch";
  // The button sits outside the wheel's group, so closing the wheel does not remove it.
  button.Remove();
}

}  // namespace
}  // namespace core
