#include "maintenance/maintenance_issue.h"

#include "core/link/builders.h"
#include "core/toolkit/text_helpers.h"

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

core::PictureRequest IssuePicture(const std::string& id) { return {.type = "Maintenance", .id = id, .siteCode = true}; }

bool IsIssueId(const std::string& id) {
  if (id.empty() || id.size() > 18) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

std::vector<std::string> FollowingIds(const std::string& issueList) {
  std::vector<std::string> ids;
  for (const std::string& piece : core::split(issueList, ";"))
    if (IsIssueId(piece)) ids.push_back(piece);
  return ids;
}

std::optional<std::string> UploadedPictureId(const std::string& reply) {
  if (!IsIssueId(reply)) return std::nullopt;
  return reply;
}

const std::vector<std::string>& Priorities() {
  static const std::vector<std::string> priorities = {"Low", "Medium", "High", "Urgent"};
  return priorities;
}

const std::vector<std::string>& States() {
  static const std::vector<std::string> states = {"Open", "Closed"};
  return states;
}

// The drop-downs' captions go as they are; escaping changes none of them,
// and keeps a state that the home sent in its own words from adding fields.
std::string NewIssueBody(const std::string& staffIndex, const IssueEntries& e, const std::string& pictureId) {
  core::NetworkParamsBuilder body(true);
  body.Append("StaffIndex", staffIndex);
  body.Append("Location", e.location);
  body.Append("FurtherDetails", e.description);
  body.Append("Priority", e.priority);
  // The form's own number: digits, 0 or -1.
  body.AppendRaw("ImageID", pictureId == "-1" || IsIssueId(pictureId) ? pictureId : "-1");
  return body.postString();
}

std::string UpdateIssueBody(const std::string& issueId, const std::string& staffIndex, const IssueEntries& e) {
  core::NetworkParamsBuilder body(true);
  body.Append("IssueID", issueId);
  body.Append("StaffIndex", staffIndex);
  body.Append("Location", e.location);
  body.Append("FurtherDetails", e.description);
  body.Append("Priority", e.priority);
  body.Append("CurrentStatus", e.status);
  body.Append("Response", e.response);
  return body.postString();
}

std::string ReopenIssueBody(const std::string& issueId, const std::string& staffIndex) {
  core::NetworkParamsBuilder body(true);
  body.Append("IssueID", issueId);
  body.Append("StaffIndex", staffIndex);
  return body.postString();
}

}  // namespace maintenance
