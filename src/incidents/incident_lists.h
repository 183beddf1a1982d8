#pragma once
// What the incident screens share: the home's incident lists, read from one
// reply in which every row names its list, and the ten follow-up actions
// with their labels and the keys they are posted under.
#include <array>
#include <string>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace incidents {

// The entry whose text stands for an answer typed in a box of its own.
inline constexpr const char* kOtherEntry = "Other";

// The lists of a GetIncidentLists_v2 reply, each in reply order as
// drop-down rows (value, text). Rows of an unknown list are left out.
struct IncidentLists {
  core::ChoiceList summaries, types, injuries, locations, staff, residents, dateRanges;
};
IncidentLists ReadIncidentLists(const core::Rows& rows);

// The text of the entry whose value is numerically `value`; "" when none.
std::string TextOfValue(const core::ChoiceList& list, double value);

struct FollowUp {
  const char* key;
  // "<ResidentNounL>" and "<CareNoun>" stand for the site's wording.
  const char* label;
};
inline constexpr std::array<FollowUp, 10> kFollowUps = {{
    {"ActionEmergency", "Contact emergency services:"},
    {"ActionFamily", "Notify Family Members:"},
    {"ActionManagement", "Inform management of Incident:"},
    {"ActionRIDDOR", "Flag as possible RIDDOR Notifiable Incident:"},
    {"ActionCQC", "Flag as possible Regulatory Notifiable Incident:"},
    {"ActionCheck", "Place <ResidentNounL> on 30 minute Wellbeing check:"},
    {"ActionRisk", "Flag Risk Assessments to be reviewed:"},
    {"ActionCareReview", "Flag <CareNoun> Review to be reviewed:"},
    {"ActionCustom", "Raise a Custom Task or Action:"},
    {"ActionHealthIssue", "Raise a Health Issue:"},
}};
// The one action offered while the home locks the others.
inline constexpr size_t kManagementFollowUp = 2;
inline constexpr size_t kHealthIssueFollowUp = 9;
// The label with the site's wording in place.
std::string FollowUpLabel(const FollowUp& followUp, const std::string& residentNounL, const std::string& careNoun);
// Whether the home's "IncidentFollowUpLock" reply offers all ten: only a
// reply that reads as the number 0 does.
bool AllFollowUpsOffered(const std::string& lockReply);

}  // namespace incidents
