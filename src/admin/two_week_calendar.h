#pragma once
// The calendar of a person's next two weeks (GetCalendarTwoWeeks), as the
// administration home and the user home screen show it: "Today" first,
// with a line saying so when nothing is planned for today, then a heading
// for each day followed by its entries. The relatives' dashboard shows a
// resident's 28 days in the same list; what tells the two apart:
//
//                        the homes' two weeks                 the relatives' 28 days
//   nothing today        "You have nothing scheduled today."  "No events scheduled for today."
//   details cut after    55 bytes (whole characters kept)     40 characters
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

struct CalendarLook {
  std::string emptyToday = "You have nothing scheduled today.";
  size_t detailLength = 55;
  // The length counts characters; otherwise bytes, cut back to the last
  // whole character.
  bool countCharacters = false;
};
inline const CalendarLook kHomeCalendar{};
inline const CalendarLook kRelativesCalendar{
    .emptyToday = "No events scheduled for today.", .detailLength = 40, .countCharacters = true};

std::vector<CalendarLine> CalendarLines(const core::Rows& rows, const CalendarLook& look = kHomeCalendar);
// A detail longer than the look's length shows as its first part, then "...".
std::string ShortDetail(const std::string& detail, const CalendarLook& look = kHomeCalendar);

// Every line of the list is this high, and a detail that wraps adds the
// lines it takes; a list never shows part of a line at rest, for its view
// ends after the last line that fits whole in the height given.
inline constexpr double kCalendarRowHeight = 48;

struct CalendarListOptions {
  double left = 0, top = 0, width = 400, height = 300;
  // A line that was touched and released.
  std::function<void(const CalendarLine&)> onRelease;
  CalendarLook look = kHomeCalendar;
};
// The lines as a scrolling list; insert the returned view.
platform::DisplayObject CalendarList(const core::Rows& rows, const CalendarListOptions& options);

}  // namespace admin
