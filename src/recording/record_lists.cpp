/*
 * Turns raw replies into typed rows, and those into drop-down rows. Most replies go through the
 * shared list parser; a data set is decoded and split here instead. The Choices overloads then
 * pair each row's value with its text, in the same order. Nothing is kept between calls.
 */
#include "recording/record_lists.h"

#include "core/toolkit/replies.h"

namespace recording {

std::vector<DateListRow> DateListRows(std::string_view reply) {
  std::vector<DateListRow> rows;
  // The first field becomes the value, the second the text shown.
  for (const core::Row& r : core::GetListDatasetFromResponse(reply, true)) rows.push_back({r[1], r[2]});
  return rows;
}

std::vector<HealthIssueChoice> HealthIssueChoices(std::string_view reply) {
  std::vector<HealthIssueChoice> rows;
  for (const core::Row& r : core::GetListDatasetFromResponse(reply, true)) rows.push_back({r[1], r[2]});
  return rows;
}

std::vector<std::string> CommentList(std::string_view reply) {
  std::vector<std::string> texts;
  for (const core::Row& r : core::GetListDatasetFromResponse(reply)) texts.push_back(r[2]);
  return texts;
}

core::Rows DataSetRows(std::string_view reply) {
  core::Rows rows;
  if (core::IsWebPage(reply)) return rows;  // a server's error page is no reply
  // The whole reply is decoded before it is cut, so the separators are looked for in decoded text.
  for (const auto& piece : core::split(core::DecodeReply(reply), core::kRowSeparator))
    rows.Add(core::Row(core::split(piece, core::kColumnSeparator)));
  return rows;
}

core::Rows PipeRows(std::string_view reply) { return core::GetListDatasetFromResponse(reply, true); }

core::ChoiceList Choices(const std::vector<DateListRow>& rows) {
  core::ChoiceList list;
  for (const auto& r : rows) list.push_back({r.DateValue, r.DisplayValue});
  return list;
}

core::ChoiceList Choices(const std::vector<HealthIssueChoice>& rows) {
  core::ChoiceList list;
  for (const auto& r : rows) list.push_back({r.id, r.text});
  return list;
}

}  // namespace recording
