// The handover: every note that records and notes have filed, newest
// first, narrowed by time, red flag, a search, the care service group and
// a note filtering group; and the address of a note's video.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// The fields of a handover note (n) as stored, in the order that NoteRows
// reads them. The resident, the writer and the video are looked up by the
// home's code in tables read once a request (NoteLookups): joined in SQL,
// each of the thousands of notes sought its resident, its writer and its
// video afresh, about a third of the query. The narrowing that follows it
// numbers its values from ?2: ?1, the care service group, is bound to it
// still but read only by the lookups.
constexpr const char* kNoteRows = R"(
  SELECT n.EventDate, n.EventTime, n.Area, n.NoteText, n.StaffID, n.EnteredAt,
         CASE WHEN n.RedFlagDays > 0
               AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime') THEN 1 ELSE 0 END,
         n.PictureID IS NOT NULL, n.NoteID, n.ClientID
  FROM HandoverNote n)";

// Walks the index on EnteredAt backwards (the note's id is the index's last
// column), so that the notes need no sorting.
constexpr const char* kNewestFirst = " ORDER BY n.EnteredAt DESC, n.NoteID DESC";

// Who a note names, keyed by id. The ids that match are whole numbers (the
// residents', writers' and notes' ids are their tables' row ids), so a note
// whose id is stored as anything else names nobody, as it matched no row.
struct NoteLookups {
  struct Resident {
    std::string forename, surname;
  };
  struct Writer {
    std::string name, role;
  };
  // The residents of the care service group asked for (every one for "" or
  // -1): a note of any other resident is left out.
  std::unordered_map<int64_t, Resident> residents;
  // Every writer of an id, in the order of the view of writers: staff, then
  // relatives' accounts. An id that both hold names two writers, and the
  // note is written once for each.
  std::unordered_map<int64_t, std::vector<Writer>> writers;
  std::unordered_set<int64_t> videos;
};

NoteLookups LookUpForNotes(Db& db, const std::string& service) {
  NoteLookups found;
  db.EachRow(R"(
    SELECT ClientID, Forename, Surname FROM Resident
    WHERE ?1 = '' OR CAST(?1 AS INTEGER) = -1 OR CSGID = CAST(?1 AS INTEGER))",
             {service}, [&](const Columns& row) {
               if (auto id = row.Integer(0))
                 found.residents.emplace(*id, NoteLookups::Resident{std::string(row[1]), std::string(row[2])});
             });
  db.EachRow("SELECT WriterID, Name, Role FROM Writer", {}, [&](const Columns& row) {
    if (auto id = row.Integer(0)) found.writers[*id].push_back({std::string(row[1]), std::string(row[2])});
  });
  db.EachRow("SELECT NoteID FROM NoteVideo", {}, [&](const Columns& row) {
    if (auto id = row.Integer(0)) found.videos.insert(*id);
  });
  return found;
}

