#include "demo/home.h"

#include <httplib.h>
#include <stdlib.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "demo/certificates.h"
#include "demo/connections.h"
#include "demo/engine.h"
#include "demo/registry.h"
#include "demo/schema.h"
#include "demo/sister_homes.h"
#include "platform/clock/calendar_clock.h"

namespace demo {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kListenBacklog = 256;
constexpr size_t kKeptRequests = 1000;
constexpr const char* kEveryCommand = "*";
// How often a held answer looks at the clock again.
constexpr auto kClockPoll = std::chrono::milliseconds(1);

// Copies one whole database over another in a single step.
void CopyDatabase(SQLite::Database& from, SQLite::Database& to) {
  if (SQLite::Backup(to, from).executeStep() != SQLITE_DONE)
    throw std::runtime_error("demo home: the database could not be copied");
}

// Tells whether a database has been written since: the rows its statements
// changed (rolled back or not) and its schema's version.
struct WriteMark {
  sqlite3_int64 changes = -1;
  int schema = -1;
  bool operator==(const WriteMark&) const = default;
};

WriteMark MarkOf(SQLite::Database& database) {
  return {sqlite3_total_changes64(database.getHandle()), database.execAndGet("PRAGMA schema_version").getInt()};
}

// Puts `copy` back over `database`, unless nothing was written since `mark`;
// true if it was put back. A database put back reads its schema again, which
// costs a home of this size some milliseconds: it does so here rather than
// in the next request. One left as it stands keeps its schema and the
// statements prepared on it.
bool PutBack(SQLite::Database& copy, SQLite::Database& database, WriteMark& mark) {
  if (MarkOf(database) == mark) return false;
  CopyDatabase(copy, database);
  database.execAndGet("SELECT count(*) FROM sqlite_master");
  mark = MarkOf(database);
  return true;
}

std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tendwick-demo-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("demo home: cannot make a temporary folder");
  return pattern;
}

struct ScriptEntry {
  Scripted answer;
  int left = 0;  // answers left; 0 for no limit
};

}  // namespace

struct Home::State {
  HomeOptions options;
  std::string dataDir;
  bool ownsDataDir = false;
  internal::CertificateFiles certificates;

  // The database is made anew at every run, so that its dates stay relative
  // to today. One request at a time works on it.
  SQLite::Database database{":memory:", DatabaseFlags()};
  std::mutex databaseMutex;
  // The copy that RestoreCopy puts back (guarded by databaseMutex).
  std::unique_ptr<SQLite::Database> copy;
  // The organisation's other homes, each with the copy RestoreCopy puts back.
  std::vector<internal::SisterHome> sisters;
  std::vector<std::unique_ptr<SQLite::Database>> sisterCopies;
  // Where each database stood when its copy was taken or last put back.
  WriteMark mark;
  std::vector<WriteMark> sisterMarks;
  // Each database's prepared statements (guarded by databaseMutex). Declared
  // after the databases, so that the statements go before them.
  std::map<SQLite::Database*, StatementCache> statements;
  SiteFinder findSite = [this](std::string_view site) { return Sister(site); };

