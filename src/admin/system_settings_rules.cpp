/*
 * Turns the home's replies and the device's configuration text into rows and values, and supplies
 * fixed lists of choices with the presets looked up in them. Both reply readers end in the same
 * cut into rows and columns and differ only in how they decode the text first. Each list is built
 * on its first call and handed out by reference, so callers share one copy.
 */
#include "admin/system_settings_rules.h"

#include "core/files/local_files.h"
#include "platform/http.h"

namespace admin {
namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so "&amp;amp;" becomes "&amp;" and not "&". `from`
  // must not be empty, or the loop would not end.
  for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
}

core::Rows Cut(std::string_view text) {
  core::Rows rows;
  for (const std::string& row : core::split(text, core::kRowSeparator))
    rows.Add(core::Row(core::split(row, core::kColumnSeparator)));
  return rows;
}

}  // namespace

SiteSettings ReadSiteSettings(std::string_view reply) {
  std::string s(reply);
  ReplaceAll(s, "&#x0D;", "");
  ReplaceAll(s, "&amp;", "&");
  return SiteSettings(Cut(platform::Unescape(s)));
}

core::Rows ReadGroupRows(std::string_view reply) { return Cut(core::DecodeReply(reply)); }

const core::ChoiceList& StartScreenList() {
  static const core::ChoiceList list = {{"home2", "User Home Screen"},       {"adminMenu", "Administration Screen"},
                                        {"orders", "Kitchen Orders Screen"}, {"HomeScreen", "Service Status Screen"},
                                        {"VisitorBook", "V-Book"},           {"Survey", "Survey Mode"}};
  return list;
}

const core::ChoiceList& SignInList() {
  static const core::ChoiceList list = {{"Pin Access", "Pin Access"},
                                        {"QR Code Only", "QR Code Only"},
                                        {"Pin or QR Code", "Pin or QR Code"},
                                        {"Pin and QR Code", "Pin and QR Code"}};
  return list;
}

const core::ChoiceList& WeeksAheadList() {
  static const core::ChoiceList list = [] {
    core::ChoiceList weeks = {{"1", "1 Week"}};
    for (int n = 2; n <= 12; ++n) weeks.push_back({std::to_string(n), std::to_string(n) + " Weeks"});
    // Must stay the last row: WeeksAheadPreset falls back on list.back().
    weeks.push_back({"999", "Forever"});
    return weeks;
  }();
  return list;
}

const core::ChoiceList& RotaDays() {
  static const core::ChoiceList list = {{"Sunday", "Sunday"}, {"Monday", "Monday"}};
  return list;
}

std::optional<core::ChoiceRow> ChoiceFor(const core::ChoiceList& list, const std::string& value) {
  for (const core::ChoiceRow& row : list)
    if (!row.empty() && row[0].Text() == value) return row;
  return std::nullopt;
}

core::ChoiceRow WeeksAheadPreset(const std::string& days) {
  const core::ChoiceList& list = WeeksAheadList();
  // "21" gives 3 and picks "3 Weeks"; "10" gives about 1.43, equals no row and ends as "Forever",
  // as does text that is no number.
  if (std::optional<double> n = core::ReadNumber<double>(days))
    for (const core::ChoiceRow& row : list)
      if (core::ReadNumber<double>(row[0].Text()) == *n / 7) return row;
  return list.back();
}

int ReadZoomMode(std::string_view configText) {
  std::string line = core::LastLine(std::string(configText));
  if (line.empty()) return 1;
  std::string first = line.substr(0, line.find(';'));
  size_t colon = first.find("ZoomMode:");
  if (colon == std::string::npos) return 2;
  // 9 is the length of "ZoomMode:". The value runs to the end of the piece and must be exactly
  // "letterbox" to give 1.
  return first.substr(colon + 9) == "letterbox" ? 1 : 2;
}

}  // namespace admin
