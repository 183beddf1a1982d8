/*
 * Maps each use of the staff list to one row of settings, which drives both what is asked for and
 * how the reply is read. The same StaffListUse must go to StaffListParam and to ReadStaffList, or
 * a reply is read by another use's rules. FirstFormerMember then works on rows already read and
 * kept.
 */
#include "staff/staff_list.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace staff {
namespace {

struct UseRow {
  const char* param1;
  bool angleEntities;  // "&lt;" and "&gt;"; otherwise "&amp;"
  bool nameTwice;      // the name is unescaped once more after the whole text
  bool currentOnly;
};

// The rows are static, so the reference stays valid after the call.
const UseRow& RowFor(StaffListUse use) {
  static const UseRow kPicker{"", true, true, false};
  static const UseRow kEveryMember{"AllRes", false, false, false};
  static const UseRow kCurrentMembers{"AllRes", false, false, true};
  static const UseRow kTrainingMatrix{"", false, false, true};
  switch (use) {
    case StaffListUse::Picker:
      return kPicker;
    case StaffListUse::EveryMember:
      return kEveryMember;
    case StaffListUse::CurrentMembers:
      return kCurrentMembers;
    case StaffListUse::TrainingMatrix:
      return kTrainingMatrix;
  }
  return kPicker;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Decoded(std::string field, const UseRow& use) {
  if (use.angleEntities) {
    Replace(field, "&lt;", "<");
    Replace(field, "&gt;", ">");
  } else {
    Replace(field, "&amp;", "&");
  }
  // Entities go first, so one that appears only by unescaping, as in "%26lt;", stays the text
  // "&lt;".
  return platform::Unescape(field);
}

}  // namespace

std::string StaffListParam(StaffListUse use) { return RowFor(use).param1; }

std::vector<StaffListRow> ReadStaffList(std::string_view reply, StaffListUse use) {
  const UseRow& how = RowFor(use);
  std::vector<StaffListRow> rows;
  for (const std::string& line : core::split(reply, "|")) {
    core::Row fields(core::split(line, "¬"));
    if (fields.empty()) continue;
    StaffListRow row{.StaffID = Decoded(fields[1], how), .StaffName = Decoded(fields[2], how)};
    // A doubly escaped name needs this second pass: "%2541" is "%41" after the first and "A" after
    // this one.
    if (how.nameTwice) row.StaffName = platform::Unescape(row.StaffName);
    row.status = core::ReadNumber<long long>(Decoded(fields[3], how)).value_or(0);
    if (how.currentOnly && !row.Current()) continue;
    rows.push_back(std::move(row));
  }
  return rows;
}

size_t FirstFormerMember(const std::vector<StaffListRow>& rows) {
  // Relies on current members coming first: statuses 2, 1, 0, 0 give 2.
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].Current()) return i;
  return rows.size();
}

}  // namespace staff
