#pragma once
// The home's staff list (GetStaffList), which every staff picker reads: rows
// "|", fields "¬", each row a staff id, a name and a status (0 for a member
// who has left; the home sends every current member before any former one).
// Callers ask and decode it differently, so each names its use, and the
// table in staff_list.cpp says what that use sends and how it decodes:
//
//   use             Param1    entities decoded          name unescaped   rows kept
//   Picker          ""        "&lt;" "&gt;"             twice            every row
//   EveryMember     "AllRes"  "&amp;"                   once             every row
//   CurrentMembers  "AllRes"  "&amp;"                   once             status above 0
//   TrainingMatrix  ""        "&amp;"                   once             status above 0
#include <string>
#include <string_view>
#include <vector>

namespace staff {

struct StaffListRow {
  std::string StaffID;
  std::string StaffName;
  // 0 for a member who has left; a missing or unreadable status reads as 0.
  long long status = 0;
  bool Current() const { return status > 0; }
};

enum class StaffListUse {
  Picker,          // the staff list overlay and the full staff list
  EveryMember,     // the administrator's staff selection: current, then former
  CurrentMembers,  // the staff COVID-check picker
  TrainingMatrix,  // the training matrix's staff filter
};

// Param1 of GetStaffList for that use.
std::string StaffListParam(StaffListUse use);
// The reply's rows as that use reads and keeps them, in reply order. The
// reply is cut at its separators before any field is decoded, so an escaped
// separator inside a name stays in the name.
std::vector<StaffListRow> ReadStaffList(std::string_view reply, StaffListUse use);
// The index of the first former member (status 0), or rows.size() when
// there is none: where the "Historic Staff Members" group begins.
size_t FirstFormerMember(const std::vector<StaffListRow>& rows);

}  // namespace staff