  // The database of a sister home named by its site code or GUID (in any case).
  SQLite::Database* Sister(std::string_view site) {
    auto same = [](std::string_view a, std::string_view b) {
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
             });
    };
    if (site.empty()) return nullptr;
    for (internal::SisterHome& home : sisters)
      if (same(site, home.siteCode) || same(site, home.siteGuid)) return home.database.get();
    return nullptr;
  }

  std::unique_ptr<httplib::Server> http;
  std::unique_ptr<httplib::SSLServer> https;
  std::thread httpThread;
  std::thread httpsThread;
  int httpPort = 0;
  int httpsPort = 0;
  // The listening sockets, as the library made them.
  socket_t httpSocket = INVALID_SOCKET, httpsSocket = INVALID_SOCKET;
  bool running = false;
  std::atomic<bool> stopping{false};
  std::atomic<int> listenersEnded{0};
  std::chrono::steady_clock::time_point born = std::chrono::steady_clock::now();

  // Guards everything below.
  mutable std::mutex mutex;
  std::vector<Request> requests;
  std::vector<std::string> unknown;
  std::vector<std::string> errors;
  std::map<std::string, std::deque<ScriptEntry>, std::less<>> scripts;
  std::shared_ptr<const std::function<double()>> clock;
  std::multimap<double, uint64_t> held;  // due time to hold number
  uint64_t nextHold = 1;

  double Now() const {
    std::shared_ptr<const std::function<double()>> current;
    {
      std::lock_guard lock(mutex);
      current = clock;
    }
    if (current) return (*current)();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - born).count();
  }

  // Takes the script that answers this request, if any: the command's own,
  // else one for every command.
  std::optional<Scripted> TakeScript(const std::string& command) {
    auto found = scripts.find(command);
    if (found == scripts.end() || found->second.empty()) found = scripts.find(kEveryCommand);
    if (found == scripts.end() || found->second.empty()) return std::nullopt;
    ScriptEntry& entry = found->second.front();
    Scripted answer = entry.answer;
    if (entry.left > 0 && --entry.left == 0) found->second.pop_front();
    return answer;
  }

  void Note(std::vector<std::string>& list, const std::string& text) {
    std::lock_guard lock(mutex);
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
  }

  // Waits until the home's clock reaches `due`; false when the home stops first.
  bool WaitUntil(double due) {
    while (!stopping) {
      if (Now() >= due) return true;
      std::this_thread::sleep_for(kClockPoll);
    }
    return false;
  }

  void Serve(Request request, const httplib::Request& raw, httplib::Response& response) {
    std::optional<Scripted> script;
    uint64_t hold = 0;
    double due = 0;
    double now = Now();
    {
      // Recording, scripting and holding happen together, so that a watcher
      // never sees a request recorded but not yet held.
      std::lock_guard lock(mutex);
      request.timeMs = now;
      requests.push_back(request);
      script = TakeScript(request.command);
      if (script && script->lateMs > 0) {
        hold = nextHold++;
        due = now + script->lateMs;
        held.emplace(due, hold);
      }
    }
    if (hold != 0) {
      bool reached = WaitUntil(due);
      {
        std::lock_guard lock(mutex);
        for (auto it = held.begin(); it != held.end(); ++it) {
          if (it->second == hold) {
            held.erase(it);
            break;
          }
        }
      }
      if (!reached) {
        response.status = 503;
        return;
      }
    }
    if (script && script->drop) {
      internal::CutConnection(raw.local_port, raw.remote_port);
      return;
    }
    if (script && script->text) {
      response.status = script->status;
      response.set_content(*script->text, "text/plain; charset=utf-8");
      return;
    }
    internal::Outcome outcome;
    {
      std::lock_guard lock(databaseMutex);
      // A request in a sister home's name is that home's; any other is Hollybrook's.
      SQLite::Database* sister = Sister(request.Site());
      SQLite::Database& home = sister ? *sister : database;
      Db db(home, &findSite, &statements[&home]);
      outcome = internal::Dispatch(request, db);
    }
    if (!outcome.unknown.empty()) Note(unknown, outcome.unknown);
    if (!outcome.error.empty()) Note(errors, outcome.error);
    // A status scripted without a text: the home did the command's work and
    // then failed to answer it as it should.
    response.status = script && script->status != 200 ? script->status : outcome.reply.status;
    // The body handed over, not copied (set_content copies it): a handover
    // of thousands of notes is most of a megabyte.
    response.body = std::move(outcome.reply.body);
    response.set_header("Content-Type", outcome.reply.contentType);
  }

  void Listen(httplib::Server& server, bool secure) {
    server.new_task_queue = [] { return new internal::ConnectionPool; };
    // A client keeps a few connections for its pictures and sends a board's
    // sixty requests over them: the library's default closes a connection
    // after its fifth request.
    server.set_keep_alive_max_count(kKeptRequests);
    // An answer is written as its head and then its body: on a kept
    // connection, waiting to send the body until the head is acknowledged
    // would wait for the client's delayed acknowledgement, 40 ms an answer.
    server.set_tcp_nodelay(true);
    // Reuse of an address in TIME_WAIT only: a shared port would split the
    // requests between two homes.
    server.set_socket_options([this, secure](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      (secure ? httpsSocket : httpSocket) = sock;
    });
    server.Get(".*", [this, secure](const httplib::Request& raw, httplib::Response& response) {
      Request request = internal::ReadRequest(raw, nullptr, secure);
      request.homeHttpPort = httpPort;
      request.homeHttpsPort = httpsPort;
      Serve(std::move(request), raw, response);
    });
    server.Post(".*", [this, secure](const httplib::Request& raw, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
      Request request = internal::ReadRequest(raw, &reader, secure);
      request.homeHttpPort = httpPort;
      request.homeHttpsPort = httpsPort;
      Serve(std::move(request), raw, response);
    });
  }

  // The library listens with a backlog of five: a screen that asks for
  // sixty portraits at once would see most connections dropped and tried
  // again a second later. Listening again only lengthens the queue.
  static int Bind(httplib::Server& server, int port, socket_t& socket) {
    int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound >= 0 && socket != INVALID_SOCKET) ::listen(socket, kListenBacklog);
    return bound;
  }
};

