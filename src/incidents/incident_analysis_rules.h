#pragma once
// What the incident analysis counts and sends, apart from its drawing: the
// ten filter values of both data commands, and the summary reply cut into
// its five tables with the total.
#include <array>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace incidents {

// Whose incidents the analysis counts.
inline constexpr int kEverybody = 0, kStaffOnly = 2, kResidentsOnly = 3;

struct AnalysisFilter {
  int whose = kEverybody;
  std::string personId = "0";    // one resident's or staff member's id; "0" all of them
  std::string fromDate, toDate;  // dd/mm/yyyy, values of the "DateRange" list
  std::string typeId = "0", typeText, injuryId = "0", injuryText, locationId = "0", locationText;

  // The start of every analysis: everybody (one resident's only, from a
  // care plan), both dates the first day of this month, any type, injury
  // and location.
  static AnalysisFilter Start(int origin, const std::string& residentId, const std::string& today);
  // Param1 to Param10 of IncidentSummaryData and IncidentDetailData.
  std::vector<std::string> Params() const;
};

// The first day of the month of a date dd/mm/yyyy.
std::string FirstOfMonth(const std::string& date);

struct SummaryTable {
  const char* group;                                      // the reply's group name
  const char* title;                                      // over the table
  const char* heading;                                    // of the first column
  std::vector<std::pair<std::string, std::string>> rows;  // label, count
};

struct Summary {
  // Person, location, time, type and injury, in that order.
  std::array<SummaryTable, 5> tables;
  // The incidents of the person table alone, which counts each incident
  // once; a count that is no whole number adds nothing.
  long long total = 0;
};
Summary ReadSummary(const core::Rows& rows);

// The first 60 bytes of a summary, never cutting a character in two.
std::string ShortSummary(const std::string& summary);

}  // namespace incidents
