#pragma once
// The rules of the handover reader, apart from drawing it: the note rows of
// its replies, the role filter, the choices of "Set Views", the search text
// it sends and the checks on what a note's video reply names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace handover {

// What a note's HasImage field says of a picture or a video beside it.
inline constexpr std::string_view kHasPicture = "Has Image!", kHasVideo = "Has Video!";

// A note of the handover. Its key, the id and the red flag joined by "_",
// names its cached picture.
struct HandoverNoteRow {
  std::string DateTime, NoteDetail, EnteredBy, EnteredWhen, RedFlag, HasImage, NoteID, ClientName, OrderID, Role;

  bool RedFlagged() const;
  bool HasPicture() const { return HasImage == kHasPicture; }
  bool HasVideo() const { return HasImage == kHasVideo; }
  // A note of headings and bodies, "»" between each.
  bool Structured() const { return OrderID == "-1"; }
  std::string Key() const { return NoteID + "_" + RedFlag; }
  // The text a row shows: a structured note's parts stand apart by a blank
  // line.
  std::string RowText() const;
  // Its parts, for the pop-up: headings at the even positions from 0.
  std::vector<std::string> Parts() const;
};

// A structured note's parts as its row shows them, a blank line between
// each.
std::string PartsText(const std::vector<std::string>& parts);

// A note reply: decoded as every data set is, rows "Æ", fields "ç". An
// empty reply is no notes.
std::vector<HandoverNoteRow> HandoverNotes(std::string_view reply);

// The same reply decoded once and kept whole: a row is cut into its fields
// only when it is asked for, so that a handover of thousands of notes cuts
// the few that it shows. Rows and fields are those of HandoverNotes.
class NoteReply {
 public:
  NoteReply() = default;
  explicit NoteReply(std::string_view reply);
  size_t size() const { return lines_.size(); }
  HandoverNoteRow Row(size_t row) const;
  // One field of a row, counted from 0 in the order of HandoverNoteRow; ""
  // where the row ends before it.
  std::string_view Field(size_t row, size_t field) const;
  std::vector<HandoverNoteRow> Rows() const;
  // The rows whose role is one of the ticked (all when none is ticked), in
  // their order, and the distinct roles in order of first appearance: as
  // ByRole and RolesOf have them.
  NoteReply ByRole(const std::vector<std::string>& ticked) const;
  std::vector<std::string> Roles() const;

  static constexpr size_t kRedFlag = 4, kHasImage = 5, kNoteId = 6, kRole = 9;

 private:
  std::shared_ptr<const std::string> text_;
  std::vector<std::string_view> lines_;
};

// The distinct roles of the notes, in order of first appearance.
std::vector<std::string> RolesOf(const std::vector<HandoverNoteRow>& notes);
// The notes whose role is one of the ticked (all when none is ticked); the
// order stays.
std::vector<HandoverNoteRow> ByRole(const std::vector<HandoverNoteRow>& notes, const std::vector<std::string>& ticked);

// A choice of "Set Views": its value, text and, for a note filtering
// group, the group's id, which is what the notes are fetched with.
struct ViewChoice {
  int value = 0;
  std::string text;
  std::string groupId;
};
// The six fixed views, then one for each group after the default (first)
// row, numbered from 7.
std::vector<ViewChoice> ViewChoices(const core::Rows& groups);

struct SearchCriteria {
  std::string residentId = "-1", residentName, startDate, endDate, phrase;
};
// The search parameter: resident, dates as typed and phrase, joined by "|".
std::string SearchText(const SearchCriteria& criteria);
// The line shown while a search is in force.
std::string CriteriaLine(const SearchCriteria& criteria);

}  // namespace handover