// SQLite's 'now' reads the one calendar, so that the home's dates move
// with the client's clock (the driver pins both for tests).
Home::Home(HomeOptions options)
    : state_([] {
        platform::UseCalendarForSqlite();
        return std::make_unique<State>();
      }()) {
  std::vector<std::string> problems = internal::RegistryProblems();
  if (!problems.empty()) throw std::logic_error("demo home: " + problems.front());
  state_->options = std::move(options);
  internal::LoadSchema(state_->database);
  // The sister homes are made from the seed alone, before any filling.
  state_->sisters = internal::MakeSisterHomes(state_->database);
  if (state_->options.fill.residents > 0 || state_->options.fill.notes > 0) {
    Db db(state_->database);
    FillHome(db, state_->options.fill);
  }
}

Home::~Home() {
  Stop();
  if (state_->ownsDataDir) {
    std::error_code ignored;
    std::filesystem::remove_all(state_->dataDir, ignored);
  }
}

void Home::Start() {
  State& s = *state_;
  if (s.running) return;
  if (s.dataDir.empty()) {
    s.ownsDataDir = s.options.dataDir.empty();
    s.dataDir = s.ownsDataDir ? MakeTemporaryFolder() : s.options.dataDir;
  }
  s.certificates = internal::EnsureCertificates(s.dataDir);

  s.stopping = false;
  s.http = std::make_unique<httplib::Server>();
  s.https = std::make_unique<httplib::SSLServer>(s.certificates.serverCert.c_str(), s.certificates.serverKey.c_str());
  if (!s.https->is_valid()) throw std::runtime_error("demo home: the HTTPS certificate cannot be used");
  s.Listen(*s.http, false);
  s.Listen(*s.https, true);
  s.httpPort = State::Bind(*s.http, s.options.httpPort, s.httpSocket);
  s.httpsPort = State::Bind(*s.https, s.options.httpsPort, s.httpsSocket);
  if (s.httpPort < 0 || s.httpsPort < 0) {
    int wanted = s.httpPort < 0 ? s.options.httpPort : s.options.httpsPort;
    s.http.reset();
    s.https.reset();
    throw std::runtime_error("demo home: cannot listen on " + std::string(kLoopback) + ":" + std::to_string(wanted));
  }
  s.listenersEnded = 0;
  auto listen = [&s](httplib::Server* server) {
    internal::IgnoreBrokenPipes();
    server->listen_after_bind();
    ++s.listenersEnded;
  };
  s.httpThread = std::thread(listen, s.http.get());
  s.httpsThread = std::thread(listen, s.https.get());
  // A server told to stop before it runs would run on, so Start returns
  // only once both run (or one has already given up).
  while ((!s.http->is_running() || !s.https->is_running()) && s.listenersEnded == 0)
    std::this_thread::sleep_for(kClockPoll);
  s.running = true;
}

