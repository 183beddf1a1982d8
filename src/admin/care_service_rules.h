#pragma once
// The care service groups as the home sends them, and how its answers to
// the group screen's saves are told apart. Nothing here draws.
#include <string>
#include <string_view>

#include "core/toolkit/replies.h"

namespace admin {

// A row of GetCareServicesGroups. Field 10 is 1 for a day centre.
struct CareGroup {
  std::string id, name, assigned, residentDefault, staffDefault, deactivatedBy, deactivatedOn, residents, staff;
  bool dayCentre = false;
};
CareGroup GroupFromRow(const core::Row& row);

// An alert's title and text.
struct Refusal {
  std::string title, text;
};

// A save of the record panel was taken: its answer says "COMPLETED" (and
// denies it nowhere).
bool GroupSaveTaken(std::string_view reply);
// A creation, a change of use or of a default closes the record panel; a
// new name keeps it open.
bool GroupSaveClosesRecord(std::string_view reply);
// Why the home refused a save of the record panel; `residents` is the
// home's plural word for residents, in lower case.
Refusal GroupSaveRefusal(std::string_view reply, const std::string& residents);
// Why it refused an assignment.
Refusal AssignmentRefusal(std::string_view reply);

}  // namespace admin
