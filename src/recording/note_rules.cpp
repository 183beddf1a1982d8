/*
 * Turns server replies into the note's resident and shortcut rows, and the ticked rows into a
 * display line and a JSON record. The functions keep no state between calls: rows go in and a new
 * result comes out. Row order matters throughout, since it decides the display line and the site
 * runs.
 */
#include "recording/note_rules.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"
#include "recording/monitoring_save.h"

namespace recording {

std::vector<BulkResidentRow> NoteResidentRows(std::string_view reply) {
  return ResidentRows(reply, kNoteResidentLayout);
}

bool LoadedResident::Any() const { return !clientGuid.empty() || (!clientId.empty() && clientId != "0"); }

size_t LoadedRow(const std::vector<BulkResidentRow>& rows, const LoadedResident& loaded) {
  if (!loaded.clientGuid.empty())
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].ClientGUID == loaded.clientGuid) return i;
  // A GUID that matched no row ends up here too, so the id is the fallback.
  if (loaded.clientId.empty() || loaded.clientId == "0") return std::string::npos;
  size_t only = std::string::npos, count = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].ClientID != loaded.clientId) continue;
    // A home row wins even after other sites' rows were counted, so the count below matters only
    // when there is no home row.
    if (!rows[i].OtherSite()) return i;
    only = i;
    ++count;
  }
  return count == 1 ? only : std::string::npos;
}

std::vector<BulkResidentRow> KeepTicked(const std::vector<BulkResidentRow>& before,
                                        std::vector<BulkResidentRow> arrived) {
  std::vector<BulkResidentRow> rows;
  for (const auto& r : before)
    if (r.ticked) rows.push_back(r);
  // Fixed before the loop, so arrivals are compared with the kept rows and not with each other.
  // GUID, site and id must all match: the same GUID at another site is a new row.
  size_t kept = rows.size();
  for (auto& r : arrived) {
    bool listed = false;
    for (size_t i = 0; i < kept; ++i)
      listed |= rows[i].ClientGUID == r.ClientGUID && rows[i].SiteGUID == r.SiteGUID && rows[i].ClientID == r.ClientID;
    if (!listed) rows.push_back(std::move(r));
  }
  return rows;
}

std::string SelectedLine(const std::vector<BulkResidentRow>& rows) {
  std::string line;
  bool broken = false;
  for (const auto& r : rows) {
    if (!r.ticked) continue;
    if (!line.empty()) line += broken && line.ends_with("\n") ? "" : ", ";
    line += r.Detail;
    // Tested before the break: a name taking the line from 45 to 107 ends it with no line break.
    if (line.size() > 100) return line + "...more";
    if (!broken && line.size() > 50) {
      line += ",\n";
      broken = true;
    }
  }
  if (line.ends_with(",\n")) line.resize(line.size() - 2);
  return line;
}

std::string NoteRecordJson(const NoteRecord& note, const std::vector<BulkResidentRow>& rows) {
  std::vector<SiteRow> sites;
  sites.reserve(rows.size());
  // Unticked rows go in as well, so a site with nobody ticked still gets a run, with an empty
  // SaveString.
  for (const auto& r : rows) sites.push_back({r.SiteGUID, r.ClientID, r.ticked});
  MonitoringSave record{.StaffGuid = note.staffGuid,
                        .DateValue = note.dateValue,
                        .Comment = note.comment,
                        .SiteSave = SiteRuns(sites),
                        .siteKey = "SiteGUID"};
  record.extra["ImageID1"] = note.imageId;
  record.extra["RedFlag"] = note.redFlag;
  record.extra["HealthIssue"] = note.healthIssue;
  record.extra["RefList"] = note.refList;
  return MonitoringSaveJson(record);
}

std::vector<ShortcutNoteRow> ShortcutNoteRows(std::string text) {
  auto replaceAll = [&text](const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  // The order matters: "&amp;amp;gt;" becomes "&amp;gt;", then "&gt;", then ">".
  replaceAll("&#x0D;", "");
  replaceAll("&amp;", "&");
  replaceAll("amp;", "");
  replaceAll("&gt;", ">");
  std::vector<ShortcutNoteRow> rows;
  for (const auto& row : core::GetListDatasetFromResponse(platform::Unescape(text), true))
    rows.push_back({row[1], row[2]});
  return rows;
}

}  // namespace recording
