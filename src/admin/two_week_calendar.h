#pragma once
// The calendar of a person's next two weeks (GetCalendarTwoWeeks), as the
// administration home and the user home screen show it: "Today" first,
// with a line saying so when nothing is planned for today, then a heading
// for each day followed by its entries.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/display.h"

namespace admin {

// One row of the reply.
struct CalendarEntry {
  std::string id, title, detail, dayLabel, kind;  // kind "0": a public message
  static CalendarEntry From(const core::Row& row);
};

struct CalendarLine {
  enum class Kind { EmptyToday, DayHeading, Entry };
  Kind kind = Kind::Entry;
  std::string text;    // "Today", the day label, or the entry's title
  std::string detail;  // as shown: "You have nothing scheduled today." or the entry's detail, cut short
  // The entry the line stands for (from 1; a heading's first entry); 0 for none.
  size_t entry = 0;
};

std::vector<CalendarLine> CalendarLines(const core::Rows& rows);
// A detail of more than 55 bytes shows as its first 55, cut back to the
// last whole character, then "...".
std::string ShortDetail(const std::string& detail);

// Every line of the list is this high; a list whose height is a whole
// number of lines never shows half a line at rest.
inline constexpr double kCalendarRowHeight = 48;

struct CalendarListOptions {
  double left = 0, top = 0, width = 400, height = 300;
  // A line that was touched and released.
  std::function<void(const CalendarLine&)> onRelease;
};
// The lines as a scrolling list; insert the returned view.
platform::DisplayObject CalendarList(const core::Rows& rows, const CalendarListOptions& options);

}  // namespace admin
