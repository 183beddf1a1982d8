#pragma once
// The rules of the notes written for many residents at once, apart from
// drawing them: the residents of the list with what has been typed for
// each, the filter, and the records of the one post that saves them.
#include <string>
#include <string_view>
#include <vector>

namespace handover {

// A resident of the list and the note being written for them.
struct ManyNoteEntry {
  std::string clientId, name, careGroup;
  std::string text, shortcut;
  std::string redFlag = "0";  // days
};

// The residents of an AllResidents3 reply, in reply order, with empty notes.
std::vector<ManyNoteEntry> ManyNoteResidents(std::string_view reply);

// The filter: a care service group ("0" for all) and a search text in lower
// case ("" for none), matched anywhere in the name regardless of case.
struct ManyNoteFilter {
  std::string careGroup = "0", search;
  bool Off() const { return search.empty() && (careGroup.empty() || careGroup == "0"); }
};
bool Passes(const ManyNoteEntry& entry, const ManyNoteFilter& filter);

// The records of the save, one for each entry with a note, in order:
// client id, red flag days and text, "¿" between them and "»" after each.
// The record separators in a text become "?" and ">", so that a note can
// neither end early nor start a record for another resident.
std::string ManyNoteSaveString(const std::vector<const ManyNoteEntry*>& listed);

}  // namespace handover
