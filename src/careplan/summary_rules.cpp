/*
 * Turns the summary's replies into typed rows and answers small questions about them.
 * CutSummaryReply cleans the text before it cuts it, and the row builders then read fields by
 * fixed position, starting at 1. The other functions work on single values of those rows or on a
 * setting's reply. Nothing here keeps state between calls apart from the constant set of task
 * codes.
 */
#include "careplan/summary_rules.h"

#include "careplan/directions_address.h"
#include "careplan/replies.h"
#include "platform/http.h"
#include "platform/value.h"

namespace careplan {
namespace {

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: an empty string is found at every position and the
// loop would never end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// Positions 21 to 25 have no named member and can be read only through `fields`. hasPostCode tells
// a row that ends before the post code from one whose post code is empty, since the text alone may
// not show it.
ResidentSummaryRow ResidentSummaryRow::From(const core::Row& r) {
  return {.ClientID = r[1],
          .FullName = r[2],
          .PreferName = r[3],
          .DOB = r[4],
          .DOA = r[5],
          .DOD = r[6],
          .CauseOfDeath = r[7],
          .LeaveDate = r[8],
          .ReasonForLeaving = r[9],
          .Status = r[10],
          .RoomLocation = r[11],
          .ResidentType = r[12],
          .KeyContacts = r[13],
          .Surgery = r[14],
          .CareReviewOverview = r[15],
          .CareReviewID = r[16],
          .Address = r[17],
          .DNR = r[18],
          .DNRDetail = r[19],
          .PostCode = r[20],
          .DomCare_KeySafe = r[26],
          .DomCare_ContactNumber = r[27],
          .DomCare_EmailAddress = r[28],
          .DomCare_ContactMobile = r[29],
          .hasPostCode = r.size() >= 20,
          .fields = r};
}

// The order lets doubled escapes collapse: "&amp;amp;" becomes "&amp;" in the second pass, and the
// third takes out the remaining "amp;" to leave "&". The third pass also drops a bare "amp;"
// anywhere in the text.
core::Rows CutSummaryReply(std::string_view reply) {
  std::string text = platform::Unescape(reply);
  ReplaceAll(text, "&#x0D;", "");
  ReplaceAll(text, "&amp;", "&");
  ReplaceAll(text, "amp;", "");
  core::Rows rows;
  for (const std::string& line : core::split(text, core::kRowSeparator))
    rows.Add(core::Row(core::split(line, core::kColumnSeparator)));
  return rows;
}

ResidentFactRow ResidentFactRow::From(const core::Row& r) {
  return {.StatID = r[1], .StatArea = r[2], .StatValue = r[3], .Trend = r[4]};
}

std::vector<ResidentFactRow> ResidentFacts(const core::Rows& rows) {
  std::vector<ResidentFactRow> facts;
  for (const core::Row& r : rows) facts.push_back(ResidentFactRow::From(r));
  return facts;
}

std::vector<MonitoringArea> MonitoringAreas(const core::Rows& rows) {
  std::vector<MonitoringArea> areas;
  for (const core::Row& r : rows) areas.push_back({.MCID = r[1], .description = r[2]});
  return areas;
}

std::vector<home::TaskRow> ResidentTasks(const core::Rows& rows) {
  std::vector<home::TaskRow> tasks;
  for (const core::Row& r : rows) tasks.push_back(home::TaskRow::From(r));
  return tasks;
}

std::string TaskStatusIcon(const home::TaskRow& task) {
  if (task.status == "2") return "Images/newImages/outstandingIssue.png";
  if (task.status == "3") return "Images/newImages/urgentIssue.png";
  return "";
}

// "Ann,Bob,Cy" gives "Ann, Bob...". A space after a comma in the input stays, so "Ann, Bob" comes
// out with two spaces between the names.
std::string KeyContactsLine(const std::string& keyContacts) {
  std::vector<std::string> pieces = core::split(keyContacts, ",");
  if (pieces.empty()) return "";
  if (pieces.size() == 1) return pieces[0];
  return pieces[0] + ", " + pieces[1] + (pieces.size() > 2 ? "..." : "");
}

// A reply that is no number counts as 0, as does any other number, such as 2.
int HideIncidentsSetting(const std::string& reply) {
  std::optional<double> value = platform::ParseNumber(reply);
  return value && *value == 1 ? 1 : 0;
}

std::optional<std::string> DirectionsAddress(const ResidentSummaryRow& row) {
  if (!row.hasPostCode) return std::nullopt;
  // Passing the post code's string picks the overload from directions_address.h, so this is no
  // recursion.
  return DirectionsAddress(row.PostCode);
}

const home::TaskCodeSet& SummaryTaskCodes() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const home::TaskCodeSet codes{
      .basic = {"XX", "AB", "CO", "HI", "PA", "WL", "PE", "MA",        "FI", "BA", "WE",  "BE", "FL",  "BC", "SC",
                "MC", "IC", "AC", "CM", "PC", "EC", "ME", "OtherTask", "OB", "AM", "CON", "WC", "MBX", "QS", "CV"},
      .senior = {"RI", "MH", "CR", "FR", "GR", "MR", "ZR", "BR"},
      .checklists = true,
      .painAssessments = true,
      .capacitySection = true,
      .cannotDealTitle = "Cannot Deal with Issue",
      .cannotDealText = "You cannot presently deal with this issue on the mobile screen.  Use a main system terminal.",
      .accessDeniedText =
          "Your account does not have permission to view this. If you believe this is an error please contact an "
          "administrator",
  };
  return codes;
}

}  // namespace careplan
