#pragma once
// The demo home: a stand-in for the care home's server, the site directory
// and the media service, on loopback HTTP and HTTPS, with one invented home
// in an SQLite database. Tests and the driver use it to watch and steer what
// the client's requests meet.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/db.h"
#include "demo/fill.h"
#include "demo/request.h"

namespace demo {

struct HomeOptions {
  // Where the certificates live (made at the first run, reused later).
  // Empty: a fresh temporary folder, removed with the Home.
  std::string dataDir;
  int httpPort = 0;   // 0: the system chooses
  int httpsPort = 0;  // 0: the system chooses
  // A larger home than the seed, for measuring the client.
  FillOptions fill;
};

// How to answer one command instead of the home's own answer.
struct Scripted {
  std::optional<std::string> text;  // answer this text (the home does no work)
  double lateMs = 0;                // answer this late, on the home's clock
  bool drop = false;                // read the request, then close the connection without answering
  int times = 0;                    // how many requests it answers; 0 for all of them
  // The HTTP status the answer comes with: with `text`, that text's; without
  // it, the home does the command's work and answers with this status in
  // place of its own (a server that filed a record and failed after).
  int status = 200;
};

class Home {
 public:
  explicit Home(HomeOptions options = {});
  ~Home();
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;

  // Makes or reuses the certificates and starts listening on 127.0.0.1.
  // Throws std::runtime_error when a port cannot be had.
  void Start();
  // Stops listening; held answers are let go unanswered. Safe to call twice.
  void Stop();

  int HttpPort() const;
  int HttpsPort() const;
  // The certificate authority that signed the HTTPS certificate; a client
  // trusts the home by configuring this file.
  std::string CaFile() const;
  // The code of the home's site, e.g. "SIT-DEMO".
  std::string SiteCode() const;

  // Every request received since the start or the last ClearRequests, oldest first.
  std::vector<Request> Requests() const;
  std::vector<Request> RequestsFor(std::string_view command) const;
  void ClearRequests();
  // Names that no command, post or page answers, in the order first asked.
  std::vector<std::string> UnknownCommands() const;
  // Commands that failed inside the home (an SQL error, say): a fault of the
  // demo home, answered with status 500.
  std::vector<std::string> Errors() const;

  // Answers a command (a Request's `command`) as scripted. Scripts for one
  // command apply in the order given; one with `times` 0 stays until
  // ClearScripts. The command "*" stands for every command that has no
  // script of its own.
  void Script(std::string command, Scripted answer);
  void ClearScripts();

  // Puts late answers on a virtual clock: a late answer is held until the
  // clock passes its due time. The function is called from the server's
  // threads and must be safe there. Without a clock, lateness is real time
  // (milliseconds since the Home was made).
  void SetClock(std::function<double()> nowMs);
  // Answers now held back for lateness.
  int HeldReplies() const;
  // The earliest due time of a held answer, on the home's clock.
  std::optional<double> NextHeldDue() const;

  // Runs SQL on the home's database, for tests and the demo's own listing.
  Rows Query(std::string_view sql, Args args = {});
  // The same on the database of the organisation's home that a site code or
  // GUID names (Hollybrook's for one that names no other home).
  Rows QuerySite(std::string_view site, std::string_view sql, Args args = {});

  // Keeps a copy of the home's data as it stands now, replacing any copy
  // kept before.
  void KeepCopy();
  // Puts the kept copy back, so that what was saved since is gone, and
  // forgets the commands it did not know and its own failures. Without a
  // copy it does nothing.
  void RestoreCopy();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace demo