void Home::Stop() {
  State& s = *state_;
  if (!s.running) return;
  s.stopping = true;
  s.http->stop();
  s.https->stop();
  // A thread that waits on a kept connection for its next request would hold
  // the stop up until the connection's idle time ran out.
  internal::CutConnectionsTo(s.httpPort);
  internal::CutConnectionsTo(s.httpsPort);
  s.httpThread.join();
  s.httpsThread.join();
  s.http.reset();
  s.https.reset();
  s.running = false;
}

int Home::HttpPort() const { return state_->httpPort; }

int Home::HttpsPort() const { return state_->httpsPort; }

std::string Home::CaFile() const { return state_->certificates.caFile; }

std::string Home::SiteCode() const {
  std::lock_guard lock(state_->databaseMutex);
  Db db(state_->database);
  return db.Value("SELECT SiteCode FROM Site ORDER BY SiteID LIMIT 1");
}

std::vector<Request> Home::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::vector<Request> Home::RequestsFor(std::string_view command) const {
  std::lock_guard lock(state_->mutex);
  std::vector<Request> found;
  for (const Request& request : state_->requests) {
    if (request.command == command) found.push_back(request);
  }
  return found;
}

void Home::ClearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

std::vector<std::string> Home::UnknownCommands() const {
  std::lock_guard lock(state_->mutex);
  return state_->unknown;
}

std::vector<std::string> Home::Errors() const {
  std::lock_guard lock(state_->mutex);
  return state_->errors;
}

void Home::Script(std::string command, Scripted answer) {
  std::lock_guard lock(state_->mutex);
  int left = std::max(answer.times, 0);
  state_->scripts[std::move(command)].push_back({.answer = std::move(answer), .left = left});
}

void Home::ClearScripts() {
  std::lock_guard lock(state_->mutex);
  state_->scripts.clear();
}

void Home::SetClock(std::function<double()> nowMs) {
  std::lock_guard lock(state_->mutex);
  if (nowMs) {
    state_->clock = std::make_shared<const std::function<double()>>(std::move(nowMs));
  } else {
    state_->clock.reset();
  }
}

int Home::HeldReplies() const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->held.size());
}

std::optional<double> Home::NextHeldDue() const {
  std::lock_guard lock(state_->mutex);
  if (state_->held.empty()) return std::nullopt;
  return state_->held.begin()->first;
}

Rows Home::Query(std::string_view sql, Args args) {
  std::lock_guard lock(state_->databaseMutex);
  Db db(state_->database);
  return db.Query(sql, args);
}

Rows Home::QuerySite(std::string_view site, std::string_view sql, Args args) {
  std::lock_guard lock(state_->databaseMutex);
  SQLite::Database* sister = state_->Sister(site);
  Db db(sister ? *sister : state_->database);
  return db.Query(sql, args);
}

void Home::KeepCopy() {
  std::lock_guard lock(state_->databaseMutex);
  auto copy = std::make_unique<SQLite::Database>(":memory:", DatabaseFlags());
  CopyDatabase(state_->database, *copy);
  state_->copy = std::move(copy);
  state_->mark = MarkOf(state_->database);
  state_->sisterCopies.clear();
  state_->sisterMarks.clear();
  for (internal::SisterHome& home : state_->sisters) {
    auto kept = std::make_unique<SQLite::Database>(":memory:", DatabaseFlags());
    CopyDatabase(*home.database, *kept);
    state_->sisterCopies.push_back(std::move(kept));
    state_->sisterMarks.push_back(MarkOf(*home.database));
  }
}

void Home::RestoreCopy() {
  {
    std::lock_guard lock(state_->databaseMutex);
    if (!state_->copy) return;
    // The statements kept are prepared again after a put-back anyway.
    if (PutBack(*state_->copy, state_->database, state_->mark)) state_->statements.erase(&state_->database);
    for (size_t i = 0; i < state_->sisterCopies.size() && i < state_->sisters.size(); ++i)
      PutBack(*state_->sisterCopies[i], *state_->sisters[i].database, state_->sisterMarks[i]);
  }
  std::lock_guard lock(state_->mutex);
  state_->unknown.clear();
  state_->errors.clear();
}

}  // namespace demo
