/*
 * Turns two replies into plain fields, padding short ones with empty strings so that callers can
 * index the result without checking its length.
 */
#include "health/issue_replies.h"

#include "core/toolkit/replies.h"

namespace health {

IssueBasic ReadIssueBasic(std::string_view reply) {
  std::vector<std::string> basic = core::split(reply, core::kColumnSeparator);
  basic.resize(3);
  return {.name = basic[1], .sex = basic[2]};
}

std::vector<std::string> ReadIssueDetail(std::string_view reply, size_t fields) {
  std::string record = core::DecodeReply(reply);
  // With no row separator, find gives npos and substr keeps the whole record.
  record = record.substr(0, record.find(core::kRowSeparator));
  std::vector<std::string> detail = core::split(record, core::kColumnSeparator);
  detail.resize(fields);
  return detail;
}

}  // namespace health
