/*
 * Builds two more in-memory homes by copying the seeded database and reshaping each copy with SQL.
 * A home's own script sets its site details and lists the people it keeps in temporary tables;
 * kRename then gives those people their new names and lists everyone else as gone, and Prune
 * deletes the rows that belong to the gone. The steps hand over through these temporary tables, so
 * they must run in that order and on one connection. The seeded database is only read, so both
 * homes start from the same data.
 */
#include "demo/sister_homes.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <stdexcept>

#include "demo/db.h"

namespace demo::internal {
namespace {

// What makes a sister home its own, run on a copy of the seeded home. The
// residents and staff it keeps are named in Kept* first; everything the
// seeded home holds for the others goes afterwards (see Prune).
constexpr const char* kFernhill = R"sql(
UPDATE Site SET SiteCode = 'SIT-FERN', SiteGUID = 'b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26', Name = 'Fernhill Court'
WHERE SiteID = 1;
UPDATE SiteSetting SET Value = 'b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26' WHERE Name = 'SiteGUID';
UPDATE SiteSetting SET Value = 'Fernhill-Override-5120' WHERE Name = 'OverridePassword';
UPDATE SiteDetail SET Value = CASE Name
  WHEN 'SiteName' THEN 'Fernhill Court'
  WHEN 'Address' THEN '2 Abbey Road, Knaresborough HG5 8HX'
  WHEN 'Telephone' THEN '01632 960418'
  WHEN 'Beds' THEN '18'
  WHEN 'Manager' THEN 'Samuel Adeyemi'
  ELSE Value END;
UPDATE ServiceStatus SET StatusCode = CASE SortOrder WHEN 1 THEN 1 WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 4 THEN 1 ELSE 1 END;
-- Chloe came in four hours ago and is still on shift.
INSERT INTO Shift (StaffID, SignedInAt, SignedOutAt, Way)
VALUES (101, datetime('now', 'localtime', '-4 hours'), NULL, 'pad');
DELETE FROM IncidentRecord WHERE date(OccurredAt) >= date('now', 'localtime', '-6 days')
  AND IncidentID NOT IN (SELECT MIN(IncidentID) FROM IncidentRecord);

CREATE TEMP TABLE KeptResident (ClientID INTEGER PRIMARY KEY, Forename TEXT, Surname TEXT, KnownAs TEXT);
INSERT INTO KeptResident VALUES
  (7, 'Dorothy', 'Pell', 'Dot'), (12, 'Geoffrey', 'Lumb', 'Geoff'), (15, 'Sylvia', 'Raine', 'Syl'),
  (10, 'Bernard', 'Hoyle', 'Bernie'), (16, 'Irene', 'Calloway', 'Renie'), (17, 'Wilfred', 'Nuttall', 'Wilf'),
  (18, 'Hilda', 'Brannigan', 'Hilda'), (19, 'Percy', 'Oldroyd', 'Percy');
CREATE TEMP TABLE KeptStaff (StaffID INTEGER PRIMARY KEY, Forename TEXT, Surname TEXT, Role TEXT, PIN TEXT, Fob TEXT);
INSERT INTO KeptStaff VALUES
  (101, 'Chloe', 'Barraclough', 'Care Assistant', '3702', 'FHC-FOB-4R8T1B'),
  (102, 'Samuel', 'Adeyemi', 'Home Manager', '5816', 'FHC-FOB-9K3P6D'),
  (103, 'Lena', 'Fischer', 'Cook', '6429', 'FHC-FOB-2W7N5C'),
  (104, 'Helen', 'Marsh', 'Operations Manager', '9051', 'FHC-FOB-6H1M8Q');
)sql";

// PinLength becomes 6 here, so the PINs in KeptStaff have six digits. The Kept tables need the
// same names and columns as in kFernhill, because kRename and Prune serve both scripts. The ids
// must be ones the seeded home already has: kRename updates rows and inserts none. Staff 102 and
// 104 have fixed parts, as kRename gives 102 the admin and senior flags and 104 an admin password.
// Residents 18 and 19 are kept by kFernhill but not listed here, so their rows go from this home.
constexpr const char* kMillbrook = R"sql(
UPDATE Site SET SiteCode = 'SIT-MILL', SiteGUID = 'c2e8f4b3-7d50-4b2a-9f63-4a1b0d8e2f37', Name = 'Millbrook View'
WHERE SiteID = 1;
UPDATE SiteSetting SET Value = 'c2e8f4b3-7d50-4b2a-9f63-4a1b0d8e2f37' WHERE Name = 'SiteGUID';
UPDATE SiteSetting SET Value = 'Millbrook-Override-8834' WHERE Name = 'OverridePassword';
UPDATE SiteSetting SET Value = '6' WHERE Name = 'PinLength';
UPDATE SiteDetail SET Value = CASE Name
  WHEN 'SiteName' THEN 'Millbrook View'
  WHEN 'Address' THEN '41 Skellbank, Ripon HG4 2PT'
  WHEN 'Telephone' THEN '01632 960772'
  WHEN 'Beds' THEN '12'
  WHEN 'Manager' THEN 'Tomasz Nowak'
  ELSE Value END;
UPDATE ServiceStatus SET StatusCode = CASE SortOrder WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 3 WHEN 4 THEN 2 ELSE 1 END;
-- A quiet week: no incidents since last Thursday.
DELETE FROM IncidentRecord WHERE date(OccurredAt) >= date('now', 'localtime', '-6 days');

CREATE TEMP TABLE KeptResident (ClientID INTEGER PRIMARY KEY, Forename TEXT, Surname TEXT, KnownAs TEXT);
INSERT INTO KeptResident VALUES
  (7, 'Agnes', 'Whitely', 'Aggie'), (12, 'Roland', 'Speight', 'Roly'), (15, 'Marjorie', 'Kettle', 'Marj'),
  (10, 'Douglas', 'Firth', 'Doug'), (16, 'Elsie', 'Tranmer', 'Elsie'), (17, 'Ernest', 'Booth', 'Ernie');
CREATE TEMP TABLE KeptStaff (StaffID INTEGER PRIMARY KEY, Forename TEXT, Surname TEXT, Role TEXT, PIN TEXT, Fob TEXT);
INSERT INTO KeptStaff VALUES
  (101, 'Jodie', 'Pickersgill', 'Care Assistant', '418263', 'MBV-FOB-5J2L7A'),
  (102, 'Tomasz', 'Nowak', 'Home Manager', '527391', 'MBV-FOB-8S4V1E'),
  (103, 'Ruth', 'Ambler', 'Cook', '639104', 'MBV-FOB-3G9X6F'),
  (104, 'Helen', 'Marsh', 'Operations Manager', '905146', 'MBV-FOB-7Y5B2H');
)sql";

