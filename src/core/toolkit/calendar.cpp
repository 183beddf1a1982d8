/*
 * Draws one month at a time as a display group and hands back the day tapped. NewCalendar reads
 * the opening date, draws the box and weekday names once, then calls Show, which throws away and
 * rebuilds the header and the day cells for each month. An arrow calls Show again with a shifted
 * month or year, and a released cell calls Choose, which ends the calendar. The state is tied to
 * the group, and touch handlers hold it weakly and do nothing once it is gone.
 */
#include "core/toolkit/calendar.h"
#include "core/toolkit/theme.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <regex>

#include "core/toolkit/date_picker_wheel.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/sliced_frames.h"
#include "platform/clock/calendar_clock.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace core {
namespace {

// Seven cells of 40 fill the width of 280. The origin is the centre, so column centres run from
// -120 to 120.
constexpr double kAreaWidth = 280, kAreaHeight = 300, kCell = 40;
constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr const char* kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

struct Calendar : std::enable_shared_from_this<Calendar> {
  CalendarOptions options;
  platform::DisplayObject view, header, cells;
  // The date to circle, set once by NewCalendar. The arrows leave it alone, so the circle returns
  // when its month is shown again.
  int markDay = 1, markMonth = 1, markYear = 2000;
  // What is on show; the day is only carried on to the next month shown.
  int day = 1, month = 1, year = 2000;

  void Show(int d, int m, int y);
  platform::DisplayObject Arrow(double x, bool mirrored, bool twin, int monthStep, int yearStep);
  void Cell(int row, int column, int d, int m, int y, bool canMark, bool ownMonth);
  void Choose(int d, int m, int y);
};

// A twin arrow is two pictures 6 either side of x, and a mirrored one points left. The steps are
// -1, 0 or 1, which the wrapping below relies on.
platform::DisplayObject Calendar::Arrow(double x, bool mirrored, bool twin, int monthStep, int yearStep) {
  platform::DisplayObject arrow = platform::NewGroup();
  for (int i = 0; i < (twin ? 2 : 1); ++i) {
    platform::DisplayObject p = platform::NewImage("Images/arrow_green.png", 14, 20);
    p.SetX(twin ? (i == 0 ? -6 : 6) : 0);
    if (mirrored) p.SetScale(-1, 1);
    arrow.Insert(p);
  }
  arrow.SetX(x);
  std::weak_ptr<Calendar> weak = weak_from_this();
  arrow.SetTouchSize(theme::kTouchTarget);
  arrow.OnTouch([weak, arrow, monthStep, yearStep](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) platform::SetFocus(arrow, e.id);
    if (e.phase != platform::TouchPhase::Ended) return true;
    auto self = weak.lock();
    if (!self) return true;
    int m = self->month + monthStep, y = self->year + yearStep, d = self->day;
    // One wrap is enough for steps of one month: December 2023 plus one gives month 13, which
    // becomes month 1 of 2024.
    if (m > 12) m = 1, ++y;
    if (m < 1) m = 12, --y;
    if (yearStep != 0) d = 1;
    // The arrow goes with the header it is redrawn with.
    self->Show(d, m, y);
    return true;
  });
  return arrow;
}

// The choice and the listener are copied out before the view goes, because the view keeps this
// state alive. The listener runs last and may open something else in the calendar's place.
void Calendar::Choose(int d, int m, int y) {
  CalendarChoice choice{options.name, d, m, y};
  auto listener = options.selectListener;
  view.Remove();
  if (listener) listener(choice);
}

void Calendar::Cell(int row, int column, int d, int m, int y, bool canMark, bool ownMonth) {
  platform::DisplayObject cell = platform::NewGroup();
  // Rows and columns count from 1. Row 6 is centred at -72 + 5 * 40 = 128, so its lower edge at
  // 148 stays inside the area's 150.
  cell.SetPosition(-120 + (column - 1) * kCell, -72 + (row - 1) * kCell);
  platform::DisplayObject area = platform::NewRect(0, 0, kCell, kCell);
  area.SetFill(platform::Color::Clear()).SetHitTestable(true);
  cell.Insert(area);
  // Leading days of the previous month come with canMark false and get no circle, while trailing
  // days of the next month can have one.
  bool marked = canMark && d == markDay && m == markMonth && y == markYear;
  if (marked) {
    platform::DisplayObject circle = platform::NewCircle(0, -2, 14);
    circle.SetFill(style().twTeal);
    cell.Insert(circle);
  }
  platform::DisplayObject pressed = platform::NewCircle(0, -2, 14);
  pressed.SetFill(theme::kCalendarDayPressed).SetVisible(false);
  cell.Insert(pressed);
  platform::Color color = marked     ? platform::colors::kWhite
                          : ownMonth ? style().textColorDark
                                     : style().textColorLightGray;
  platform::DisplayObject number =
      StandardLabelBoldWNew({.text = std::to_string(d), .size = 16, .color = color, .weight = "regular"});
  number.SetAnchor(0.5, 0.5);
  number.SetPosition(0, 0);
  cell.Insert(number);
  number.SetScale(0.1);
  platform::TransitionTo(number, {.xScale = 1, .yScale = 1, .time = 150});
  cells.Insert(cell);
  std::weak_ptr<Calendar> weak = weak_from_this();
  area.SetTouchSize(theme::kTouchTarget);
  area.OnTouch([weak, area, pressed, d, m, y](const platform::TouchEvent& e) mutable {
    if (e.phase == platform::TouchPhase::Began) {
      platform::SetFocus(area, e.id);
      pressed.SetVisible(true);
      return true;
    }
    if (e.phase != platform::TouchPhase::Ended && e.phase != platform::TouchPhase::Cancelled) return true;
    pressed.SetVisible(false);
    if (e.phase == platform::TouchPhase::Cancelled) return true;
    // The finger must go down and come up inside the cell, so sliding off it gives up the choice.
    bool began = area.ContentBounds().Contains(e.xStart, e.yStart), ended = area.ContentBounds().Contains(e.x, e.y);
    if (auto self = weak.lock(); self && began && ended) self->Choose(d, m, y);
    return true;
  });
}

