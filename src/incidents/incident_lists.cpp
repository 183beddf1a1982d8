/*
 * Sorts one mixed reply into separate lists, looks up an entry's text by number, and prepares
 * follow-up labels and their lock test.
 */
#include "incidents/incident_lists.h"

#include "platform/value.h"

namespace incidents {

IncidentLists ReadIncidentLists(const core::Rows& rows) {
  IncidentLists lists;
  for (const auto& row : rows) {
    core::ChoiceList* list = nullptr;
    // Column 1 names the list; columns 2 and 3 become the entry's value and text.
    const std::string& name = row[1];
    if (name == "SummaryList") list = &lists.summaries;
    if (name == "IncidentType") list = &lists.types;
    if (name == "InjuryType") list = &lists.injuries;
    if (name == "LocationType") list = &lists.locations;
    if (name == "StaffList") list = &lists.staff;
    if (name == "ResidentList") list = &lists.residents;
    if (name == "DateRange") list = &lists.dateRanges;
    if (list) list->push_back({row[2], row[3]});
  }
  return lists;
}

std::string TextOfValue(const core::ChoiceList& list, double value) {
  for (const auto& row : list) {
    auto n = platform::ParseNumber(row[0].Text());
    // With duplicate values the first entry's text is returned.
    if (n && *n == value) return row[1].Text();
  }
  return "";
}

std::string FollowUpLabel(const FollowUp& followUp, const std::string& residentNounL, const std::string& careNoun) {
  std::string label = followUp.label;
  // Each mark is replaced once, at its first place; a label without marks comes back unchanged.
  for (auto [mark, word] : {std::pair<std::string, std::string>{"<ResidentNounL>", residentNounL},
                            std::pair<std::string, std::string>{"<CareNoun>", careNoun}})
    if (size_t at = label.find(mark); at != std::string::npos) label.replace(at, mark.size(), word);
  return label;
}

bool AllFollowUpsOffered(const std::string& lockReply) {
  // " 0 " offers all ten, while "1" or a reply that gives no number does not.
  auto n = core::ReadNumber<double>(core::trim(lockReply));
  return n && *n == 0;
}

}  // namespace incidents
