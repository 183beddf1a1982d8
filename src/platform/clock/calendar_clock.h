#pragma once
// The calendar: the date and the time of day that the client and the demo
// home read, from one clock. It follows the system's clock until something
// pins it to an instant (the driver does, for every test); from then on it
// moves with an elapsed-time source, the platform clock, so that virtual
// time moves the calendar too. Nothing else reads the system's date.
//
// This library needs neither Qt nor anything of the client, so that the
// demo home reads the same clock when it runs in the client's process.
#include <cstdint>
#include <ctime>

namespace platform {

// Milliseconds since 1 January 1970 UTC, and whole seconds.
int64_t CalendarMs();
std::time_t CalendarTime();
// The local date and time now, and of any instant (the process's time zone).
std::tm LocalCalendar();
std::tm LocalTimeOf(std::time_t when);

// From now on the calendar reads `epochMs`, moving on as `elapsedMs` does
// (milliseconds from any origin; it is read now and at every later read).
void PinCalendar(int64_t epochMs, double (*elapsedMs)());
// Back to the system's clock.
void FollowSystemCalendar();
bool CalendarPinned();

// The instant of a local date and time, in milliseconds since 1970; the
// fields count as people write them (month 1 to 12).
int64_t LocalInstantMs(int year, int month, int day, int hour, int minute, int second = 0);

// Makes SQLite's 'now' (date('now'), datetime('now', 'localtime') and the
// rest) read the calendar, in every database opened afterwards. Safe to call
// more than once; call before opening a database.
void UseCalendarForSqlite();

}  // namespace platform