// Common to both: the kept people under their new names, and nobody else.
constexpr const char* kRename = R"sql(
UPDATE Resident SET
  Forename = (SELECT k.Forename FROM KeptResident k WHERE k.ClientID = Resident.ClientID),
  Surname = (SELECT k.Surname FROM KeptResident k WHERE k.ClientID = Resident.ClientID),
  KnownAs = (SELECT k.KnownAs FROM KeptResident k WHERE k.ClientID = Resident.ClientID),
  SiteID = 1, Status = 1
WHERE ClientID IN (SELECT ClientID FROM KeptResident);
UPDATE Staff SET
  Name = (SELECT k.Forename || ' ' || k.Surname FROM KeptStaff k WHERE k.StaffID = Staff.StaffID),
  Role = (SELECT k.Role FROM KeptStaff k WHERE k.StaffID = Staff.StaffID),
  PIN = (SELECT k.PIN FROM KeptStaff k WHERE k.StaffID = Staff.StaffID),
  FobCode = (SELECT k.Fob FROM KeptStaff k WHERE k.StaffID = Staff.StaffID),
  CompanyName = (SELECT Name FROM Site WHERE SiteID = 1)
WHERE StaffID IN (SELECT StaffID FROM KeptStaff);
UPDATE Staff SET AdminFlag = 1, SeniorFlag = 1 WHERE StaffID = 102;
UPDATE Staff SET AdminPassword = 'Marsh!Admin24' WHERE StaffID = 104;
UPDATE StaffRecord SET
  Forename = (SELECT k.Forename FROM KeptStaff k WHERE k.StaffID = StaffRecord.StaffID),
  Surname = (SELECT k.Surname FROM KeptStaff k WHERE k.StaffID = StaffRecord.StaffID)
WHERE StaffID IN (SELECT StaffID FROM KeptStaff);
UPDATE StaffDetail SET
  FirstName = (SELECT k.Forename FROM KeptStaff k WHERE k.StaffID = StaffDetail.StaffID),
  Surname = (SELECT k.Surname FROM KeptStaff k WHERE k.StaffID = StaffDetail.StaffID)