bool DateDigits(std::string_view text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int DateNumber(std::string_view text, size_t from, size_t count) {
  int value = 0;
  for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// "yyyy-mm-dd" and then "" or " HH:MM" or " HH:MM:SS", a day that its month
// has and a time of the day, written "dd/mm/yyyy", then " HH:MM" when
// `withTime`: what SQLite's strftime writes for it. False, and nothing
// written, for any other text, which SQLite reads in ways of its own (a day
// past the month's end runs on into the next month).
bool AppendPlainUkDate(std::string& out, std::string_view iso, bool withTime) {
  if (iso.size() != 10 && iso.size() != 16 && iso.size() != 19) return false;
  if (!DateDigits(iso, 0, 4) || iso[4] != '-' || !DateDigits(iso, 5, 2) || iso[7] != '-' || !DateDigits(iso, 8, 2))
    return false;
  std::chrono::year_month_day day{std::chrono::year(DateNumber(iso, 0, 4)),
                                  std::chrono::month(static_cast<unsigned>(DateNumber(iso, 5, 2))),
                                  std::chrono::day(static_cast<unsigned>(DateNumber(iso, 8, 2)))};
  if (!day.ok()) return false;
  if (iso.size() > 10) {
    if (iso[10] != ' ' || !DateDigits(iso, 11, 2) || iso[13] != ':' || !DateDigits(iso, 14, 2) ||
        DateNumber(iso, 11, 2) > 23 || DateNumber(iso, 14, 2) > 59)
      return false;
    if (iso.size() == 19 && (iso[16] != ':' || !DateDigits(iso, 17, 2) || DateNumber(iso, 17, 2) > 59)) return false;
  }
  out.append(iso.substr(8, 2)).append("/").append(iso.substr(5, 2)).append("/").append(iso.substr(0, 4));
  if (withTime) out.append(" ").append(iso.size() == 10 ? "00:00" : iso.substr(11, 5));
  return true;
}

// Writes the day (and time) as strftime writes it; nothing where SQLite
// reads no date. True when something was written. The common shape is
// written here: a reply of thousands of notes spent a third of its query on
// formatting them.
bool AppendUkDate(std::string& out, Db& db, std::string_view value, bool withTime) {
  if (AppendPlainUkDate(out, value, withTime)) return true;
  // Asked while the notes' query runs: prepared apart from the statements
  // kept, so that a full cache, emptied, cannot take that query with it.
  std::string day = Db(db.raw()).Value(
      withTime ? "SELECT strftime('%d/%m/%Y %H:%M', ?1)" : "SELECT strftime('%d/%m/%Y', ?1)", {value});
  out += day;
  return !day.empty();
}

// Between a record's kind and its body in the text of its note.
constexpr std::string_view kHeadingMark = "»";

// Text with every "%" written "%25": the client unescapes the whole reply.
void AppendEscapingPercent(std::string& out, std::string_view text) {
  for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%')) {
    out.append(text.substr(0, at)).append("%25");
    text.remove_prefix(at + 1);
  }
  out.append(text);
}

// The reply of the notes that `sql` (kNoteRows and its narrowing) finds
// among the residents of the care service group `service`, written as the
// rows come, each field followed by its mark: the day of the care and its
// time as one field; the note, which for a record is its kind (its
// heading), "»" and its body, and for a note written by hand its text
// alone; who wrote it; when it was filed; the red flag; its picture or
// video; its id; the resident's name; the note's id once more for a note
// written by hand, else -1; and the writer's role.
std::string NoteRows(Db& db, const std::string& service, const std::string& sql, Args args) {
  NoteLookups lookups = LookUpForNotes(db, service);
  // Written into one buffer as long as the last reply and an eighth, so
  // that a reply of thousands of notes is not copied again at each doubling.
  static std::atomic<size_t> lastLength{0};
  std::string out;
  size_t last = lastLength.load(std::memory_order_relaxed);
  out.reserve(last + last / 8);
  auto field = [&out](std::string_view text) { out.append(text).append(sep::kColumn); };
  static const std::vector<NoteLookups::Writer> kNobody{{}};
  db.EachRow(sql, args, [&](const Columns& row) {
    auto client = row.Integer(9);
    auto resident = client ? lookups.residents.find(*client) : lookups.residents.end();
    if (resident == lookups.residents.end()) return;
    auto staff = row.Integer(4);
    auto writers = staff ? lookups.writers.find(*staff) : lookups.writers.end();
    auto note = row.Integer(8);
    std::string_view media = row.Integer(7) == 1                      ? "Has Image!"
                             : note && lookups.videos.contains(*note) ? "Has Video!"
                                                                      : "";
    bool byHand = row[2] == "Note";
    for (const NoteLookups::Writer& writer : writers == lookups.writers.end() ? kNobody : writers->second) {
      if (AppendUkDate(out, db, row[0], false)) out.append(" ").append(row[1]);
      out += sep::kColumn;
      if (!byHand) {
        AppendEscapingPercent(out, row[2]);
        out += kHeadingMark;
      }
      AppendEscapingPercent(out, row[3]);
      out += sep::kColumn;
      field(writer.name);
      AppendUkDate(out, db, row[5], true);
      out += sep::kColumn;
      field(row[6]);
      field(media);
      field(row[8]);
      out.append(resident->second.forename).append(" ");
      field(resident->second.surname);
      field(byHand ? row[8] : "-1");
      field(writer.role);
      out += sep::kRow;
    }
  });
  lastLength.store(out.size(), std::memory_order_relaxed);
  return out;
}

}  // namespace

