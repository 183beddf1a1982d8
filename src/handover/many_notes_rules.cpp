/*
 * Cuts a reply into one entry per resident, tests an entry against a filter and joins the entries
 * that have a note into the text of a single save. The functions share no state: entries and
 * filter are handed in.
 */
#include "handover/many_notes_rules.h"

#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "platform/value.h"

namespace handover {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is never itself replaced.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::vector<ManyNoteEntry> ManyNoteResidents(std::string_view reply) {
  std::vector<ManyNoteEntry> entries;
  for (const auto& row : core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "|", "¬"))
    if (!row[1].empty()) entries.push_back({.clientId = row[1], .name = row[2], .careGroup = row[4]});
  return entries;
}

bool Passes(const ManyNoteEntry& entry, const ManyNoteFilter& filter) {
  // Groups are compared as numbers, not as text. Once a group is chosen, an entry whose own group
  // does not parse is left out.
  if (!filter.careGroup.empty() && filter.careGroup != "0") {
    auto wanted = platform::ParseNumber(filter.careGroup), own = platform::ParseNumber(entry.careGroup);
    if (!wanted || !own || *wanted != *own) return false;
  }
  return filter.search.empty() || core::LowerCase(entry.name).find(filter.search) != std::string::npos;
}

std::string ManyNoteSaveString(const std::vector<const ManyNoteEntry*>& listed) {
  std::string records;
  for (const ManyNoteEntry* e : listed) {
    if (e->text.empty()) continue;
    std::string text = Replaced(Replaced(e->text, "¿", "?"), "»", ">");
    records += e->clientId + "¿" + (e->redFlag.empty() ? "0" : e->redFlag) + "¿" + text + "»";
  }
  return records;
}

}  // namespace handover
