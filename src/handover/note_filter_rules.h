#pragma once
// The rules of the note filtering groups, apart from drawing them: the
// groups as the selector names them, the filters of a group, and the
// bodies of the posts that change them.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace handover {

// A group as the selector lists it: its name with its kind.
struct NoteFilterGroup {
  std::string id, name, shown;
};
std::vector<NoteFilterGroup> NoteFilterGroups(const core::Rows& rows);

// A note filter with its state in one group. Those numbered up to 15 are
// the system's own: only switched on or off, never renamed or deleted.
struct NoteFilterRow {
  std::string FilterIndex, FilterName, FilterCode, On;
  bool IsOn() const { return On == "1"; }
  bool SystemDefault() const;
};
std::vector<NoteFilterRow> NoteFilterRows(const core::Rows& rows);

// The fields of UpdateNoteFilter after the standard ones: an index of "0"
// is a new filter; an empty name deletes a filter of the site's own.
std::string UpdateNoteFilterBody(const std::string& group, const std::string& index, const std::string& name,
                                 const std::string& code, bool on);
// The fields of CreateNoteFilterGroup: every marked filter's number
// followed by ",", and "1" for an excluding group.
std::string CreateNoteFilterGroupBody(const std::string& name, const std::vector<NoteFilterRow>& filters,
                                      const std::vector<bool>& marked, const std::string& isExclude);

}  // namespace handover
