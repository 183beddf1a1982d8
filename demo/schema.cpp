/*
 * Runs the built-in SQL scripts in list order on one database, stopping at the first failure and
 * putting its file name before the error.
 */
#include "demo/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>
#include <string>

namespace demo::internal {

void LoadSchema(SQLite::Database& database) {
  for (const SchemaFile& file : SchemaFiles()) {
    try {
      database.exec(file.sql);
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string("demo home schema ") + file.name + ": " + error.what());
    }
  }
}

}  // namespace demo::internal
