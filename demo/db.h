#pragma once
// The demo home's database as the commands see it. Every value reaches SQL
// as a bound parameter, never as part of the statement's text.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "demo/reply.h"

namespace SQLite {
class Column;
class Database;
class Statement;
}  // namespace SQLite

namespace demo {

// How the home opens each of its databases: in memory, and without SQLite's
// own lock on the connection, since the home's database lock already lets
// one request at a time use it (with the lock, every read of a column took
// and released it once more).
int DatabaseFlags();

// The columns of the row that a query stands on, as SQLite holds them, each
// valid until the query moves on (NULL as "", a BLOB as its bytes). Made
// once a query, over the columns that its statement hands out.
class Columns {
 public:
  Columns(const SQLite::Column* columns, int count) : columns_(columns), count_(count) {}
  int size() const { return count_; }
  std::string_view operator[](int column) const;
  // The column's value where SQLite holds it as a whole number, without
  // writing it as text; nullopt for any other value.
  std::optional<int64_t> Integer(int column) const;

 private:
  const SQLite::Column* columns_;
  int count_;
};

// One bound value: text, a whole number, a real number, bytes or NULL.
class Arg {
 public:
  enum class Kind { kNull, kText, kInteger, kReal, kBlob };

  Arg(std::nullptr_t) {}
  Arg(const char* text) : kind_(Kind::kText), text_(text) {}
  Arg(std::string_view text) : kind_(Kind::kText), text_(text) {}
  Arg(const std::string& text) : kind_(Kind::kText), text_(text) {}
  template <std::integral T>
  Arg(T number) : kind_(Kind::kInteger), integer_(static_cast<int64_t>(number)) {}
  Arg(double number) : kind_(Kind::kReal), real_(number) {}
  // Bytes stored as a BLOB, such as a picture.
  static Arg Blob(std::string_view bytes);

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  int64_t integer() const { return integer_; }
  double real() const { return real_; }

 private:
  Kind kind_ = Kind::kNull;
  std::string text_;
  int64_t integer_ = 0;
  double real_ = 0;
};

using Args = std::initializer_list<Arg>;

// Finds the database of one of the organisation's homes by its site code or
// GUID; nullptr for a site that is not one of them.
using SiteFinder = std::function<SQLite::Database*(std::string_view site)>;

// The statements that the requests on one database have run, kept
// prepared, so that a command answered again (sixty portraits of one board,
// the relatives' check that precedes every request) does not parse its SQL
// again. Used by one request at a time, under the home's database lock.
class StatementCache {
 public:
  StatementCache();
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  // The statement of `sql`, reset and without bindings.
  SQLite::Statement& Get(SQLite::Database& database, std::string_view sql);

 private:
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

class Db {
 public:
  explicit Db(SQLite::Database& database, const SiteFinder* sites = nullptr, StatementCache* statements = nullptr)
      : database_(database), sites_(sites), statements_(statements) {}

  // The database of another home of the organisation, named by its site
  // code or GUID, for the commands that compare the homes; this one for a
  // site that is not one of them.
  Db ForSite(std::string_view site) const;

  // Every row, every column as text (NULL as "", a BLOB as its bytes).
  Rows Query(std::string_view sql, Args args = {});
  // Calls `row` with every row in turn, copying nothing.
  void EachRow(std::string_view sql, Args args, const std::function<void(const Columns&)>& row);
  // The first column of the first row; "" when there is no row.
  std::string Value(std::string_view sql, Args args = {});
  // Runs one statement; the number of rows it changed.
  int Exec(std::string_view sql, Args args = {});
  // The rows of a query written in a reply shape.
  std::string Reply(std::string_view sql, Args args, Shape shape);
  // The id of the row inserted last.
  int64_t LastId();

  SQLite::Database& raw() { return database_; }

 private:
  SQLite::Database& database_;
  const SiteFinder* sites_ = nullptr;
  StatementCache* statements_ = nullptr;
};

}  // namespace demo
