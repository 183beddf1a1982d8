/*
 * Opens the toolkit calendar on a stage and checks it from outside, by the texts drawn, the pixels
 * of a screenshot and the choices handed to its listener. Open puts a calendar at a fixed centre,
 * and Cell turns a place in the grid into a stage point. Grid, Marked and the taps rely on that
 * one mapping, so a change to the calendar's layout must be matched there. Choices gather in one
 * vector through a whole test, even when the calendar is opened again.
 */
#include "core/toolkit/calendar.h"

#include <cmath>

#include "core/toolkit/date_picker_wheel.h"
#include "core/toolkit/kit_style.h"
#include "platform/picture_file.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

constexpr double kX = 400, kY = 400;

class Calendars : public KitTest {
 protected:
  void Open(const std::string& date) {
    calendar_ = NewCalendar(
        {.x = kX, .y = kY, .name = "txtDOB", .date = date, .selectListener = [this](const CalendarChoice& c) {
           choices_.push_back(c);
         }});
    Drive().Settle();
  }
  // Centres are 40 apart in seven columns: cell 41 is column 6 of row 5, at 400 - 120 + 240 = 520
  // across and 400 - 72 + 200 = 528 down.
  static platform::Point Cell(int index) {  // 0 to 41, in reading order
    return {kX - 120 + (index % 7) * 40, kY - 72 + (index / 7) * 40};
  }
  // The 42 day numbers on show, in reading order.
  static std::vector<int> Grid() {
    std::vector<int> out;
    auto texts = Drive().Texts();
    for (int i = 0; i < 42; ++i) {
      platform::Point c = Cell(i);
      // A cell with no text near its centre stays 0, so a missing number shows up in the
      // comparison instead of shifting the later ones.
      int day = 0;
      for (const auto& t : texts)
        if (std::abs(t.x + t.w / 2 - c.x) < 2 && std::abs(t.y + t.h / 2 - c.y) < 4) day = std::atoi(t.text.c_str());
      out.push_back(day);
    }
    return out;
  }
  // The weekday names have no space in them, so a text with a space above the grid is the month
  // and year.
  static std::string Header() {
    for (const auto& t : Drive().Texts())
      if (t.y < kY - 120 && t.text.find(' ') != std::string::npos) return t.text;
    return "";
  }
  // Which cells show the teal mark.
  static std::vector<int> Marked() {
    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    std::string path = testing::TempDir() + "/calendar_" + std::to_string(::getpid()) + ".png";
    Drive().Shot(path);
    std::vector<int> out;
    for (int i = 0; i < 42; ++i) {
      platform::Point c = Cell(i);
      // The sample is taken 11 right of the centre and 2 above it, so the mark must reach that far
      // to be counted.
      auto pixel = platform::PixelAt(path, static_cast<int>(c.x + 11), static_cast<int>(c.y - 2));
      if (pixel && std::abs(pixel->g - style().twTeal.g) < 0.05 && pixel->r < 0.2) out.push_back(i);
    }
    return out;
  }
  // Counted among the green arrows, 1 goes a year back, 3 a month back, 4 a month on and 5 a year
  // on.
  void Arrow(int nth) { ASSERT_TRUE(Drive().Tap("arrow_green.png", nth)); }

  platform::DisplayObject calendar_;
  std::vector<CalendarChoice> choices_;
};

