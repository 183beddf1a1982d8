#pragma once
// The member of staff's unfinished forms of the web edition as the drafts
// list reads them, and the list's filters as plain functions.
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace custommonitoring {

struct FormDraft {
  std::string name, type, assigneeType, assignedTo, assigneeId, updated, guid, formId;
};
std::vector<FormDraft> ReadFormDrafts(const core::Rows& rows);

// (0 "(Show All)"), (1 "Monitoring"), (2 "Risk"), (3 "Incident").
core::ChoiceList DraftTypeFilter();
// The text of a filter value; "" for "(Show All)" or an unknown value.
std::string TypeText(const std::string& value);
// The drafts, in order, whose type is `type` exactly (none: any) and whose
// name or assignee holds `search` in any letter case, as plain text.
std::vector<FormDraft> FilterDrafts(const std::vector<FormDraft>& drafts, const std::string& type,
                                    const std::string& search);
// The picture beside a type; "" for a type of its own.
std::string TypeIcon(const std::string& type);
// A name longer than 32 characters: its first 32 and "...".
std::string ShortName(const std::string& name);

}  // namespace custommonitoring
