/*
 * Files care records as handover notes and resolves the ids that name their residents and authors.
 * FileBulkRecord parses a JSON record, finds its author, checks each resident against the site,
 * and only then calls FileCareNote once for each entry. FileCareNote adds the note and stamps the
 * monitoring it came from. No transaction is opened here, so the caller's own must undo the
 * earlier statements if a later one throws.
 */
#include "demo/care_notes.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace demo {
namespace {

// A position past the end counts as no digit, so short text gives false and is not read out of
// range.
bool Digits(const std::string& text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Empty, "0" and "-1" all mean none and are stored as NULL.
Arg OrNull(const std::string& value) {
  if (value.empty() || value == "0" || value == "-1") return nullptr;
  return value;
}

}  // namespace

// Moves fixed positions: 05/03/2024 becomes 2024-03-05. The length is tested first, so the
// indexing after it stays in range.
std::string IsoDate(const std::string& d) {
  if (d.size() != 10 || !Digits(d, 0, 2) || d[2] != '/' || !Digits(d, 3, 2) || d[5] != '/' || !Digits(d, 6, 4))
    throw std::invalid_argument("not a dd/mm/yyyy date: " + d);
  return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2);
}

int64_t FileCareNote(Db& db, const CareNote& n) {
  db.Exec(R"(
    INSERT INTO HandoverNote (ClientID, StaffID, EventDate, EventTime, EnteredAt, Area, NoteText, RedFlagDays,
                              PictureID, HealthIssueID)
    VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime'), ?5, ?6, ?7, ?8, ?9))",
          {n.clientId, OrNull(n.staffId), IsoDate(n.date), n.time, n.area, n.text, n.redFlagDays, OrNull(n.pictureId),
           OrNull(n.healthIssueId)});
  // Read before the update below, while the note is still the latest insert.
  int64_t id = db.LastId();
  // SQLite casts "12x" to 12, so the GLOB test is what keeps such text from stamping instance 12.
  if (!n.mcid.empty())
    db.Exec(
        "UPDATE MonitoringInstance SET LastBy = ?2, LastAt = datetime('now', 'localtime') "
        "WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
        {n.mcid, OrNull(n.staffId)});
  return id;
}

// The first GLOB wants a leading digit, which rules out an empty id; the second rules out any
// other character, so "12x" does not pass as 12.
std::optional<std::string> ResidentOfInstance(Db& db, const std::string& mcid, const std::string& kind) {
  Rows rows = db.Query(
      "SELECT ClientID FROM RecordingInstance WHERE MCID = CAST(?1 AS INTEGER) AND Code = ?2 "
      "AND ?1 GLOB '[0-9]*' AND ?1 NOT GLOB '*[^0-9]*' LIMIT 1",
      {mcid, kind});
  if (rows.empty()) return std::nullopt;
  return rows[0][0];
}

