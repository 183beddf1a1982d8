/*
 * Reads the home's group rows into CareGroup records and sorts its free-text replies into outcomes
 * by the words found in them. A reply to a save goes first to GroupSaveTaken; a taken one is then
 * put to GroupSaveClosesRecord, a refused one to GroupSaveRefusal for the alert to show.
 * AssignmentRefusal does that last step for assignments. No state is kept between calls, so each
 * answer depends on the arguments alone.
 */
#include "admin/care_service_rules.h"

#include <array>
#include <utility>

namespace admin {
namespace {

// The match is case-sensitive and may fall anywhere in the reply.
bool Holds(std::string_view reply, std::string_view word) { return reply.find(word) != std::string_view::npos; }

constexpr const char* kUnknownTitle = "Unkown Error";
constexpr const char* kUnknownText = "There was an unkown error saving your record.  Please contact support.";

}  // namespace

// The initialisers must keep the order in which CareGroup declares its fields, as designated
// initialisers require.
CareGroup GroupFromRow(const core::Row& r) {
  return {.id = r[1],
          .name = r[2],
          .assigned = r[3],
          .residentDefault = r[4],
          .staffDefault = r[5],
          .deactivatedBy = r[6],
          .deactivatedOn = r[7],
          .residents = r[8],
          .staff = r[9],
          .dayCentre = core::ReadNumber<double>(r[10]) == 1.0};
}

bool GroupSaveTaken(std::string_view reply) { return core::SaysSuccess(reply, "COMPLETED"); }

// A bare "COMPLETED" matches none of these longer phrases, so it gives false and the panel stays
// open.
bool GroupSaveClosesRecord(std::string_view reply) {
  for (std::string_view word :
       {"COMPLETED NEW", "COMPLETED DEACTIVATED", "COMPLETED REACTIVATED", "COMPLETED DEFCHANGE"})
    if (Holds(reply, word)) return true;
  return false;
}

// The web page test comes first, so that words which happen to stand in a page's text are not
// taken for a refusal.
Refusal GroupSaveRefusal(std::string_view reply, const std::string& residents) {
  if (core::IsWebPage(reply)) return {kUnknownTitle, kUnknownText};
  const std::array<std::pair<const char*, std::string>, 6> refusals = {{
      {"NAME CLASH",
       "We cannot save this service group name as the name must be unique.  Please choose a unique name.  "},
      {"NAME TOO SHORT",
       "We cannot save this service group name as the name length is too short.  Service Groups Names must be "
       "over 5 characters.  "},
      {"STILL ASSIGNED",
       "We cannot deactivate this group as you still have active " + residents + " or active staff assigned. "},
      {"ONE ACTIVE ONLY",
       "We cannot deactivate this group as that would mean you would have no active groups.  You must have at "
       "least 1 active service group. "},
      {"NO DEFAULT",
       "We cannot deactivate this group as this would remove the only default service group for clients or "
       "staff.  Set another group as default first before you deactivate. "},
      {"NO STAFF DEF",
       "We cannot clear the default for this group as at least one group must be the default service group for "
       "new staff."},
  }};
  // The first match wins, and "ERROR" is tried only afterwards: "ERROR: NAME CLASH" gives the name
  // clash text under "Save Failed".
  for (const auto& [word, text] : refusals)
    if (Holds(reply, word)) return {"Save Failed", text};
  if (Holds(reply, "ERROR")) return {"Error", "There was an error completing this process: " + std::string(reply)};
  return {kUnknownTitle, kUnknownText};
}

Refusal AssignmentRefusal(std::string_view reply) {
  if (!core::IsWebPage(reply) && Holds(reply, "ERROR"))
    return {"Error", "There was an error completing this process: " + std::string(reply)};
  return {kUnknownTitle, kUnknownText};
}

}  // namespace admin
