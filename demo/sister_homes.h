#pragma once
// The two other homes of Hollybrook House's organisation, Fernhill Court
// and Millbrook View. Each is a database of its own, made from Hollybrook's
// as it was seeded: the site, its settings and its summary are its own, it
// keeps fewer residents and staff, all under their own names, and what
// Hollybrook recorded for the people it does not keep is taken away. A
// request in a sister home's name (its site code or GUID) is answered from
// that home's database; every other request from Hollybrook's.
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace demo::internal {

struct SisterHome {
  std::string siteCode, siteGuid, name;
  std::unique_ptr<SQLite::Database> database;
};

// Makes both sister homes from the seeded home.
std::vector<SisterHome> MakeSisterHomes(SQLite::Database& seeded);

}  // namespace demo::internal