std::vector<int> Days(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(Calendars, SixWeeksFromSundayWithTheNeighbouringMonths) {
  Open("10/07/1950");
  EXPECT_EQ(Header(), "JULY 1950");
  // 1 July 1950 was a Saturday, so six days of June lead; 6 + 31 leaves 5 cells for August, and
  // the 10th falls in cell 6 + 9 = 15.
  EXPECT_EQ(Grid(), Join({Days(25, 30), Days(1, 31), Days(1, 5)}));
  EXPECT_EQ(Marked(), std::vector<int>{15});
  EXPECT_TRUE(Sees("SUN"));
  EXPECT_TRUE(Sees("SAT"));
  calendar_.Remove();
  Open("14/02/2015");
  EXPECT_EQ(Grid(), Join({Days(1, 28), Days(1, 14)})) << "a month that starts on a Sunday";
}

TEST_F(Calendars, StepsByMonthAndYearAcrossTheTurnOfTheYear) {
  Open("15/01/2021");
  Arrow(3);
  EXPECT_EQ(Header(), "DECEMBER 2020");
  Arrow(4);
  Arrow(4);
  EXPECT_EQ(Header(), "FEBRUARY 2021");
  Arrow(5);
  EXPECT_EQ(Header(), "FEBRUARY 2022");
  Arrow(1);
  Arrow(1);
  EXPECT_EQ(Header(), "FEBRUARY 2020");
  // February 2020 starts on a Saturday, cell 6, which puts the 29th in cell 6 + 28 = 34.
  EXPECT_EQ(Grid()[34], 29) << "2020 is a leap year";
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  Arrow(4);
  EXPECT_EQ(Header(), "JANUARY 2021");
  EXPECT_TRUE(choices_.empty());
}

TEST_F(Calendars, LeadingDaysAreNeverMarkedTrailingOnesAre) {
  Open("31/01/2016");
  Arrow(4);
  EXPECT_EQ(Header(), "FEBRUARY 2016");
  // Cell 0 holds the chosen 31 January itself, so the empty result below is not for want of the
  // day.
  EXPECT_EQ(Grid()[0], 31);
  EXPECT_TRUE(Marked().empty());
  calendar_.Remove();
  Open("02/03/2016");
  Arrow(3);
  EXPECT_EQ(Header(), "FEBRUARY 2016");
  EXPECT_EQ(Marked(), std::vector<int>{31}) << "the 2nd of March after 29 days from a Monday";
}

TEST_F(Calendars, ATappedDayIsHandedBackAsTheCalendarGoes) {
  Open("20/12/2024");
  platform::Point last = Cell(41);
  // December 2024 fills cells 0 to 30, so cell 41 is 11 January and the choice must carry the next
  // month and year.
  EXPECT_EQ(Grid()[41], 11);
  TapAt(last.x, last.y);
  ASSERT_EQ(choices_.size(), 1u);
  EXPECT_EQ(choices_[0].name, "txtDOB");
  EXPECT_EQ(choices_[0].day, 11);
  EXPECT_EQ(choices_[0].month, 1);
  EXPECT_EQ(choices_[0].year, 2025);
  EXPECT_FALSE(calendar_.Exists());
  Open("20/12/2024");
  TapAt(Cell(0).x, Cell(0).y);
  EXPECT_EQ(choices_.back().day, 1);
  EXPECT_EQ(choices_.back().month, 12) << "1 December 2024 was a Sunday";
}

TEST_F(Calendars, ATouchThatEndsOnAnotherDayChoosesNothing) {
  Open("20/12/2024");
  Touch({{Cell(8).x, Cell(8).y}, {Cell(9).x, Cell(9).y}});
  EXPECT_TRUE(choices_.empty());
  EXPECT_TRUE(calendar_.Exists());
}

TEST_F(Calendars, TouchesOnTheBackingReachWhatLiesBeneath) {
  int beneath = 0;
  // Made before the calendar, the rectangle lies under it and counts the touches that the calendar
  // lets through.
  platform::DisplayObject under = platform::NewRect(kX, kY, 600, 600);
  under.OnTouch([&](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) ++beneath;
    return true;
  });
  Open("20/12/2024");
  TapAt(kX, kY - 102);  // the weekday row
  TapAt(kX, kY + 160);  // the backing under the grid
  EXPECT_EQ(beneath, 2);
  TapAt(Cell(10).x, Cell(10).y);
  EXPECT_EQ(beneath, 2);
}

TEST(CalendarDates, WeekdaysAndLeapYears) {
  // Weekdays count from 0 for Sunday to 6 for Saturday, the same order as the grid's columns.
  EXPECT_EQ(WeekdayOf(1, 7, 1950), 6);
  EXPECT_EQ(WeekdayOf(1, 2, 2015), 0);
  EXPECT_EQ(WeekdayOf(29, 2, 2000), 2);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 2023), 28);
  EXPECT_EQ(DaysInMonth(4, 2023), 30);
}

}  // namespace
}  // namespace core