WHERE StaffID IN (SELECT StaffID FROM KeptStaff);
CREATE TEMP TABLE GoneResident AS SELECT ClientID FROM Resident WHERE ClientID NOT IN (SELECT ClientID FROM KeptResident);
CREATE TEMP TABLE GoneStaff AS SELECT StaffID FROM Staff WHERE StaffID NOT IN (SELECT StaffID FROM KeptStaff);
)sql";

// Replaces the whole content of the second database with that of the first. Backup takes its
// destination first, the reverse of this function's order.
void Copy(SQLite::Database& from, SQLite::Database& to) {
  // With no page count, executeStep copies all pages in one go, so any result but SQLITE_DONE,
  // such as a busy or locked database, means the copy is incomplete. The Backup is a temporary and
  // ends with this statement, which frees the destination before the scripts run on it.
  if (SQLite::Backup(to, from).executeStep() != SQLITE_DONE)
    throw std::runtime_error("demo home: a sister home could not be made");
}

// Everything kept for a resident or member of staff whom the home does not
// keep: each table's rows whose ClientID or StaffID names one of them.
void Prune(SQLite::Database& db) {
  std::vector<std::string> tables;
  // The temporary tables are not in sqlite_master, so the loop below never prunes the lists it
  // works from. The names are read to the end before anything is deleted, and SQLite's own tables
  // are left out.
  SQLite::Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (list.executeStep()) tables.push_back(list.getColumn(0).getString());
  for (const std::string& table : tables) {
    SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?1)");
    columns.bind(1, table);
    while (columns.executeStep()) {
      std::string column = columns.getColumn(0).getString();
      // The match is exact, so a column that holds a person's id under another name is not pruned
      // here. A table with both columns is gone through once for each, and a row goes if either
      // person is gone: a note on kept resident 7 by a member of staff in GoneStaff is deleted. A
      // null id matches nothing and its row stays. Resident and Staff are pruned in this loop as
      // well; the gone lists were filled beforehand, so the order of the tables does not matter.
      std::string gone = column == "ClientID" ? "GoneResident" : column == "StaffID" ? "GoneStaff" : "";
      if (gone.empty()) continue;
      // Table and column names come from the schema itself, never from a request.
      // NOLINTNEXTLINE(performance-inefficient-string-concatenation): one statement a table, once at the start
      db.exec("DELETE FROM \"" + table + "\" WHERE \"" + column + "\" IN (SELECT " + column + " FROM temp." + gone +
              ")");
    }
  }
  // Incidents name whom they befell by a kind and an id of their own.
  db.exec(
      "DELETE FROM IncidentRecord WHERE (StaffOrResident = 3 AND StaffOrResidentID IN (SELECT ClientID FROM "
      "temp.GoneResident)) OR (StaffOrResident = 2 AND StaffOrResidentID IN (SELECT StaffID FROM temp.GoneStaff))");
  // Temporary tables last as long as their connection, and this one stays open as the home's
  // database, so they are dropped by hand.
  db.exec(
      "DROP TABLE temp.KeptResident; DROP TABLE temp.KeptStaff; DROP TABLE temp.GoneResident;"
      "DROP TABLE temp.GoneStaff;");
}

SisterHome Make(SQLite::Database& seeded, const char* own, std::string code, std::string guid, std::string name) {
  SisterHome home{.siteCode = std::move(code), .siteGuid = std::move(guid), .name = std::move(name), .database = {}};
  // A ":memory:" database lives only as long as its connection, so the returned SisterHome owns
  // the data and destroying it loses the home.
  home.database = std::make_unique<SQLite::Database>(":memory:", DatabaseFlags());
  Copy(seeded, *home.database);
  // The own script comes before kRename, which reads the Kept tables and takes each CompanyName
  // from the site's new name. Prune comes last, since it needs the Gone tables that kRename makes.
  home.database->exec(own);
  home.database->exec(kRename);
  Prune(*home.database);
  return home;
}

}  // namespace

std::vector<SisterHome> MakeSisterHomes(SQLite::Database& seeded) {
  std::vector<SisterHome> homes;
  // The code, GUID and name repeat what the script writes to the Site table, so a change to one
  // must be made in both places.
  homes.push_back(Make(seeded, kFernhill, "SIT-FERN", "b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26", "Fernhill Court"));
  homes.push_back(Make(seeded, kMillbrook, "SIT-MILL", "c2e8f4b3-7d50-4b2a-9f63-4a1b0d8e2f37", "Millbrook View"));
  return homes;
}

}  // namespace demo::internal
