#pragma once
// Dates as the client keeps and shows them.
#include <optional>
#include <string>

namespace core {

// The local date and time now as month/day/year hour:minute:second, two
// digits a part but the four-digit year, 24-hour clock.
std::string SuspensionStamp();
// Minutes (with fractions) from a SuspensionStamp text to now; 0 when the
// text is empty or not such a stamp.
double DateDiffMins(const std::string& stamp);
// The local date as dd/mm/yyyy and the time as HH:MM:SS.
std::string TodayText();
std::string NowTimeText();

}  // namespace core
