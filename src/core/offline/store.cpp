// The offline database: the synchronised data sets, the answers read from
// them, and the queue of posts made offline. Table and column names come
// from the server's sync list, so they are written as quoted identifiers;
// every value is bound.
#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

#include "core/offline/internal.h"
#include "core/offline/offline.h"
#include "platform/clock/calendar_clock.h"
#include "platform/files.h"
#include "platform/http.h"

namespace core {
namespace {

// The commands answered offline: the table each is read from and the
// columns of the answer, in order.
const std::map<std::string, std::vector<std::string>>& AnsweredCommands() {
  // Each key is both the command's name and the table it is read from, and the order of its
  // columns is the order of the fields in the answer, so moving or dropping a name shifts the
  // fields after it for the readers. The map is built once, on first use.
  static const std::map<std::string, std::vector<std::string>> commands = {
      {"GetPreAssessmentSummary", {"AssessmentID", "ClientName", "KeyContact", "ContactNumber", "DateAdded"}},
      {"GetPreAssessmentEnquries", {"EnquiryID", "ContactName", "ContactNumber", "Notes", "Forename", "Surname"}},
      {"GetAvailableCareServicesGroups", {"GRPID", "ServiceDescription"}},
      {"GetCarePlan_AssessmentPersonalDetails",
       {"ClientName",
        "ResidentType",
        "Title",
        "Gender",
        "Forename",
        "Forename2",
        "Surname",
        "PreferKnownAs",
        "MaritalStatus",
        "DOA",
        "DOB",
        "DOD",
        "RoomSuffix",
        "RoomNumber",
        "RoomSuffix2",
        "Allergies",
        "SpecialDeitary",
        "ReligionPref",
        "AfterDeath",
        "MedicalDiagnosis",
        "KeyworkerGender",
        "Surgery",
        "GP",
        "MentalHealth",
        "Funeral",
        "Nationality",
        "AllocationGroup",
        "GroupColour",
        "Height",
        "EyeColour",
        "HairColour",
        "Build",
        "HairLength",
        "EyeWear",
        "HearingAid",
        "Weight",
        "ClientPictureDate",
        "MaidenName",
        "PreviousAddress1",
        "PreviousAddress2",
        "PreviousAddress3",
        "PreviousAddress4",
        "PreviousPostCode",
        "AdmittedFrom",
        "AdmittedBy",
        "PreviousOccupation",
        "CustomField1",
        "CustomField2",
        "CustomField3",
        "CustomField4",
        "CustomField5",
        "Active",
        "LeavingDate",
        "ReasonForLeaving",
        "CauseOfDeath",
        "Field1",
        "Field2",
        "Field3",
        "Field4",
        "Field5",
        "NoFields",
        "KeyWorker",
        "TypeID",
        "KeyWorkerID",
        "AllocationGroupID",
        "DSContactID",
        "GPContactID",
        "HDContactID",
        "FDContactID",
        "CPDNR",
        "CPDNRDetail",
        "AssessmentNotes",
        "KeyContact",
        "ContactNumber",
        "DateAdded",
        "LastUpdatedBy",
        "AssessmentID"}},
  };
  return commands;
}

// Must stay equal to its key in AnsweredCommands: OfflineResponse compares with it to answer for
// one assessment only, and OfflinePost updates the table of this name.
constexpr const char* kPersonalDetails = "GetCarePlan_AssessmentPersonalDetails";
constexpr const char* kAssessmentUpdate = "Assessment_PersonalDetails_AssessmentUpdate";

std::string DatabasePath() { return platform::PathOf(kOfflineDatabase, platform::Folder::Documents); }

// Opened for one operation and closed after it.
SQLite::Database OpenStore(int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
  platform::UseCalendarForSqlite();
  return SQLite::Database(DatabasePath(), flags);
}

void EnsureTransactionTable(SQLite::Database& db) {
  // IF NOT EXISTS lets callers run this before each use of the queue. An INTEGER PRIMARY KEY is
  // SQLite's own row number, so an insert that leaves fileid out gets one above the largest
  // present; once the newest post is removed, its number can be given out again.
  db.exec(
      "CREATE TABLE IF NOT EXISTS TransactionData (fileid INTEGER PRIMARY KEY, DisplayData TEXT, command TEXT, "
      "PostData TEXT, StoreDate TEXT)");
}

// Keeps empty pieces and gives at least one: "a,,b" gives "a", "" and "b", and an empty text gives
// one empty piece. Callers may therefore count positions.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

// Readers decode answers as they decode the server's replies (entities and
// percent escapes) before cutting them at the separators, so "%" and "&"
// are escaped here: the reader then gets back exactly the stored text. (A
// separator cannot be in a stored value: the synchronisation cut there.)
std::string AnswerText(const std::string& value) {
  std::string out;
  for (char c : value) out += (c == '%' || c == '&') ? platform::EscapeForServer(std::string(1, c)) : std::string(1, c);
  return out;
}

std::string LocalTimeText() {
  std::tm local = platform::LocalCalendar();
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}

}  // namespace

// Doubles each quote inside the name, as SQL asks within a quoted identifier: a"b becomes "a""b".
// Without it a quote in a name would end the identifier early and the rest would be read as SQL.
std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Returns 0 on success and a nonzero code on a database error. Rows are added to whatever the
// table already holds; a table that exists is neither emptied nor given new columns here.
int StoreDataSet(const std::string& table, const std::string& columnList, const Rows& rows) {
  try {
    std::vector<std::string> columns = SplitAt(columnList, ',');
    std::string names, marks;
    for (size_t i = 0; i < columns.size(); ++i) {
      names += (i ? ", " : "") + QuotedName(columns[i]);
      marks += i ? ", ?" : "?";
    }
    SQLite::Database db = OpenStore();
    db.exec("CREATE TABLE IF NOT EXISTS " + QuotedName(table) + " (" + names + ")");
    if (rows.empty()) return 0;
    bool settings = table == "GetSystemSettingsMob";
    // The rows go in together or not at all: an exception before commit() destroys the
    // transaction, which rolls it back.
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO " + QuotedName(table) + " (" + names + ") VALUES (" + marks + ")");
    for (const Row& row : rows) {
      // A statement that has run must be reset before SQLite lets it be bound again.
      insert.reset();
      for (size_t c = 0; c < columns.size(); ++c) {
        // Element 0 of a row is not stored: column c takes row[c + 1], so with three columns a row
        // must reach index 3. SQLite's parameters also count from 1.
        std::string value = row[c + 1];
        if (settings && columns[c] == "OverridePassword") {
          // The password lives in protected storage, never in the file.
          StoreOfflineSecret(kOfflineOverrideKey, value);
          value.clear();
        }
        insert.bind(static_cast<int>(c + 1), value);
      }
      insert.exec();
    }
    transaction.commit();
    return 0;
  } catch (const SQLite::Exception& e) {
    std::fprintf(stderr, "StoreDataSet %s: %s\n", table.c_str(), e.what());
    // An exception with code 0 would read as success, so it becomes 1.
    return e.getErrorCode() != 0 ? e.getErrorCode() : 1;
  }
}

// Each value is followed by ç and each row by Æ, the last ones too: a row with GRPID 3 and
// ServiceDescription Day care gives 3çDay careçÆ. An empty answer stands alike for an unknown
// command, a missing database, a failed query and a table with no matching row.
std::string OfflineResponse(const std::vector<std::string>& commandList) {
  if (commandList.empty()) return "";
  auto it = AnsweredCommands().find(commandList[0]);
  if (it == AnsweredCommands().end()) return "";
  if (!platform::FileExists(kOfflineDatabase, platform::Folder::Documents)) return "";
  try {
    const std::vector<std::string>& columns = it->second;
    std::string names;
    for (size_t i = 0; i < columns.size(); ++i) names += (i ? ", " : "") + QuotedName(columns[i]);
    bool byAssessment = it->first == kPersonalDetails;
    SQLite::Database db = OpenStore(SQLite::OPEN_READONLY);
    SQLite::Statement select(db, "SELECT " + names + " FROM " + QuotedName(it->first) +
                                     (byAssessment ? " WHERE \"AssessmentID\" = ?1" : "") + " ORDER BY rowid");
    // A missing id is still bound, so the filter stays and the answer does not widen to every
    // assessment.
    if (byAssessment) select.bind(1, commandList.size() > 1 ? commandList[1] : "");
    std::string response;
    while (select.executeStep()) {
      for (int c = 0; c < select.getColumnCount(); ++c) response += AnswerText(select.getColumn(c).getString()) + "ç";
      response += "Æ";
    }
    return response;
  } catch (const SQLite::Exception& e) {
    // A data set that the sync list did not bring, or brought without a
    // column the answer needs: answered as a command the store lacks.
    std::fprintf(stderr, "OfflineResponse %s: %s\n", it->first.c_str(), e.what());
    return "";
  }
}

std::string OfflinePost(const std::string& command, const std::string& postData) {
  std::vector<std::string> values;
  std::vector<std::string> pairs = SplitAt(postData, '&');
  // The first piece is passed over and the rest are taken by position, their names ignored:
  // "X&a=12&b=Ann" gives 12 and Ann.
  for (size_t i = 1; i < pairs.size(); ++i) {
    size_t equals = pairs[i].find('=');
    std::string value = equals == std::string::npos ? "" : pairs[i].substr(equals + 1);
    // Cut before unescaping, so that an escaped separator inside a value does not divide it. A
    // second plain = ends the value: "a=b=c" gives b.
    values.push_back(platform::Unescape(value.substr(0, value.find('='))));
  }
  // Counts from 1, like the statement's parameters, and gives empty text past the end.
  auto valueAt = [&](size_t n) { return n <= values.size() ? values[n - 1] : std::string(); };
  std::string display;
  try {
    SQLite::Database db = OpenStore();
    EnsureTransactionTable(db);
    if (command == kAssessmentUpdate) {
      display = "Assessment Update";
      try {
        SQLite::Statement update(db, "UPDATE " + QuotedName(kPersonalDetails) +
                                         " SET \"KeyContact\" = ?2, \"ContactNumber\" = ?3, \"AssessmentNotes\" = ?4"
                                         " WHERE \"AssessmentID\" = ?1");
        // The post's first four values must be, in order, the assessment's id, the contact, the
        // number and the notes. The update lets OfflineResponse show the new details at once; when
        // no row matches, it changes nothing and is not an error.
        for (int n = 1; n <= 4; ++n) update.bind(n, valueAt(static_cast<size_t>(n)));
        update.exec();
      } catch (const SQLite::Exception& e) {
        // Without the synchronised table the post is still queued.
        std::fprintf(stderr, "OfflinePost %s: %s\n", command.c_str(), e.what());
      }
    }
    SQLite::Statement record(db,
                             "INSERT INTO TransactionData (DisplayData, command, PostData, StoreDate) "
                             "VALUES (?1, ?2, ?3, ?4)");
    record.bind(1, display);
    record.bind(2, command);
    record.bind(3, postData);
    record.bind(4, LocalTimeText());
    record.exec();
  } catch (const SQLite::Exception& e) {
    std::fprintf(stderr, "OfflinePost %s: %s\n", command.c_str(), e.what());
    return "Offline Save Failed";
  }
  return "SUCCESS;COMPLETED";
}

std::vector<QueuedPost> QueuedPosts() {
  std::vector<QueuedPost> posts;
  // OpenStore would create the file, so a mere look at the queue stops here when there is none.
  if (!platform::FileExists(kOfflineDatabase, platform::Folder::Documents)) return posts;
  try {
    SQLite::Database db = OpenStore();
    // The file may hold data sets and no queue yet; the select would then throw.
    EnsureTransactionTable(db);
    SQLite::Statement select(
        db, "SELECT fileid, DisplayData, command, PostData, StoreDate FROM TransactionData ORDER BY fileid");
    while (select.executeStep())
      posts.push_back({.fileid = select.getColumn(0).getInt64(),
                       .displayData = select.getColumn(1).getString(),
                       .command = select.getColumn(2).getString(),
                       .postData = select.getColumn(3).getString(),
                       .storeDate = select.getColumn(4).getString()});
  } catch (const SQLite::Exception& e) {
    // Posts read before the error are still returned, so a short list is not proof of a short
    // queue.
    std::fprintf(stderr, "QueuedPosts: %s\n", e.what());
  }
  return posts;
}

// Opened without the create flag: a missing file or table gives false. An id that is not in the
// queue gives true, as the number of rows deleted is not looked at.
bool RemoveQueuedPost(long long fileid) {
  try {
    SQLite::Database db = OpenStore(SQLite::OPEN_READWRITE);
    SQLite::Statement remove(db, "DELETE FROM TransactionData WHERE fileid = ?1");
    remove.bind(1, static_cast<int64_t>(fileid));
    remove.exec();
    return true;
  } catch (const SQLite::Exception& e) {
    std::fprintf(stderr, "RemoveQueuedPost: %s\n", e.what());
    return false;
  }
}

}  // namespace core
