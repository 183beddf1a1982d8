#pragma once
// The rows of the care plan's section menu, as rules apart from drawing:
// the staff menu in its groups, and the sections a relative's portal
// configuration opens.
#include <string>
#include <vector>

#include "core/relatives.h"
#include "core/toolkit/replies.h"
#include "platform/value.h"

namespace careplan {

// One row of the menu: a section, or a heading (number 0) that cannot be
// chosen. The caption is also the section's name in LogCarePlanAccess.
struct CarePlanMenuRow {
  int templateID = 0;
  std::string DisplayName;
  std::string Image;  // headings: the picture beside them
  bool operator==(const CarePlanMenuRow&) const = default;
};

// The staff menu, in its order, for the home's settings as they stand: the
// medication sections follow UsingMed (0 the simple profile; any other
// value, or none, the full one with the MAR), the incident analysis
// HideIncidents, the notes' and review's captions the care noun. The older
// menu puts the summary before the first heading and calls the
// professional visits "Medical Visits".
std::vector<CarePlanMenuRow> StaffMenuRows(bool older = false);
// A relative's menu: the configuration's "View Care Plan" rows that are on
// and name a section above 0, in the configuration's order, no headings.
std::vector<CarePlanMenuRow> RelativesMenuRows(const core::PortalConfig& config);
// The older relatives' menu: sections 1 to 8 in order, each whose level in
// FF reads as a number above 0 (a missing or unreadable level is not
// offered), with its picture, "CPButton" and its picture number.
std::vector<CarePlanMenuRow> FamilyMenuRows(const platform::List& levels);
// The menu of a pre-admission assessment: its home, personal details, care
// review and cost of care, always the same four.
std::vector<CarePlanMenuRow> AssessmentMenuRows();

}  // namespace careplan
