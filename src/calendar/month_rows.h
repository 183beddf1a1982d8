#pragma once
// The month calendar's rules, apart from its drawing: the rows of a month as
// the server sends them, the list of day headings and entries they make,
// where the list opens, which entries may be opened, and the month before
// and after the one on show.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/value.h"

namespace calendar {

// One row of the month's reply.
struct CalendarRow {
  long long calID = 0;  // 0 a birthday, above 999999 an advance task
  std::string cDisplay, data, displayEntered;
  int red = 0, green = 0, blue = 0;
  std::string eventDate, rotaWeek, today, startTime, endTime, AllDay, EventDesc, EventTypeID, shorteventDate;
  static CalendarRow From(const core::Row& r);
};

// Every "&amp;" becomes "&", then the text is unescaped and cut at "|"
// and "¬".
std::vector<CalendarRow> CalendarRowsFromReply(const std::string& reply);

// A month of a year, 1 to 12.
struct CalendarMonth {
  int month = 1, year = 2000;
  CalendarMonth Previous() const;
  CalendarMonth Next() const;
  // "March 2025".
  std::string Label() const;
  static CalendarMonth Current();
};

inline constexpr double kDayHeadingHeight = 40;
inline constexpr double kEntryHeight = 120;

// What the list shows, in order: a day heading before the first row and
// before every row whose day text differs from the row above; then the
// row's entry.
struct CalendarListItem {
  bool heading = false;
  size_t row = 0;  // index into the rows
  double top = 0;  // from the list's top
};
std::vector<CalendarListItem> LayOutMonth(const std::vector<CalendarRow>& rows);
// The offset that puts the heading of the first day marked as today at the
// top of the list; 0 when no day is.
double TodayOffset(const std::vector<CalendarRow>& rows, const std::vector<CalendarListItem>& items);

// The height of the list's window that shows whole items only, when it
// opens scrolled by `offset`: the most of `limit` that ends where an item
// ends.
double WholeItemsHeight(const std::vector<CalendarListItem>& items, double offset, double limit);

enum class EntryKind { AdvanceTask, Birthday, Ordinary };
EntryKind KindOfEntry(long long calID);

// The table that the entry overlay reads for an entry opened from the list.
platform::Params EntryParams(const CalendarRow& row);

}  // namespace calendar
