/*
 * Turns the home's rows into residents and list items, changes who is chosen, and builds the texts
 * an entry is posted with. The functions share no state: the caller owns the resident vector,
 * which ReadMultiResidents fills, SelectAll and ApplyResidentScan change in place, and
 * SelectedCount and McidList read. MultiEntryBody comes last, as it takes the finished id list and
 * comment inside a MultiEntry.
 */
#include "custommonitoring/custom_multi_rules.h"

#include <algorithm>

#include "core/link/builders.h"
#include "platform/http.h"

namespace custommonitoring {

std::vector<MultiResident> ReadMultiResidents(const core::Rows& rows) {
  std::vector<MultiResident> residents;
  for (const core::Row& r : rows)
    // The id goes into the post as it stands: only a whole number is one.
    if (core::ReadNumber<long long>(r[1]))
      residents.push_back({.mcid = core::trim(r[1]), .name = r[2], .clientId = r[3]});
  return residents;
}

size_t SelectedCount(const std::vector<MultiResident>& residents) {
  return static_cast<size_t>(
      std::count_if(residents.begin(), residents.end(), [](const MultiResident& r) { return r.selected; }));
}

void SelectAll(std::vector<MultiResident>& residents, bool selected) {
  for (MultiResident& r : residents) r.selected = selected;
}

ScanOutcome ApplyResidentScan(std::vector<MultiResident>& residents, const std::string& scanned,
                              const std::string& prefix) {
  std::vector<std::string> fields = core::split(scanned, ";");
  if (fields.empty() || fields[0] != prefix) return ScanOutcome::Invalid;
  // A missing or non-numeric id leaves this empty, and the test of `id` in the loop then matches
  // nobody. Without that test an empty id would equal a resident's unreadable clientId, as two
  // empty optionals compare equal. With "QR;12" and the prefix "QR", every resident whose clientId
  // reads as 12 is flipped.
  auto id = core::ReadNumber<double>(fields.size() > 1 ? fields[1] : "");
  bool found = false;
  for (MultiResident& r : residents)
    if (id && core::ReadNumber<double>(r.clientId) == id) {
      r.selected = !r.selected;
      found = true;
    }
  return found ? ScanOutcome::Flipped : ScanOutcome::NotFound;
}

std::vector<ListItem> NamedList(const core::Rows& rows, const std::string& name) {
  std::vector<ListItem> items;
  for (const core::Row& r : rows)
    if (r[1] == name) items.push_back({r[2], r[3]});
  return items;
}

std::string SwitchedTexts(const std::vector<ListItem>& items, const std::vector<bool>& on) {
  std::string text;
  // Stops at the shorter of the two vectors, so an item without a switch counts as off. Items A,
  // B, C switched yes, no, yes give "A, C".
  for (size_t i = 0; i < items.size() && i < on.size(); ++i)
    if (on[i]) text += (text.empty() ? "" : ", ") + items[i].text;
  return text;
}

std::string AddBuiltComment(const std::string& field, const std::string& built) {
  return field.empty() ? built : field + "\r\n" + built;
}

std::string McidList(const std::vector<MultiResident>& residents) {
  std::string list;
  for (const MultiResident& r : residents)
    if (r.selected) list += r.mcid + ",";
  return list;
}

std::string MultiEntryBody(const MultiEntry& entry) {
  core::NetworkParamsBuilder body;
  body.AppendRaw("StaffIndex", entry.staffIndex)
      .AppendRaw("DateValue", platform::EscapeForServer(entry.dateValue))
      .AppendRaw("Comment", platform::EscapeForServer(entry.comment))
      .AppendRaw("MCID", entry.mcids)
      .AppendRaw("ImageID1", entry.imageIds[0])
      .AppendRaw("ImageID2", entry.imageIds[1])
      .AppendRaw("ImageID3", entry.imageIds[2]);
  return body.postString();
}

}  // namespace custommonitoring
