#pragma once
// The calendar entry form's rules, apart from its drawing: the event types
// the server offers, the wheels of the date and time pickers and where they
// start, the check of a chosen date, and the body of the save.
#include <string>
#include <vector>

#include "platform/value.h"

namespace calendar {

struct EventType {
  std::string id, name;
};
// "&lt;" and "&gt;" become "<" and ">", then the text is unescaped and cut
// at "|" and "¬".
std::vector<EventType> EventTypesFromReply(const std::string& reply);

// What the form holds.
struct CalendarEntryDraft {
  long long calID = 0;  // above 0: an existing entry
  std::string eventTypeID = "0", eventTypeName = "<< Please Select >>";
  std::string description;
  std::string date;                // dd/mm/yyyy
  std::string startTime, endTime;  // HH:MM or empty
  bool allDay = false;
  bool Existing() const { return calID > 0; }
  // The form for the overlay's table: an entry opened from the calendar, or
  // a new one on `today`. A stored time that is no time of day is left out.
  static CalendarEntryDraft FromParams(const platform::Params& params, const std::string& today);
};

// The year wheel: 2014 to 2028, widened to take in the entry's year, the
// current year and the next.
std::vector<int> YearWheel(int entryYear, int currentYear);

// Where a wheel starts, each from 1.
struct DateWheelStart {
  int day = 1, month = 1, year = 1;
};
DateWheelStart DateStart(const std::string& date, const std::vector<int>& years);
struct TimeWheelStart {
  int hour = 1;
  int minute = 0;  // 0: the minute wheel stays where it stood
};
// The hour's row is the hour plus 1 and the minute's the minutes divided by
// five (rounded down) plus 1; an empty time gives the fallback hour.
TimeWheelStart TimeStart(const std::string& time, int fallbackHour);

// "dd/mm/yyyy" from the wheels' day, month number and year, or "" when that
// day does not exist (the 31st of February).
std::string ChosenDate(int day, int month, int year);

// The caller's part of the save's body.
std::string EntrySaveData(const CalendarEntryDraft& draft, const std::string& staffIndex);
std::string EntryRemoveData(long long calID, const std::string& staffIndex);

}  // namespace calendar