void Calendar::Show(int d, int m, int y) {
  header.Remove();
  cells.Remove();
  // The month is brought into range first, since the day count and the kMonths index depend on it.
  // The day is then cut to the month's length: 31 carried into April becomes 30.
  m = std::clamp(m, 1, 12);
  int days = DaysInMonth(m, y);
  d = std::clamp(d, 1, days);
  day = d, month = m, year = y;
  // The weekday of the 1st is also the number of cells before it. March 2024 begins on a Friday,
  // so first is 5: cell 0 shows 29 - 5 + 1 = 25 February, cell 5 shows 1 March and cell 36 shows 1
  // April.
  int first = WeekdayOf(1, m, y);
  int prevMonth = m == 1 ? 12 : m - 1, prevYear = m == 1 ? y - 1 : y;
  int nextMonth = m == 12 ? 1 : m + 1, nextYear = m == 12 ? y + 1 : y;
  int prevDays = DaysInMonth(prevMonth, prevYear);

  header = platform::NewGroup();
  platform::DisplayObject title = StandardLabelBoldWNew(
      {.text = std::string(kMonths[m - 1]) + " " + std::to_string(y), .size = 18, .color = style().textColorDark});
  title.SetPosition(0, 2);
  header.Insert(title);
  header.Insert(Arrow(120, false, true, 0, 1));
  header.Insert(Arrow(80, false, false, 1, 0));
  header.Insert(Arrow(-80, true, false, -1, 0));
  header.Insert(Arrow(-120, true, true, 0, -1));
  view.Insert(header);
  platform::Bounds b = header.ContentBounds();
  header.SetY(-kAreaHeight / 2 + b.Height() / 2);

  cells = platform::NewGroup();
  view.Insert(cells);
  // Six weeks hold every month, as at most 6 leading cells and 31 days need 37 of the 42.
  for (int i = 0; i < 42; ++i) {
    int row = i / 7 + 1, column = i % 7 + 1;
    if (i < first) {
      Cell(row, column, prevDays - first + 1 + i, prevMonth, prevYear, false, false);
    } else if (i - first < days) {
      Cell(row, column, i - first + 1, m, y, true, true);
    } else {
      Cell(row, column, i - first - days + 1, nextMonth, nextYear, true, false);
    }
  }
}

std::tm Today() { return platform::LocalCalendar(); }

}  // namespace

// Moving January and February to the year before makes a leap day count from March on. For 1 March
// 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, which leaves 5, a Friday. The month must be
// 1 to 12, as it indexes the table.
int WeekdayOf(int day, int month, int year) {
  // January and February count as months of the year before.
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

platform::DisplayObject NewCalendar(const CalendarOptions& options) {
  auto c = std::make_shared<Calendar>();
  c->options = options;
  c->view = platform::NewGroup();
  c->view.SetPosition(options.x, options.y);
  // Without this the state would end when this function returns, and the weak handlers would
  // ignore each touch.
  KeepAliveWith(c->view, c);
  c->view.Insert(roundedContentBox::Create(kAreaWidth, kAreaHeight, true).View());

  std::tm today = Today();
  int d = today.tm_mday, m = today.tm_mon + 1, y = today.tm_year + 1900;
  if (options.date) {
    // Runs of up to four digits, so that no number overflows.
    static const std::regex runs(R"((\d{1,4})/(\d{1,4})/(\d{1,4}))");
    std::smatch match;
    if (std::regex_search(*options.date, match, runs)) {
      d = core::ReadNumber<int>(match.str(1)).value_or(d);
      m = core::ReadNumber<int>(match.str(2)).value_or(m);
      y = core::ReadNumber<int>(match.str(3)).value_or(y);
    }
  }
  // Set before Show, because the cells compare themselves with it as they are drawn.
  c->markDay = d, c->markMonth = m, c->markYear = y;
  for (int i = 0; i < 7; ++i) {
    platform::DisplayObject name =
        StandardLabelBoldWNew({.text = kWeekdays[i], .size = 16, .color = style().textColorDark, .weight = "light"});
    name.SetPosition(-120 + i * kCell, -102);
    c->view.Insert(name);
  }
  c->Show(d, m, y);
  return c->view;
}

}  // namespace core
