#pragma once
// What the report browser reads and sends, apart from its drawing: the
// report's details, its filters and their values, the parameter text of a
// run, and the columns of the on-screen table of the reports it knows.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace incidents {

// The rows of a report command's reply: "&amp;" and the percent escapes
// decoded, no other entity, cut at "Æ" and "ç".
core::Rows ReportRows(const std::string& reply);

struct ReportDetails {
  std::string description, name;
  bool pdf = false, excel = false;
  bool landscape = true;
  static ReportDetails From(const core::Row& row);
};

struct ReportFilter {
  std::string prompt;
  bool freeEntry = false;
  bool hidden = false;
  std::string value;         // the current value, the default at first
  core::ChoiceList entries;  // of a list filter
  static ReportFilter From(const core::Row& row);
};

// The entries of a list filter: items between "¿", each a value and its
// text either side of "»".
core::ChoiceList ListDetailsEntries(const std::string& details);

// Every filter's value in order, hidden ones too, each followed by "ç",
// then "0ç" for a run on screen or "1ç" for a file.
std::string ReportParams(const std::vector<ReportFilter>& filters, bool forFile);

struct ReportColumn {
  std::string heading;  // "<ResidentNoun>" stands for the site's word
  double x;
  int field;
  std::optional<double> fieldX;  // where the field stands, when not at x
  double wrap = 0;               // 0: one line
  bool bold = false;
};

// The columns of the reports the client knows; none for any other id.
const std::vector<ReportColumn>* ReportLayout(const std::string& reportId);

}  // namespace incidents
