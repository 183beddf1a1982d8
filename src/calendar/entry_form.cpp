/*
 * Turns calendar data from one form into another for the entry form: the home's reply into event
 * types, the opening parameters into a draft, dates and times into wheel rows and back, and a
 * draft into the text of a post. The functions keep no state between calls. Wheel rows count from
 * 1 throughout, and text that can't be read as a date or time gives a fallback or an empty result.
 */
#include "calendar/entry_form.h"

#include <algorithm>
#include <cstdio>

#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace calendar {
using namespace core;

namespace {

// The search resumes after the inserted text, so a replacement that contains the sought text isn't
// replaced again. The sought text must not be empty.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

std::vector<EventType> EventTypesFromReply(const std::string& reply) {
  std::string text = reply;
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  text = platform::Unescape(text);
  std::vector<EventType> types;
  for (const auto& piece : split(text, "|")) {
    Row r(split(piece, "¬"));
    types.push_back({r[1], r[2]});
  }
  return types;
}

// A new entry takes only today's date. For an existing one, times are read only when it isn't all
// day, and a time that fails IsTime becomes empty.
CalendarEntryDraft CalendarEntryDraft::FromParams(const platform::Params& params, const std::string& today) {
  CalendarEntryDraft d;
  d.calID = platform::Field(params, "calID").Integer().value_or(0);
  d.date = today;
  if (!d.Existing()) return d;
  d.eventTypeID = platform::Field(params, "EventTypeID").Text();
  d.eventTypeName = platform::Field(params, "EventDesc").Text();
  d.description = platform::Field(params, "Description").Text();
  d.date = platform::Field(params, "eventDate").Text();
  d.allDay = platform::Field(params, "AllDay").NumberOr(0) == 1;
  if (!d.allDay) {
    std::string start = platform::Field(params, "startTime").Text(), end = platform::Field(params, "endTime").Text();
    d.startTime = IsTime(start) ? start : "";
    d.endTime = IsTime(end) ? end : "";
  }
  return d;
}

// Covers at least 2014 to 2028 and stretches as needed: an entry of 2011 opened in 2031 gives 2011
// to 2032.
std::vector<int> YearWheel(int entryYear, int currentYear) {
  int first = std::min({2014, entryYear, currentYear}), last = std::max({2028, entryYear, currentYear + 1});
  std::vector<int> years;
  for (int y = first; y <= last; ++y) years.push_back(y);
  return years;
}

// With years from 2014, "17/03/2016" gives day 17, month 3 and year row 3.
DateWheelStart DateStart(const std::string& date, const std::vector<int>& years) {
  DateWheelStart start;
  if (!is_valid_date(date) || years.empty()) return start;
  auto day = ReadNumber<int>(date.substr(0, 2)), month = ReadNumber<int>(date.substr(3, 2)),
       year = ReadNumber<int>(date.substr(6, 4));
  if (!day || !month || !year) return start;
  start.day = *day;
  start.month = *month;
  auto at = std::find(years.begin(), years.end(), *year);
  start.year = at == years.end() ? 1 : static_cast<int>(at - years.begin()) + 1;
  return start;
}

// Row 1 is hour 00, hence the added one. Minutes round down to a step of five: "14:37" gives hour
// row 15 and minute row 8, which is "35". Minute 0 is no row but tells the caller that there was
// no time.
TimeWheelStart TimeStart(const std::string& time, int fallbackHour) {
  if (!IsTime(time)) return {.hour = fallbackHour + 1, .minute = 0};
  auto hour = ReadNumber<int>(time.substr(0, 2)), minute = ReadNumber<int>(time.substr(3, 2));
  if (!hour || !minute) return {.hour = fallbackHour + 1, .minute = 0};
  return {.hour = *hour + 1, .minute = *minute / 5 + 1};
}

std::string ChosenDate(int day, int month, int year) {
  std::string date = TwoDigits(day) + "/" + TwoDigits(month) + "/" + std::to_string(year);
  return is_valid_date(date) ? date : "";
}

// The type and description are escaped, since an "&" within them would otherwise start a new
// field.
std::string EntrySaveData(const CalendarEntryDraft& d, const std::string& staffIndex) {
  return "StaffID=" + staffIndex + "&CalID=" + std::to_string(d.calID) +
         "&EType=" + platform::EscapeForServer(d.eventTypeID) + "&EDesc=" + platform::EscapeForServer(d.description) +
         "&EDate=" + d.date + "&AllDay=" + (d.allDay ? "1" : "0") + "&STime=" + d.startTime + "&ETime=" + d.endTime;
}

std::string EntryRemoveData(long long calID, const std::string& staffIndex) {
  return "StaffID=" + staffIndex + "&CalID=" + std::to_string(calID);
}

}  // namespace calendar
