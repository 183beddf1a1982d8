#pragma once
// The sections that a form's record is flagged for at the resident's next
// care review, as the shared RefList holds them: each section id followed
// by a comma ("3,8,"), "" for none. The form posts the text unchanged (as
// CRList, CRRefs, or RefList in a note's JSON).
#include <string>
#include <string_view>
#include <vector>

namespace carereview {

// The ids of a RefList or of an opener's comma-separated preIDs; a
// trailing comma gives no empty id, and blanks around an id are dropped.
std::vector<std::string> RefListIds(std::string_view text);
// The RefList of ids in their order.
std::string RefListText(const std::vector<std::string>& ids);

}  // namespace carereview
