#pragma once
// What the care plan summary reads: the resident's summary row, the fast
// facts, the monitoring that runs for them, and the rules the dashboard
// applies to them (the key contacts line, the site's incidents switch, the
// directions page and the task codes its task list opens).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"
#include "home/task_rows.h"

namespace careplan {

// The summary row of GetResidentSummary, by the reply's field positions.
struct ResidentSummaryRow {
  std::string ClientID, FullName, PreferName, DOB, DOA, DOD, CauseOfDeath, LeaveDate, ReasonForLeaving, Status;
  std::string RoomLocation, ResidentType, KeyContacts, Surgery, CareReviewOverview, CareReviewID, Address;
  std::string DNR, DNRDetail, PostCode;
  std::string DomCare_KeySafe, DomCare_ContactNumber, DomCare_EmailAddress, DomCare_ContactMobile;
  // Whether the row reached the post code's field at all.
  bool hasPostCode = false;
  // The row as it came, for the overlays that read it themselves.
  core::Row fields;

  static ResidentSummaryRow From(const core::Row& row);
  // A resident cared for in their own home has the domiciliary layout.
  bool HomeCare() const { return ResidentType == "Home Care"; }
};

// The summary's reply is unescaped before its entities are turned back, so
// that an escaped entity ends as its character too; then it is cut into rows
// at "Æ" and fields at "ç" as every care plan reply is.
core::Rows CutSummaryReply(std::string_view reply);

// One fast fact, shown in the reply's order.
struct ResidentFactRow {
  std::string StatID, StatArea, StatValue, Trend;
  static ResidentFactRow From(const core::Row& row);
};
std::vector<ResidentFactRow> ResidentFacts(const core::Rows& rows);

// One monitoring instance that runs for the resident; none means that their
// monitoring is paused (or never began).
struct MonitoringArea {
  std::string MCID, description;
};
std::vector<MonitoringArea> MonitoringAreas(const core::Rows& rows);

std::vector<home::TaskRow> ResidentTasks(const core::Rows& rows);
// The status picture of a task row: outstanding ("2"), urgent ("3"), or ""
// for none.
std::string TaskStatusIcon(const home::TaskRow& task);

// The first two key contacts, joined by ", ", and "..." after them when
// there are more. The pieces between the commas are kept as they are.
std::string KeyContactsLine(const std::string& keyContacts);

// 1 when the site's "CarePlan_HideIncidents" reply reads as the number 1.
int HideIncidentsSetting(const std::string& reply);

// The directions page to the resident's post code (escaped, empty too), on
// the configured map service; nothing for a row without the field.
std::optional<std::string> DirectionsAddress(const ResidentSummaryRow& row);

// The task codes the summary's task list opens, and how it refuses others.
const home::TaskCodeSet& SummaryTaskCodes();

}  // namespace careplan