std::string StaffOfIndex(Db& db, const std::string& staffIndex) {
  return db.Value("SELECT StaffID FROM Staff WHERE StaffID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                  {staffIndex});
}

std::string StaffOfGuid(Db& db, const std::string& staffGuid) {
  return db.Value("SELECT StaffID FROM Staff WHERE StaffGUID = ?1", {staffGuid});
}

// The brackets make Active = 1 hold for both ways of matching, by id and by GUID.
std::string RelativeOf(Db& db, const std::string& accountId, const std::string& accountGuid) {
  return db.Value(R"(
    SELECT AccountID FROM RelativeAccount
    WHERE Active = 1 AND (AccountID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' OR AccountGUID = ?2))",
                  {accountId, accountGuid});
}

std::optional<int> FileBulkRecord(Db& db, const std::string& json, const BulkRecordRules& rules) {
  // Without exceptions, malformed JSON gives a discarded value; that is no object, so each text()
  // below finds nothing and the record is refused.
  nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
  // A number comes back as its JSON text, 5 as "5"; any other type counts as absent.
  auto text = [&record](const char* key) -> std::optional<std::string> {
    if (!record.is_object() || !record.contains(key)) return std::nullopt;
    const auto& v = record[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return v.dump();
    return std::nullopt;
  };
  auto staffGuid = text("StaffGuid"), when = text("DateValue"), comment = text("Comment");
  if (!staffGuid || !when || !comment || !record.contains("SiteSave")) return std::nullopt;
  // The one-resident forms send their one site as an object, the bulk
  // screens a list of them.
  if (record["SiteSave"].is_object()) record["SiteSave"] = nlohmann::json::array({record["SiteSave"]});
  if (!record["SiteSave"].is_array()) return std::nullopt;
  // A relative's note is written by the account.
  std::string staff = StaffOfGuid(db, *staffGuid);
  if (staff.empty()) staff = RelativeOf(db, "", *staffGuid);
  // "05/03/2024 14:30" gives its first 10 characters as the date, skips the separator and takes
  // "14:30" from position 11; a date alone leaves the time empty.
  std::string date = when->substr(0, 10), time = when->size() > 11 ? when->substr(11) : "";
  if (staff.empty() || date.size() != 10) return std::nullopt;
  // FileCareNote converts the date again, but would throw there; testing it here turns a bad date
  // into a refusal.
  try {
    IsoDate(date);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }

  // Everything is checked before anything is filed.
  std::vector<std::pair<std::string, std::string>> clients;  // client id, MCID
  for (const auto& entry : record["SiteSave"]) {
    if (!entry.is_object() || !entry.contains(rules.siteKey) || !entry[rules.siteKey].is_string() ||
        !entry.contains("SaveString") || !entry["SaveString"].is_string())
      return std::nullopt;
    std::string site = entry[rules.siteKey].get<std::string>();
    // A device that knows no site GUID of its own sends none: it speaks for
    // the site that it signed in to, the home itself.
    if (site.empty()) site = db.Value("SELECT SiteGUID FROM Site WHERE SiteID = 1");
    std::vector<std::string> ids = Split(entry["SaveString"].get<std::string>(), ",");
    // A list may end in a comma: "12,15," names two ids. An empty id elsewhere is looked up like
    // the others.
    if (!ids.empty() && ids.back().empty()) ids.pop_back();
    for (const std::string& id : ids) {
      std::optional<std::string> client =
          rules.clientIds ? std::optional<std::string>(id) : ResidentOfInstance(db, id, rules.kind);
      if (!client) return std::nullopt;
      // The resident must live at the named site. One mismatch refuses the whole record, with
      // nothing filed yet.
      if (db.Value("SELECT 1 FROM Resident r JOIN Site s ON s.SiteID = r.SiteID "
                   "WHERE r.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND s.SiteGUID = ?2",
                   {*client, site})
              .empty())
        return std::nullopt;
      // A record that names client ids has no MCID, and the empty one makes FileCareNote leave the
      // monitoring alone.
      clients.push_back({*client, rules.clientIds ? "" : id});
    }
  }
  if (clients.empty()) return std::nullopt;

  std::string area = db.Value("SELECT Area FROM RecordingKind WHERE Code = ?1", {rules.kind});
  std::string note = *comment;
  if (auto second = text("Comment2"); second && !second->empty()) note += "\r\n" + *second;
  // An absent flag, or text that starts with no number, counts as 0 days.
  auto redFlag = text("RedFlag");
  for (const auto& [client, mcid] : clients)
    FileCareNote(db, {.clientId = client,
                      .staffId = staff,
                      .date = date,
                      .time = time,
                      .area = area,
                      .text = note,
                      .redFlagDays = redFlag ? std::atoi(redFlag->c_str()) : 0,
                      .pictureId = text("ImageID1").value_or(""),
                      .healthIssueId = text("HealthIssue").value_or(""),
                      .mcid = mcid});
  return static_cast<int>(clients.size());
}

}  // namespace demo
