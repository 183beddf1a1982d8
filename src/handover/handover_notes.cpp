#include "handover/handover_notes.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "platform/http.h"
#include "platform/value.h"

namespace handover {

bool HandoverNoteRow::RedFlagged() const {
  auto flag = platform::ParseNumber(RedFlag);
  return flag && *flag == 1;
}

std::vector<std::string> HandoverNoteRow::Parts() const {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = NoteDetail.find("»"); at != std::string::npos; at = NoteDetail.find("»", from)) {
    parts.push_back(NoteDetail.substr(from, at - from));
    from = at + std::string("»").size();
  }
  parts.push_back(NoteDetail.substr(from));
  return parts;
}

std::string HandoverNoteRow::RowText() const {
  if (!Structured()) return NoteDetail;
  std::string text;
  bool first = true;
  for (const auto& part : Parts()) {
    if (!first) text += "\n\n";
    text += part;
    first = false;
  }
  return text;
}

std::vector<HandoverNoteRow> HandoverNotes(std::string_view reply) {
  std::vector<HandoverNoteRow> notes;
  std::string text = core::DecodeReply(reply);
  for (const auto& line : core::split(text, core::kRowSeparator)) {
    core::Row f(core::split(line, core::kColumnSeparator));
    notes.push_back({.DateTime = f[1],
                     .NoteDetail = f[2],
                     .EnteredBy = f[3],
                     .EnteredWhen = f[4],
                     .RedFlag = f[5],
                     .HasImage = f[6],
                     .NoteID = f[7],
                     .ClientName = f[8],
                     .OrderID = f[9],
                     .Role = f[10]});
  }
  return notes;
}

std::vector<std::string> RolesOf(const std::vector<HandoverNoteRow>& notes) {
  std::vector<std::string> roles;
  for (const auto& n : notes)
    if (std::find(roles.begin(), roles.end(), n.Role) == roles.end()) roles.push_back(n.Role);
  return roles;
}

std::vector<HandoverNoteRow> ByRole(const std::vector<HandoverNoteRow>& notes, const std::vector<std::string>& ticked) {
  if (ticked.empty()) return notes;
  std::vector<HandoverNoteRow> shown;
  for (const auto& n : notes)
    if (std::find(ticked.begin(), ticked.end(), n.Role) != ticked.end()) shown.push_back(n);
  return shown;
}

std::vector<ViewChoice> ViewChoices(const core::Rows& groups) {
  std::vector<ViewChoice> choices = {{1, "View All", "0"},    {2, "Default", "1"},  {3, "Pictures Only", ""},
                                     {4, "Fluid Intake", ""}, {5, "Movements", ""}, {6, "Weight Analysis", ""}};
  for (size_t n = 2; n <= groups.size(); ++n) choices.push_back({static_cast<int>(n) + 5, groups[n][2], groups[n][1]});
  return choices;
}

std::string SearchText(const SearchCriteria& c) {
  return c.residentId + "|" + c.startDate + "|" + c.endDate + "|" + c.phrase;
}

std::string CriteriaLine(const SearchCriteria& c) {
  return "Search Criteria: " + c.residentName + ", " + c.startDate + " to " + c.endDate + " - Search Text: " + c.phrase;
}

}  // namespace handover
