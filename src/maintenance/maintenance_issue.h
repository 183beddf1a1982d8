#pragma once
// A maintenance issue of the building as the home sends it, the counts of
// the maintenance home, and the filters of the issue list, apart from any
// drawing.
#include <optional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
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

// An issue's photo as the home keeps it, cached under "maintImage<id>.jpg".
core::PictureRequest IssuePicture(const std::string& id);

// An issue id fit to be asked for: digits only.
bool IsIssueId(const std::string& id);
// The issues handed on below the chosen one ("12;15;"): their ids in order,
// any piece that is no id left out.
std::vector<std::string> FollowingIds(const std::string& issueList);

// What the form of a new issue sends for its photo: "0" with none ever
// chosen, "-1" after a removal or while its upload has not answered, else
// the id that the upload gave. An upload reply that is no number (an error
// text) gives no id.
std::optional<std::string> UploadedPictureId(const std::string& reply);

// The priorities and states of the form's drop-downs, in their order.
const std::vector<std::string>& Priorities();
const std::vector<std::string>& States();

// The bodies of the form's posts, after the link's own leading fields.
struct IssueEntries {
  std::string location, description, priority, status, response;
};
std::string NewIssueBody(const std::string& staffIndex, const IssueEntries& entries, const std::string& pictureId);
std::string UpdateIssueBody(const std::string& issueId, const std::string& staffIndex, const IssueEntries& entries);
std::string ReopenIssueBody(const std::string& issueId, const std::string& staffIndex);

}  // namespace maintenance
