#include "demo/db.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace demo {

Db Db::ForSite(std::string_view site) const {
  SQLite::Database* other = sites_ && *sites_ ? (*sites_)(site) : nullptr;
  return Db(other ? *other : database_, sites_);
}

namespace {

void BindAll(SQLite::Statement& statement, Args args) {
  int index = 1;
  for (const Arg& arg : args) {
    switch (arg.kind()) {
      case Arg::Kind::kNull:
        statement.bind(index);
        break;
      case Arg::Kind::kText:
        statement.bind(index, arg.text());
        break;
      case Arg::Kind::kInteger:
        statement.bind(index, arg.integer());
        break;
      case Arg::Kind::kReal:
        statement.bind(index, arg.real());
        break;
      case Arg::Kind::kBlob:
        statement.bind(index, arg.text().data(), static_cast<int>(arg.text().size()));
        break;
    }
    ++index;
  }
}

}  // namespace

Arg Arg::Blob(std::string_view bytes) {
  Arg arg(bytes);
  arg.kind_ = Kind::kBlob;
  return arg;
}

Rows Db::Query(std::string_view sql, Args args) {
  SQLite::Statement statement(database_, std::string(sql));
  BindAll(statement, args);
  Rows rows;
  while (statement.executeStep()) {
    Row row;
    int columns = statement.getColumnCount();
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) {
      SQLite::Column column = statement.getColumn(i);
      row.push_back(column.isNull() ? std::string() : column.getString());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Db::Value(std::string_view sql, Args args) {
  Rows rows = Query(sql, args);
  if (rows.empty() || rows.front().empty()) return "";
  return rows.front().front();
}

int Db::Exec(std::string_view sql, Args args) {
  SQLite::Statement statement(database_, std::string(sql));
  BindAll(statement, args);
  return statement.exec();
}

std::string Db::Reply(std::string_view sql, Args args, Shape shape) { return Join(Query(sql, args), shape); }

int64_t Db::LastId() { return database_.getLastInsertRowid(); }

}  // namespace demo
