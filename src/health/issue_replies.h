#pragma once
// The two replies that the review of a health issue reads before it draws:
// the resident's name and sex, and the issue's stored record.
#include <string>
#include <string_view>
#include <vector>

namespace health {

// The basic reply's fields 2 and 3: the resident's name and sex code.
struct IssueBasic {
  std::string name, sex;
};
IssueBasic ReadIssueBasic(std::string_view reply);

// The issue's fields from the details reply's first record, decoded:
// exactly `fields` of them, those the record lacks empty.
std::vector<std::string> ReadIssueDetail(std::string_view reply, size_t fields);

}  // namespace health
