/*
 * Turns a resident reply into rows and works out what a bulk screen needs from them, without
 * drawing anything. The vector built by ResidentRows is the shared state: PreTick and ApplyScan
 * change ticks in it, and TickedIds reads the ticks back for the save. SearchRows yields positions
 * in that vector and TileRows groups such positions into tiles, so both results go stale once the
 * vector is reordered or rebuilt.
 */
#include "recording/bulk_residents.h"

#include <set>

#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "platform/http.h"
#include "platform/value.h"

namespace recording {
namespace {

bool SameId(const std::string& text, double id) {
  auto n = platform::ParseNumber(text);
  return n && *n == id;
}

}  // namespace

std::vector<BulkResidentRow> ResidentRows(std::string_view reply, const ResidentLayout& l) {
  std::vector<BulkResidentRow> rows;
  auto at = [](const core::Row& r, int n) { return n > 0 ? r[static_cast<size_t>(n)] : std::string(); };
  for (const core::Row& r : core::GetListDatasetFromResponse(reply, true))
    rows.push_back({.MCID = at(r, l.mcid),
                    .DisplayName = at(r, l.name),
                    .ClientID = at(r, l.clientId),
                    .SiteName = at(r, l.siteName),
                    .SiteGUID = at(r, l.siteGuid),
                    .ClientGUID = at(r, l.clientGuid),
                    .ClientStatus = at(r, l.status),
                    .Detail = at(r, l.detail)});
  return rows;
}

void PreTick(std::vector<BulkResidentRow>& rows, double clientId) {
  if (clientId == 0) return;
  BulkResidentRow* match = nullptr;
  for (auto& row : rows) {
    if (!SameId(row.ClientID, clientId)) continue;
    // A second match leaves before anything is ticked, which is why the tick waits for the end of
    // the loop: ids 7, 9, 7 with client id 7 tick nobody.
    if (match) return;
    match = &row;
  }
  if (match) match->ticked = true;
}

ScanResult ApplyScan(std::vector<BulkResidentRow>& rows, const std::string& scanned, const std::string& prefix) {
  std::vector<std::string> fields = core::split(scanned, ";");
  if (fields.empty() || fields[0] != prefix) return ScanResult::Invalid;
  auto id = platform::ParseNumber(fields.size() > 1 ? fields[1] : "");
  if (!id) return ScanResult::NotFound;
  std::vector<BulkResidentRow*> matches;
  for (auto& row : rows)
    if (SameId(row.ClientID, *id)) matches.push_back(&row);
  // Other sites' rows drop out only when the id is ambiguous, so a lone match from another site
  // still toggles. Two of the home's own rows with one id remain two matches and end as NotFound.
  if (matches.size() > 1) std::erase_if(matches, [](const BulkResidentRow* r) { return r->OtherSite(); });
  if (matches.size() != 1) return ScanResult::NotFound;
  matches[0]->ticked = !matches[0]->ticked;
  return ScanResult::Toggled;
}

std::vector<TileRow> TileRows(const std::vector<BulkResidentRow>& rows, size_t perRow,
                              const std::vector<size_t>* shown) {
  std::vector<TileRow> tiles;
  if (perRow == 0) return tiles;
  std::vector<size_t> all;
  if (!shown) {
    for (size_t i = 0; i < rows.size(); ++i) all.push_back(i);
    shown = &all;
  }
  for (bool other : {true, false}) {
    size_t first = tiles.size();
    for (size_t i : *shown) {
      if (i >= rows.size() || rows[i].OtherSite() != other) continue;
      // The size test comes first so that back() is not called on an empty vector; it also starts
      // a fresh tile for each group. With two a row, three residents of other sites and one of the
      // home's own give tiles of 2, 1 and 1.
      if (tiles.size() == first || tiles.back().members.size() == perRow) tiles.push_back({.otherSite = other});
      tiles.back().members.push_back(i);
    }
  }
  return tiles;
}

std::vector<size_t> SearchRows(const std::vector<BulkResidentRow>& rows, const std::string& text) {
  std::string wanted = core::LowerCase(text);
  std::vector<size_t> shown;
  std::set<std::string> taken;
  for (size_t i = 0; i < rows.size(); ++i) {
    const BulkResidentRow& r = rows[i];
    if (!r.ticked && core::LowerCase(r.DisplayName).find(wanted) == std::string::npos) continue;
    // The GUID is claimed only by a row that passed the filter above, so a hidden row cannot
    // suppress a later one. Rows without a GUID are not compared with each other.
    if (!r.ClientGUID.empty() && !taken.insert(r.ClientGUID).second) continue;
    shown.push_back(i);
  }
  return shown;
}

std::string TickedIds(const std::vector<BulkResidentRow>& rows) {
  std::string ids;
  for (const auto& r : rows) {
    if (!r.ticked) continue;
    bool whole = !r.MCID.empty() && r.MCID.find_first_not_of("0123456789") == std::string::npos;
    ids += (whole ? r.MCID : platform::EscapeForServer(r.MCID)) + ",";
  }
  return ids;
}

std::vector<BulkDate> BulkDates(std::string_view reply, bool partOfDay) {
  std::vector<BulkDate> dates;
  for (const core::Row& r : core::GetListDatasetFromResponse(reply, true))
    dates.push_back(partOfDay ? BulkDate{r[1], r[2], r[3]} : BulkDate{r[1], "", r[2]});
  return dates;
}

size_t DefaultDateIndex(size_t count, int hour, bool byHour) { return byHour && count > 1 && hour > 15 ? 1 : 0; }

}  // namespace recording
