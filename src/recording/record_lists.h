#pragma once
// The lists that nearly every recording screen fetches from the home: the
// dates a record may be given (BathDates), a resident's open health issues
// (HealthIssues) and the comment lists (MonComments). Each reply is read the
// same way: "&amp;" becomes "&", the text is unescaped, then cut into rows
// at "|" (a trailing "|" adds no row) and fields at "¬".
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace recording {

// A date a record may be given. DateValue (dd/mm/yyyy) is what a save sends
// back; DisplayValue what the list shows. The server's order is kept and
// the first row is the date a form starts with.
struct DateListRow {
  std::string DateValue, DisplayValue;
};
std::vector<DateListRow> DateListRows(std::string_view reply);

// One of a resident's health issues a record may be tied to: the id that a
// save posts back and the text shown.
struct HealthIssueChoice {
  std::string id, text;
};
std::vector<HealthIssueChoice> HealthIssueChoices(std::string_view reply);

// The texts of a comment list in reply order; an empty piece between two
// separators stays as an empty text, an empty reply is an empty list.
std::vector<std::string> CommentList(std::string_view reply);

// A reply of rows "Æ" and fields "ç" (a data set), decoded as every data
// set is; rows and fields count from 1.
core::Rows DataSetRows(std::string_view reply);
// A reply of rows "|" and fields "¬", read as the lists above are.
core::Rows PipeRows(std::string_view reply);

// Drop-down rows (value, text).
core::ChoiceList Choices(const std::vector<DateListRow>& rows);
core::ChoiceList Choices(const std::vector<HealthIssueChoice>& rows);

}  // namespace recording
