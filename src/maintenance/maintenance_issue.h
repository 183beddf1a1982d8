#pragma once
// A maintenance issue of the building as the home sends it, the counts of
// the maintenance home, and the filters of the issue list, apart from any
// drawing.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace maintenance {

// One issue (Maintenance_GetIssues gives the first seven fields,
// Maintenance_GetSpecificIssue all ten).
struct MaintenanceIssue {
  std::string id, location, description, priority, addedBy, lastUpdated;
  bool hasPicture = false;
  std::string response, status, closedBy;
  static MaintenanceIssue From(const core::Row& row);
  // Every status but "Open" counts as closed.
  bool Open() const { return status == "Open"; }
};

// The five counts of the home, in the order new, urgent, high, medium, low;
// each as the text received, "" where the reply is short.
std::vector<std::string> ReadCounts(const std::string& reply);

// A filter of the list: the key sent to the home and the caption shown.
struct Filter {
  const char* key;
  const char* caption;
};
const std::vector<Filter>& Filters();

}  // namespace maintenance
