/*
 * Turns reply rows into groups and filters, and builds the bodies of the posts that change them.
 * The row functions read by position from field 1, and the index read there goes back in the
 * bodies as the same text.
 */
#include "handover/note_filter_rules.h"

#include "core/link/builders.h"

namespace handover {

std::vector<NoteFilterGroup> NoteFilterGroups(const core::Rows& rows) {
  std::vector<NoteFilterGroup> groups;
  for (const auto& row : rows) {
    const std::string& mode = row[3];
    // Mode "1" turns "Falls" into "Falls (Exclude)"; a mode other than "0" or "1" leaves the name
    // bare.
    std::string suffix = mode == "1" ? " (Exclude)" : mode == "0" ? " (Include)" : "";
    groups.push_back({row[1], row[2], row[2] + suffix});
  }
  return groups;
}

bool NoteFilterRow::SystemDefault() const {
  // An index that does not read as a number counts as the site's own.
  auto index = core::ReadNumber<long long>(FilterIndex);
  return index && *index <= 15;
}

std::vector<NoteFilterRow> NoteFilterRows(const core::Rows& rows) {
  std::vector<NoteFilterRow> filters;
  for (const auto& row : rows) filters.push_back({row[1], row[2], row[3], row[4]});
  return filters;
}

std::string UpdateNoteFilterBody(const std::string& group, const std::string& index, const std::string& name,
                                 const std::string& code, bool on) {
  core::NetworkParamsBuilder body(true);
  body.Append("FilterGroup", group)
      .Append("FilterIndex", index)
      .Append("FilterName", name)
      .Append("FilterCode", code)
      .Append("FilterDefault", on ? "1" : "0");
  return body.postString();
}

std::string CreateNoteFilterGroupBody(const std::string& name, const std::vector<NoteFilterRow>& filters,
                                      const std::vector<bool>& marked, const std::string& isExclude) {
  std::string list;
  // Marks pair with filters by position, and the shorter list ends the loop. Marking indexes 3 and
  // 17 gives "3,17,".
  for (size_t i = 0; i < filters.size() && i < marked.size(); ++i)
    if (marked[i]) list += filters[i].FilterIndex + ",";
  core::NetworkParamsBuilder body(true);
  body.Append("FilterGroupName", name).Append("ListOfYes", list).Append("isExclude", isExclude);
  return body.postString();
}

}  // namespace handover
