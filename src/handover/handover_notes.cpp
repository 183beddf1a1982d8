/*
 * Cuts a server reply into handover notes, narrows them by role and builds the texts shown or sent
 * for them. A NoteReply decodes the reply once and keeps it as one shared string, with a view into
 * it for each row; fields are cut out only when Row or Field asks. Narrowing by role copies views,
 * not text, so each result has to hold the shared string too. The free functions below apply the
 * same role rules to rows already built.
 */
#include "handover/handover_notes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/pictures.h"
#include "platform/http.h"
#include "platform/value.h"

namespace handover {
namespace {

// More than one byte long in UTF-8, so Parts steps on by its size and not by 1.
constexpr std::string_view kPartSeparator = "»";

}  // namespace

// Text that is not a number counts as not flagged, as does any number other than 1.
bool HandoverNoteRow::RedFlagged() const {
  auto flag = platform::ParseNumber(RedFlag);
  return flag && *flag == 1;
}

// There is always at least one part: an empty detail gives one empty part, "a»b" gives "a" and
// "b", and "a»" gives "a" and an empty one.
std::vector<std::string> HandoverNoteRow::Parts() const {
  std::vector<std::string> parts;
  const std::string_view detail = NoteDetail;
  size_t from = 0;
  for (size_t at = detail.find(kPartSeparator); at != std::string_view::npos; at = detail.find(kPartSeparator, from)) {
    parts.emplace_back(detail.substr(from, at - from));
    from = at + kPartSeparator.size();
  }
  parts.emplace_back(detail.substr(from));
  return parts;
}

// Puts a blank line between parts but none at either end; no parts give an empty text.
std::string PartsText(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += "\n\n";
    text += parts[i];
  }
  return text;
}

std::string HandoverNoteRow::RowText() const { return Structured() ? PartsText(Parts()) : NoteDetail; }

// The rows are cut as core::split cuts them (a last row counts only when it
// is not empty) and a missing field reads as empty, as core::Row has it; but
// the reply is decoded once, and each field is taken from it in place when
// its row is read.
NoteReply::NoteReply(std::string_view reply) {
  // Held through a pointer so that the characters stay put when a NoteReply is copied or moved;
  // the views in lines_ would otherwise dangle, above all with short strings.
  auto text = std::make_shared<const std::string>(core::DecodeReply(reply));
  const std::string_view all = *text, rowSeparator = core::kRowSeparator;
  // Used only to reserve room: one more than the separators found, which may be one too many when
  // the text ends in a separator.
  size_t rows = 1;
  for (size_t at = all.find(rowSeparator); at != std::string_view::npos; at = all.find(rowSeparator, at + 1)) ++rows;
  lines_.reserve(rows);
  // An empty row between two separators is kept. A separator at the very end brings start up to
  // the size and ends the loop, so no empty last row is added.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(rowSeparator, start);
    if (end == std::string_view::npos) end = all.size();
    lines_.push_back(all.substr(start, end - start));
    start = end + rowSeparator.size();
  }
  text_ = std::move(text);
}

// Rows count from 0 here, and the caller must keep within the number of lines.
HandoverNoteRow NoteReply::Row(size_t row) const {
  HandoverNoteRow n;
  const std::string_view line = lines_[row], fieldSeparator = core::kColumnSeparator;
  // The order is that of the fields in the reply. Members the line does not reach stay empty, and
  // anything after the tenth field is ignored.
  std::string* fields[] = {&n.DateTime, &n.NoteDetail, &n.EnteredBy,  &n.EnteredWhen, &n.RedFlag,
                           &n.HasImage, &n.NoteID,     &n.ClientName, &n.OrderID,     &n.Role};
  size_t from = 0;
  for (std::string* field : fields) {
    size_t at = line.find(fieldSeparator, from);
    if (at == std::string_view::npos) {
      field->assign(line.substr(from));
      break;
    }
    field->assign(line.substr(from, at - from));
    from = at + fieldSeparator.size();
  }
  return n;
}

// Finds one field without building the row. The view points into the shared text, so it must not
// outlive the last NoteReply that holds it. With a comma as separator, field 1 of "a,b,c" starts
// at 2 and gives "b".
std::string_view NoteReply::Field(size_t row, size_t field) const {
  const std::string_view line = lines_[row], fieldSeparator = core::kColumnSeparator;
  size_t from = 0;
  for (size_t i = 0; i < field; ++i) {
    size_t at = line.find(fieldSeparator, from);
    if (at == std::string_view::npos) return {};
    from = at + fieldSeparator.size();
  }
  size_t at = line.find(fieldSeparator, from);
  return line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
}

std::vector<HandoverNoteRow> NoteReply::Rows() const {
  std::vector<HandoverNoteRow> rows;
  rows.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) rows.push_back(Row(i));
  return rows;
}

// Nothing ticked means no narrowing, not an empty result.
NoteReply NoteReply::ByRole(const std::vector<std::string>& ticked) const {
  if (ticked.empty()) return *this;
  NoteReply shown;
  shown.text_ = text_;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (std::find(ticked.begin(), ticked.end(), Field(i, kRole)) != ticked.end()) shown.lines_.push_back(lines_[i]);
  return shown;
}

// Each role once, in order of first appearance. A row without a role adds an empty one.
std::vector<std::string> NoteReply::Roles() const {
  std::vector<std::string> roles;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view role = Field(i, kRole);
    if (std::find(roles.begin(), roles.end(), role) == roles.end()) roles.emplace_back(role);
  }
  return roles;
}

std::vector<HandoverNoteRow> HandoverNotes(std::string_view reply) { return NoteReply(reply).Rows(); }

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
  // groups counts from 1 and its first entry is passed over. Numbers go on after the six fixed
  // views: entry 2 becomes 7, entry 3 becomes 8.
  for (size_t n = 2; n <= groups.size(); ++n) choices.push_back({static_cast<int>(n) + 5, groups[n][2], groups[n][1]});
  return choices;
}

// Empty criteria keep their place: a phrase "fall" alone gives "|||fall".
std::string SearchText(const SearchCriteria& c) {
  return c.residentId + "|" + c.startDate + "|" + c.endDate + "|" + c.phrase;
}

std::string CriteriaLine(const SearchCriteria& c) {
  return "Search Criteria: " + c.residentName + ", " + c.startDate + " to " + c.endDate + " - Search Text: " + c.phrase;
}

}  // namespace handover
