#pragma once
// Dates as the client keeps and shows them: dd/mm/yyyy, and month first
// only where date arithmetic needs it.
#include <string>
#include <string_view>

#include "platform/value.h"

namespace core {

// The local date and time now as month/day/year hour:minute:second, two
// digits a part but the four-digit year, 24-hour clock.
std::string SuspensionStamp();
// Minutes (with fractions) from a SuspensionStamp text to now; 0 when the
// text is empty or not such a stamp.
double DateDiffMins(const std::string& stamp);
// Minutes from one mm/dd/yyyy HH:MM:SS stamp to another, positive when the
// second is later; 0 when either is missing, "-1" or not such a stamp.
double DateDiffMins(const platform::Value& from, const platform::Value& to);
// The local date as dd/mm/yyyy and the time as HH:MM:SS.
std::string TodayText();
std::string NowTimeText();

// dd/mm/yyyy to mm/dd/yyyy by position; "" unless exactly 10 characters.
std::string cUSDate(std::string_view ukDate);
// True for a calendar date written dd/mm/yyyy: two digits, two digits and
// four digits, Gregorian leap years.
bool is_valid_date(std::string_view text);
// True for HH:MM on a 24-hour clock, two digits each.
bool IsTime(std::string_view text);
// Days from one dd/mm/yyyy date to another, positive when the second is
// later; 0 when either is missing, "-1" or not a date.
double DateDiffDays(const platform::Value& from, const platform::Value& to);

// 34 digits for the "ViewingStamp" of video links: twelve random digits,
// the local minute, month, hour, two-digit year and day, and twelve more.
// The generator is seeded with the current second, so two stamps made in
// the same second are equal.
std::string GenerateURLTimeStamp();

}  // namespace core
