/*
 * Turns the filter choices into the ordered text parameters of a request, and the reply rows into
 * five count tables with a total. Start gives the first filter state, and Params lists its fields
 * in a fixed order.
 */
#include "incidents/incident_analysis_rules.h"

namespace incidents {

AnalysisFilter AnalysisFilter::Start(int origin, const std::string& residentId, const std::string& today) {
  AnalysisFilter f;
  if (origin == 2) {
    f.whose = kResidentsOnly;
    f.personId = residentId;
  }
  // Both ends get the same day, so 17/05/2024 starts the range as 01/05/2024 to 01/05/2024.
  f.fromDate = f.toDate = FirstOfMonth(today);
  return f;
}

std::vector<std::string> AnalysisFilter::Params() const {
  return {std::to_string(whose), personId, fromDate, toDate, typeId, typeText, injuryId, injuryText, locationId,
          locationText};
}

std::string FirstOfMonth(const std::string& date) { return date.size() == 10 ? "01" + date.substr(2) : date; }

Summary ReadSummary(const core::Rows& rows) {
  Summary s{{{{"ByWho", "Analysis by Person", "Person Affected", {}},
              {"ByWhere", "Analysis by Location", "Incident Location", {}},
              {"ByWhen", "Analysis by Time", "Time of Incident", {}},
              {"ByType", "Analysis by Type", "Type of Incident", {}},
              {"ByInjury", "Analysis by Injury", "Type of Injury", {}}}}};
  // A row whose group matches no table is dropped.
  for (const core::Row& r : rows)
    for (SummaryTable& t : s.tables)
      if (r[1] == t.group) t.rows.push_back({r[2], r[3]});
  for (const auto& [label, count] : s.tables[0].rows) s.total += core::ReadNumber<long long>(count).value_or(0);
  return s;
}

std::string ShortSummary(const std::string& summary) {
  if (summary.size() <= 60) return summary;
  // When a two-byte character fills bytes 59 and 60, byte 60 is a continuation, so the cut moves
  // back to 59.
  size_t end = 60;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(summary[end]) & 0xC0) == 0x80) --end;
  return summary.substr(0, end);
}

}  // namespace incidents
