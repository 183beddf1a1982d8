/*
 * Turns the rows of a server reply into drafts and narrows them by type and search text, as plain
 * functions that keep no state. The type texts tie them together: TypeText yields the word that
 * FilterDrafts compares with a draft's type and that TypeIcon knows.
 */
#include "custommonitoring/form_draft_rows.h"

#include <algorithm>
#include <cctype>

namespace custommonitoring {

namespace {

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for most negative values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::vector<FormDraft> ReadFormDrafts(const core::Rows& rows) {
  std::vector<FormDraft> drafts;
  for (const core::Row& r : rows) {
    // A row is dropped when both its name and its guid are empty; one of the two is enough to keep
    // it.
    if (r[2].empty() && r[8].empty()) continue;
    // Filled by position, and every field is a string, so a changed field order in FormDraft would
    // still compile and put values in the wrong fields.
    drafts.push_back({r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]});
  }
  return drafts;
}

core::ChoiceList DraftTypeFilter() {
  return {{platform::Value("0"), platform::Value("(Show All)")},
          {platform::Value("1"), platform::Value("Monitoring")},
          {platform::Value("2"), platform::Value("Risk")},
          {platform::Value("3"), platform::Value("Incident")}};
}

std::string TypeText(const std::string& value) {
  // Without this the loop would return "(Show All)", and the filter would look for drafts of that
  // type.
  if (value == "0") return "";
  for (const core::ChoiceRow& row : DraftTypeFilter())
    if (row[0].Text() == value) return row[1].Text();
  return "";
}

std::vector<FormDraft> FilterDrafts(const std::vector<FormDraft>& drafts, const std::string& type,
                                    const std::string& search) {
  std::string wanted = Lower(search);
  std::vector<FormDraft> shown;
  for (const FormDraft& d : drafts) {
    if (!type.empty() && d.type != type) continue;
    if (!wanted.empty() && Lower(d.name).find(wanted) == std::string::npos &&
        Lower(d.assignedTo).find(wanted) == std::string::npos)
      continue;
    shown.push_back(d);
  }
  return shown;
}

std::string TypeIcon(const std::string& type) {
  if (type == "Monitoring") return "Images/monitoringIcon2.png";
  if (type == "Risk") return "Images/riskIcon.png";
  if (type == "Incident") return "Images/incidentIcon2.png";
  return "";
}

// A name of exactly 32 stays whole; one of 33 comes out 35 long with its dots.
std::string ShortName(const std::string& name) { return name.size() > 32 ? name.substr(0, 32) + "..." : name; }

}  // namespace custommonitoring
