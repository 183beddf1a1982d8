/*
 * Turns the text of report replies into rows, details, filters and list entries, and turns the
 * filters back into the parameter text of a run. ReportRows comes first: the two From functions
 * read its rows by fixed field number, and ReportFilter::From hands a list filter's last field to
 * ListDetailsEntries. ReportLayout stands apart, a fixed table looked up by report id. No function
 * here keeps state between calls except for that table, which is built once.
 */
#include "incidents/report_rules.h"

#include <map>

#include "platform/http.h"

namespace incidents {

// The text is decoded before it is cut, so a separator that arrives percent-escaped cuts like a
// plain one. "&amp;" is decoded in a single pass: "&amp;amp;" becomes "&amp;" and goes no further.
core::Rows ReportRows(const std::string& reply) {
  std::string text;
  for (size_t i = 0; i < reply.size();) {
    if (reply.compare(i, 5, "&amp;") == 0) {
      text += '&';
      i += 5;
    } else {
      text += reply[i++];
    }
  }
  text = platform::Unescape(text);
  core::Rows rows;
  for (const std::string& row : core::split(text, core::kRowSeparator))
    rows.Add(core::Row(core::split(row, core::kColumnSeparator)));
  return rows;
}

ReportDetails ReportDetails::From(const core::Row& r) {
  ReportDetails d{.description = r[6], .name = r[8]};
  // The number gives both formats: 0 offers none, 1 the PDF, 2 the PDF and Excel. A field that is
  // not a number offers none.
  auto formats = core::ReadNumber<double>(r[7]);
  d.pdf = formats && *formats > 0;
  d.excel = formats && *formats == 2;
  auto landscape = core::ReadNumber<double>(r[9]);
  // Only a readable 0 gives the narrow page; a blank or unreadable field counts as landscape.
  d.landscape = !(landscape && *landscape == 0);
  return d;
}

ReportFilter ReportFilter::From(const core::Row& r) {
  // Here too only a readable 0 shows the filter. One with a blank field stays hidden, yet its
  // value is still sent.
  auto hidden = core::ReadNumber<double>(r[4]);
  return {.prompt = r[2],
          .freeEntry = r[3] == "FreeEntry",
          .hidden = !(hidden && *hidden == 0),
          .value = r[5],
          .entries = r[3] == "FreeEntry" ? core::ChoiceList{} : ListDetailsEntries(r[6])};
}

core::ChoiceList ListDetailsEntries(const std::string& details) {
  core::ChoiceList entries;
  // "1»Yes¿2»No" gives the values 1 and 2 with the texts Yes and No; an item without "»", such as
  // "All", is both value and text. Only the first "»" of an item divides it.
  for (const std::string& item : core::split(details, "¿")) {
    size_t at = item.find("»");
    if (at == std::string::npos)
      entries.push_back({item, item});
    else
      entries.push_back({item.substr(0, at), item.substr(at + std::string("»").size())});
  }
  return entries;
}

std::string ReportParams(const std::vector<ReportFilter>& filters, bool forFile) {
  std::string params;
  // An empty value still leaves its "ç", so later values keep their place: "5" and "" for the
  // screen give "5çç0ç".
  for (const ReportFilter& f : filters) params += f.value + "ç";
  return params + (forFile ? "1ç" : "0ç");
}

const std::vector<ReportColumn>* ReportLayout(const std::string& reportId) {
  const std::string kResident = "<ResidentNoun> Name";
  // Each column is heading, x, field, then if needed fieldX, wrap and bold. The map is static, so
  // the pointer handed out stays good and the caller must not free it.
  static const std::map<std::string, std::vector<ReportColumn>> kLayouts = {
      {"3",
       {{kResident, 10, 1},
        {"Medication", 250, 2, {}, 200},
        {"Start Date", 450, 3},
        {"End Date", 550, 4},
        {"Current Stock", 630, 5, 650},
        {"Drug Location", 760, 6}}},
      {"4",
       {{kResident, 10, 1},
        {"Medication", 250, 2, {}, 300},
        {"Current Stock", 500, 3, 530},
        {"Hours Before Out", 700, 4, 730}}},
      {"5",
       {{kResident, 10, 1}, {"Medication", 250, 2, {}, 300}, {"Target Time", 500, 3}, {"Admin Staff Member", 650, 4}}},
      {"6",
       {{kResident, 10, 1},
        {"Medication", 250, 2, {}, 300},
        {"Target Time", 500, 3},
        {"Actual Time", 650, 4},
        {"Diff (Mins)", 800, 5},
        {"Admin Staff Member", 920, 6}}},
      {"7", {{"Staff Name", 10, 1}, {"Sign In Time", 350, 2}, {"Sign Out Time", 600, 3}}},
      {"8",
       {{kResident, 10, 1},
        {"Medication Type", 250, 2},
        {"Medicine", 400, 3, {}, 300},
        {"Current Stock", 730, 4, 760}}},
      {"9", {{"Medicine Name", 100, 1, {}, 300}, {"Current Stock", 500, 2, 530}}},
      {"1010",
       {{"Pin", 10, 1, {}, 300},
        {"Title", 70, 2},
        {"First Name", 140, 3},
        {"Surname", 240, 4, {}, 0, true},
        {"Start Date", 400, 5},
        {"NI Number", 550, 6},
        {"Tel No", 650, 7},
        {"Second No", 750, 8},
        {"Email", 850, 9},
        {"Add Line 1", 1050, 10},
        {"Add Line 2", 1200, 11},
        {"Add Line 3", 1350, 12},
        {"Add Line 4", 1500, 13},
        {"Postcode", 1650, 14},
        {"Role", 1750, 15},
        {"Category", 1900, 16}}},
  };
  auto it = kLayouts.find(reportId);
  return it == kLayouts.end() ? nullptr : &it->second;
}

}  // namespace incidents
