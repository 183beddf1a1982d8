#include "maintenance/maintenance_issue.h"

namespace maintenance {

MaintenanceIssue MaintenanceIssue::From(const core::Row& row) {
  return {.id = row[1],
          .location = row[2],
          .description = row[3],
          .priority = row[4],
          .addedBy = row[5],
          .lastUpdated = row[6],
          .hasPicture = row.Number(7) == 1,
          .response = row[8],
          .status = row[9],
          .closedBy = row[10]};
}

std::vector<std::string> ReadCounts(const std::string& reply) {
  std::vector<std::string> counts = core::split(core::DecodeReply(reply), "|");
  counts.resize(5);
  return counts;
}

const std::vector<Filter>& Filters() {
  static const std::vector<Filter> filters = {
      {"All Issues", "All Issues"},
      {"New Issues", "New Issues"},
      {"Urgent Issues", "Urgent Priority Issues"},
      {"High Issues", "High Priority Issues"},
      {"Medium Issues", "Medium Priority Issues"},
      {"Low Issues", "Low Priority Issues"},
      {"Closed Issues", "Closed Issues"},
  };
  return filters;
}

}  // namespace maintenance
