/*
 * Turns a month's reply into rows, and the rows into positioned headings and entries from which
 * the calendar takes its opening scroll and window height. Nothing is kept between calls. An item
 * carries only an index, so LayOutMonth's result is valid just for the rows it was made from, and
 * TodayOffset must be given that same pair. The remaining functions step between months, sort
 * entries by id and pack a row for the entry overlay.
 */
#include "calendar/month_rows.h"

#include <algorithm>
#include <array>

#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"

namespace calendar {
using namespace core;

namespace {

// Clamped before the narrowing to int, so that 300 gives 255 and -5 gives 0.
int Colour(const Row& r, size_t n) {
  long long v = r.Int(n);
  return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
}

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

}  // namespace

// Columns count from 1 and are tied to the server's order. Column 8 is the day text that
// LayOutMonth groups by; column 16 is the date handed to the entry overlay.
CalendarRow CalendarRow::From(const Row& r) {
  return {.calID = r.Int(1),
          .cDisplay = r[2],
          .data = r[3],
          .displayEntered = r[4],
          .red = Colour(r, 5),
          .green = Colour(r, 6),
          .blue = Colour(r, 7),
          .eventDate = r[8],
          .rotaWeek = r[9],
          .today = r[10],
          .startTime = r[11],
          .endTime = r[12],
          .AllDay = r[13],
          .EventDesc = r[14],
          .EventTypeID = r[15],
          .shorteventDate = r[16]};
}

std::vector<CalendarRow> CalendarRowsFromReply(const std::string& reply) {
  std::vector<CalendarRow> rows;
  for (const Row& r : GetListDatasetFromResponse(reply, true)) rows.push_back(CalendarRow::From(r));
  return rows;
}

CalendarMonth CalendarMonth::Previous() const {
  return month == 1 ? CalendarMonth{12, year - 1} : CalendarMonth{month - 1, year};
}

CalendarMonth CalendarMonth::Next() const {
  return month == 12 ? CalendarMonth{1, year + 1} : CalendarMonth{month + 1, year};
}

// A month outside 1 to 12 is labelled January, which keeps the index inside the array.
std::string CalendarMonth::Label() const {
  int m = month < 1 || month > 12 ? 1 : month;
  return std::string(kMonthNames[m - 1]) + " " + std::to_string(year);
}

CalendarMonth CalendarMonth::Current() {
  std::string today = TodayText();  // dd/mm/yyyy
  // From "07/03/2025", position 3 gives month 3 and position 6 gives 2025; a part that is no
  // number falls back to 1 or 2000.
  return {ReadNumber<int>(today.substr(3, 2)).value_or(1), ReadNumber<int>(today.substr(6, 4)).value_or(2000)};
}

// Rows are compared only with the one above, so a day's rows must arrive together or the day gets
// a second heading. Two entries on one day and one on the next give tops 0, 40, 160, 280 and 320.
std::vector<CalendarListItem> LayOutMonth(const std::vector<CalendarRow>& rows) {
  std::vector<CalendarListItem> items;
  double top = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].eventDate != rows[i - 1].eventDate) {
      items.push_back({.heading = true, .row = i, .top = top});
      top += kDayHeadingHeight;
    }
    items.push_back({.heading = false, .row = i, .top = top});
    top += kEntryHeight;
  }
  return items;
}

double TodayOffset(const std::vector<CalendarRow>& rows, const std::vector<CalendarListItem>& items) {
  for (const auto& item : items)
    if (item.heading && rows[item.row].today == "1") return item.top;
  return 0;
}

// Items wholly above the offset have a bottom of 0 or less and are skipped. With bottoms 40, 160,
// 280, 320 and 440, offset 0 and limit 300, the result is 280; if nothing fits, or the list is
// empty, it is the limit.
double WholeItemsHeight(const std::vector<CalendarListItem>& items, double offset, double limit) {
  double best = 0;
  for (const auto& item : items) {
    double bottom = item.top + (item.heading ? kDayHeadingHeight : kEntryHeight) - offset;
    if (bottom > 0 && bottom <= limit) best = std::max(best, bottom);
  }
  return best > 0 ? best : limit;
}

EntryKind KindOfEntry(long long calID) {
  // 999999 is still an ordinary entry; 1000000 is the first advance task.
  if (calID > 999999) return EntryKind::AdvanceTask;
  if (calID == 0) return EntryKind::Birthday;
  return EntryKind::Ordinary;
}

platform::Params EntryParams(const CalendarRow& row) {
  // The flag arrives as text and goes on as a number; text that is no number counts as 0, not all
  // day.
  double allDay = platform::ParseNumber(row.AllDay).value_or(0);
  return platform::MakeParams({{"calID", row.calID},
                               {"eventDate", row.shorteventDate},
                               {"startTime", row.startTime},
                               {"endTime", row.endTime},
                               {"AllDay", allDay},
                               {"Description", row.data},
                               {"EventDesc", row.EventDesc},
                               {"EventTypeID", row.EventTypeID}});
}

}  // namespace calendar
