#pragma once
// The rules of the resident note, apart from drawing it: which residents
// its list holds, who starts ticked, what a new search keeps, the line of
// chosen residents, the shortcut texts, and the record that files the note
// for each of them.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "recording/bulk_residents.h"

namespace recording {

// A resident row of the note's list: client id (also the id the save
// sends), display name, short name (kept as the row's Detail), a field
// the note does not read, client GUID, site name, site GUID and status.
inline constexpr ResidentLayout kNoteResidentLayout = {
    .mcid = 1, .name = 2, .clientId = 1, .siteName = 6, .siteGuid = 7, .clientGuid = 5, .status = 8, .detail = 3};
std::vector<BulkResidentRow> NoteResidentRows(std::string_view reply);

// The resident the note was opened for: a client id ("" or "0" for none)
// and, when the opener knew it, the GUID.
struct LoadedResident {
  std::string clientId, clientGuid;
  bool Any() const;
};
// The one row that stands for the loaded resident: the row with its GUID
// when one is given, else the home's own row with its id, else the only row
// with that id. Ids are counted per site, so two other sites' rows with the
// id give none. npos when no row qualifies.
size_t LoadedRow(const std::vector<BulkResidentRow>& rows, const LoadedResident& loaded);

// A new list after a search: the rows ticked before stay, ticked, ahead of
// the new rows; a new row for a resident already kept (same GUID) is left
// out, so nobody is listed twice.
std::vector<BulkResidentRow> KeepTicked(const std::vector<BulkResidentRow>& before,
                                        std::vector<BulkResidentRow> arrived);

// The ticked rows' short names in list order, joined by ", ". The name that
// first takes the line past 50 characters is followed by a line break; past
// 100, "...more" ends it.
std::string SelectedLine(const std::vector<BulkResidentRow>& rows);

// A shortcut text: its title in the list, and the note it puts in the box,
// placeholders and all.
struct ShortcutNoteRow {
  std::string Title, Detail;
};
// The shortcut reply has entities of its own: carriage returns are dropped,
// not kept.
std::vector<ShortcutNoteRow> ShortcutNoteRows(std::string text);

// What the note's record carries besides the ticks.
struct NoteRecord {
  std::string staffGuid;
  std::string dateValue;  // the date row's value, a blank and HH:MM
  std::string comment;
  // 0 for nothing, a picture's id as the upload gave it (a text), or a
  // video's negative number.
  nlohmann::ordered_json imageId = 0;
  std::string redFlag = "0";
  std::string healthIssue = "-1";
  std::string refList;
};
// The record as the server takes it: the bulk record, its site key spelt
// "SiteGUID", the ticked client ids grouped by runs of one site over every
// listed row, and the note's own keys.
std::string NoteRecordJson(const NoteRecord& note, const std::vector<BulkResidentRow>& rows);

}  // namespace recording
