#pragma once
// The demo home's schema and seed: the files of demo/schema/, built into the
// program and run in the order of their names.
#include <vector>

namespace SQLite {
class Database;
}

namespace demo::internal {

struct SchemaFile {
  const char* name;
  const char* sql;
};

// Made at build time from demo/schema/*.sql.
const std::vector<SchemaFile>& SchemaFiles();

// Runs every schema file on the database. Throws std::runtime_error naming
// the file that failed.
void LoadSchema(SQLite::Database& database);

}  // namespace demo::internal