DEMO_AREA(handover) {
  // Param1 StaffIndex, Param2 the care service group (-1 for all): client
  // id, name, short name and the resident's own group.
  Command("AllResidents3", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ClientID, Forename || ' ' || Surname, KnownAs || ' ' || substr(Surname, 1, 1) || '.', CSGID
      FROM Resident
      WHERE Status IN (1, 2) AND (?1 = '' OR CAST(?1 AS INTEGER) = -1 OR CSGID = CAST(?1 AS INTEGER))
      ORDER BY Surname, Forename)",
                    {r.Param(2)}, kPipeRows);
  });

  // Param1 the time filter (0 red-flagged notes still in force, else the
  // last that many hours), Param2 the note filtering group (0 for every
  // note), Param3 StaffIndex, Param4 the care service group.
  Command("GetHandoverNotes2", [](Request& r, Db& db) {
    // The two filters are two queries, so that the last hours' notes are a
    // range of the index on EnteredAt. The filtering group's mode and areas
    // are looked up once for the whole query (asked of each note, its areas
    // were gathered again for every one), and no group of that number, or a
    // number that is not one, finds no note.
    bool redFlagged = db.Value("SELECT CAST(?1 AS INTEGER) = 0", {r.Param(1)}) == "1";
    std::string when =
        redFlagged
            ? "n.RedFlagDays > 0 AND date(n.EnteredAt, '+' || n.RedFlagDays || ' days') >= date('now', 'localtime')"
            : "n.EnteredAt >= datetime('now', 'localtime', '-' || CAST(?2 AS INTEGER) || ' hours')";
    return NoteRows(db, r.Param(4), std::string(kNoteRows) + R"(
      WHERE )" + when + R"(
      AND (?3 = '0' OR
           (n.Area IN (SELECT a.Area FROM NoteFilterArea a WHERE a.GroupID = CAST(?3 AS INTEGER))) <>
           (SELECT g.Mode = '1' FROM NoteFilterGroup g WHERE g.GroupID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*'))
    )" + kNewestFirst,
                    {r.Param(4), r.Param(1), r.Param(2)});
  });

  // Param1 the client id (-1 for all), the first and last day (dd/mm/yyyy)
  // and a phrase, joined by "|"; Param2 StaffIndex, Param3 the care
  // service group. Days that are not dates find nothing.
  Command("GetHandoverNotesSearch", [](Request& r, Db& db) -> std::string {
    std::vector<std::string> parts = Split(r.Param(1), "|");
    if (parts.size() < 4) return "";
    std::string phrase = parts[3];
    for (size_t i = 4; i < parts.size(); ++i) phrase += "|" + parts[i];
    std::string from, to;
    try {
      from = IsoDate(parts[1]);
      to = IsoDate(parts[2]);
    } catch (const std::invalid_argument&) {
      return "";
    }
    return NoteRows(db, r.Param(3),
                    std::string(kNoteRows) + R"(
      WHERE (CAST(?2 AS INTEGER) = -1 OR n.ClientID = CAST(?2 AS INTEGER))
      AND n.EventDate BETWEEN ?3 AND ?4
      AND (?5 = '' OR instr(lower(n.NoteText), lower(?5)) > 0))" +
                        kNewestFirst,
                    {r.Param(3), parts[0], from, to, phrase});
  });

  Command("GetNoteFilteringGroups", [](Request&, Db& db) {
    return db.Reply("SELECT GroupID, Name, Mode FROM NoteFilterGroup ORDER BY GroupID", {}, kDataSet);
  });

  // StaffIndex, NoteIndex: where the note's video streams, its file, its
  // id and the page that shows it. Someone who is not on the staff may not
  // see it, unless it is a relative's account and the note is about their
  // resident.
  Save("GetNoteVideoURL", [](Request& r, Db& db) -> std::string {
    bool relativesResident = !db.Value(R"(
      SELECT 1 FROM RelativeAccount a JOIN HandoverNote n ON n.ClientID = a.ClientID
      WHERE a.AccountID = CAST(?1 AS INTEGER) AND n.NoteID = CAST(?2 AS INTEGER))",
                                       {r.Field("StaffIndex"), r.Field("NoteIndex")})
                                  .empty();
    if (StaffOfIndex(db, r.Field("StaffIndex")).empty() && !relativesResident) return "INVALID ACCESS";
    Rows rows = db.Query(R"(
      SELECT v.VideoID, COALESCE(g.GuidStore, 'video' || v.VideoID) || '.' || COALESCE(g.FileType, 'mp4')
      FROM NoteVideo v LEFT JOIN VideoRegistration g ON g.VideoID = v.VideoID
      WHERE v.NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                         {r.Field("NoteIndex")});
    if (rows.empty()) return "NO VIDEO";
    std::string base = "https://" + r.Header("Host") + "/Tendwick/";
    return "SUCCESS;" + base + "VideoStream.ashx?VideoID=" + rows[0][0] + ";" + rows[0][1] + ";" + rows[0][0] + ";" +
           base + "VideoViewer.aspx";
  });
  // SavedBy, NoteDate ("dd/mm/yyyy HH:MM:00"), NoteTitle (empty) and
  // SaveString: for each resident "client id¿red flag days¿text»". One note
  // is filed for each record; a record that names nobody of the home, or a
  // date that is not one, files none of them.
  Save("CreateHandoverNote", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("SavedBy"));
    std::string when = r.Field("NoteDate");
    if (staff.empty() || when.size() != 19 || when.substr(16) != ":00") return "FAILED";
    std::vector<CareNote> notes;
    std::vector<std::string> records = Split(r.Field("SaveString"), "»");
    // Every record ends with the separator: the piece after the last is empty.
    if (records.empty() || !records.back().empty()) return "FAILED";
    records.pop_back();
    for (const std::string& record : records) {
      std::vector<std::string> f = Split(record, "¿");
      if (f.size() != 3 || f[2].empty() ||
          db.Value("SELECT 1 FROM Resident WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'", {f[0]})
              .empty() ||
          f[1].empty() || f[1].size() > 3 || f[1].find_first_not_of("0123456789") != std::string::npos)
        return "FAILED";
      notes.push_back({.clientId = f[0],
                       .staffId = staff,
                       .date = when.substr(0, 10),
                       .time = when.substr(11, 5),
                       .area = "Note",
                       .text = f[2],
                       .redFlagDays = std::stoi(f[1])});
    }
    if (notes.empty()) return "FAILED";
    try {
      IsoDate(when.substr(0, 10));
    } catch (const std::invalid_argument&) {
      return "FAILED";
    }
    for (const auto& n : notes) FileCareNote(db, n);
    return "COMPLETED";
  });
}

}  // namespace demo
