#include "demo/db.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <vector>

namespace demo {

int DatabaseFlags() { return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX; }

std::string_view Columns::operator[](int column) const {
  const SQLite::Column& value = columns_[column];
  // The bytes first, then their length: for a number, asking for the bytes
  // writes it as text.
  const void* bytes = value.getBlob();
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), static_cast<size_t>(value.getBytes())};
}

std::optional<int64_t> Columns::Integer(int column) const {
  const SQLite::Column& value = columns_[column];
  if (value.getType() != SQLite::INTEGER) return std::nullopt;
  return value.getInt64();
}

Db Db::ForSite(std::string_view site) const {
  SQLite::Database* other = sites_ && *sites_ ? (*sites_)(site) : nullptr;
  // The statements kept are this database's alone.
  return other && other != &database_ ? Db(*other, sites_) : Db(database_, sites_, statements_);
}

StatementCache::StatementCache() = default;
StatementCache::~StatementCache() = default;

SQLite::Statement& StatementCache::Get(SQLite::Database& database, std::string_view sql) {
  auto it = statements_.find(std::string(sql));
  if (it == statements_.end()) {
    // A bound on what is kept, should a command build its text from values.
    if (statements_.size() >= 1024) statements_.clear();
    it = statements_.emplace(std::string(sql), std::make_unique<SQLite::Statement>(database, std::string(sql))).first;
  }
  // A statement whose last run failed reports that failure once more here.
  it->second->tryReset();
  it->second->clearBindings();
  return *it->second;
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

namespace {

// The statement to run: the cached one, or one of the caller's own.
class Prepared {
 public:
  Prepared(SQLite::Database& database, StatementCache* cache, std::string_view sql) {
    if (cache) {
      kept_ = &cache->Get(database, sql);
    } else {
      own_ = std::make_unique<SQLite::Statement>(database, std::string(sql));
    }
  }
  // A kept statement lets go of its rows, so that it holds no transaction open.
  ~Prepared() {
    if (kept_) kept_->tryReset();
  }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  SQLite::Statement& operator*() { return kept_ ? *kept_ : *own_; }

 private:
  SQLite::Statement* kept_ = nullptr;
  std::unique_ptr<SQLite::Statement> own_;
};

}  // namespace

void Db::EachRow(std::string_view sql, Args args, const std::function<void(const Columns&)>& row) {
  Prepared prepared(database_, statements_, sql);
  SQLite::Statement& statement = *prepared;
  BindAll(statement, args);
  // Each column is asked of the statement once, on the first row, rather
  // than for every field: a column handed out holds the statement's shared
  // handle, taken and let go each time.
  std::vector<SQLite::Column> handed;
  while (statement.executeStep()) {
    if (handed.empty())
      for (int i = 0; i < statement.getColumnCount(); ++i) handed.push_back(statement.getColumn(i));
    row(Columns(handed.data(), static_cast<int>(handed.size())));
  }
}

Rows Db::Query(std::string_view sql, Args args) {
  Rows rows;
  EachRow(sql, args, [&](const Columns& columns) {
    Row& row = rows.emplace_back();
    row.reserve(static_cast<size_t>(columns.size()));
    for (int i = 0; i < columns.size(); ++i) row.emplace_back(columns[i]);
  });
  return rows;
}

std::string Db::Value(std::string_view sql, Args args) {
  Rows rows = Query(sql, args);
  if (rows.empty() || rows.front().empty()) return "";
  return rows.front().front();
}

int Db::Exec(std::string_view sql, Args args) {
  Prepared prepared(database_, statements_, sql);
  SQLite::Statement& statement = *prepared;
  BindAll(statement, args);
  return statement.exec();
}

std::string Db::Reply(std::string_view sql, Args args, Shape shape) {
  // Written as the rows come, as Join writes them.
  std::string out;
  bool first = true;
  EachRow(sql, args, [&](const Columns& columns) {
    if (!first && !shape.rowEnds) out += shape.row;
    first = false;
    for (int i = 0; i < columns.size(); ++i) {
      out += columns[i];
      if (shape.columnEnds || i + 1 < columns.size()) out += shape.column;
    }
    if (shape.rowEnds) out += shape.row;
  });
  return out;
}

int64_t Db::LastId() { return database_.getLastInsertRowid(); }

}  // namespace demo
