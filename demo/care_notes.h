#pragma once
// What a saved record becomes in the demo home: a note in the handover,
// filed under its resident (see demo/schema/170_recording.sql, which also
// holds the fluid, food and weight rows that drinks, meals and weights add
// to move the resident's summaries). A save command resolves whom the
// record is for, then files its note inside its own transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo/db.h"

namespace demo {

struct CareNote {
  std::string clientId;
  std::string staffId;  // who recorded it; "" when unknown
  // When the care was given: dd/mm/yyyy, and a time (HH:MM) or a part of
  // the day ("Day", "Night").
  std::string date, time;
  std::string area;  // RecordingKind.Area, e.g. "Personal Care"
  std::string text;
  int redFlagDays = 0;
  std::string pictureId;      // "" for none
  std::string healthIssueId;  // "" or "-1" for none
  // The monitoring the record was filed under, whose last record the
  // resident pickers show; "" for none.
  std::string mcid;
};

// Files the note and returns its id. A date that is not dd/mm/yyyy throws,
// so that the command fails and nothing of the record is kept.
int64_t FileCareNote(Db& db, const CareNote& note);

// The client id of a monitoring instance of a kind (RecordingKind.Code);
// none when the id is not one.
std::optional<std::string> ResidentOfInstance(Db& db, const std::string& mcid, const std::string& kind);

// The staff member of an index or a GUID; "" when there is none.
std::string StaffOfIndex(Db& db, const std::string& staffIndex);
std::string StaffOfGuid(Db& db, const std::string& staffGuid);
// A relative's active account by its id or its GUID ("" for none); the
// account id stands where a note or a memory names who wrote it.
std::string RelativeOf(Db& db, const std::string& accountId, const std::string& accountGuid);

// A bulk save's JSON record (StaffGuid, DateValue, Comment, SiteSave runs
// of ids, or one run as an object, and the optional keys that some screens
// add): one note for each resident it names. `kind` is the RecordingKind of its MCIDs; the note's
// save names client ids instead, and spells its site key "SiteGUID".
struct BulkRecordRules {
  std::string kind;
  std::string siteKey = "SiteGuid";
  bool clientIds = false;
};
// The number of notes filed; none, with nothing filed, when the record is
// malformed, names nobody, names an id that is not one of the kind, or
// files a resident under a site that is not theirs.
std::optional<int> FileBulkRecord(Db& db, const std::string& json, const BulkRecordRules& rules);

// dd/mm/yyyy as an ISO date; throws std::invalid_argument for anything else.
std::string IsoDate(const std::string& ukDate);

}  // namespace demo
