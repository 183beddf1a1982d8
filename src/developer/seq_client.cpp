#include "developer/seq_client.h"

#include <cstdint>
#include <ctime>
#include <deque>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/clock/calendar_clock.h"
#include "platform/http.h"
#include "platform/lifetime.h"

namespace developer {
namespace {

// A server that never answers holds the next event no longer than this.
constexpr double kPostTimeoutMs = 10000;
// Events waiting behind a slow server; more are dropped, as a failure is.
constexpr size_t kMostWaiting = 100;

struct Poster {
  platform::Lifetime life;
  std::deque<platform::HttpRequest> waiting;
  bool sending = false;
};
Poster& P() {
  static Poster p;
  return p;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Debug:
      break;
  }
  return "Debug";
}

void SendNext() {
  Poster& p = P();
  if (p.sending || p.waiting.empty()) return;
  p.sending = true;
  platform::HttpRequest request = std::move(p.waiting.front());
  p.waiting.pop_front();
  platform::SendHttp(p.life.guard(), std::move(request), [](const platform::HttpEvent& e) {
    if (e.phase != "ended") return;
    P().sending = false;
    // A server's error page is no answer to quote.
    if (e.isError || e.status != 201)
      core::ShowToast2("Logging Error", "Error: " + (e.isError || core::IsWebPage(e.response) ? "" : e.response));
    SendNext();
  });
}

void Log(const std::string& message, LogLevel level) {
  std::string url = LogServerUrl(core::GetConfig().logServerHost);
  if (url.empty()) return;
  if (P().waiting.size() >= kMostWaiting) return;
  std::string body = LogEventJson(platform::CalendarMs(), message, level);
  std::string length = std::to_string(body.size());
  P().waiting.push_back({.method = "POST",
                         .url = url,
                         .headers = {{"Content-Type", "application/json"}, {"Content-Length", length}},
                         .body = std::move(body),
                         .timeoutMs = kPostTimeoutMs});
  SendNext();
}

}  // namespace

void LogDebug(const std::string& message) { Log(message, LogLevel::Debug); }
void LogWarning(const std::string& message) { Log(message, LogLevel::Warning); }
void LogError(const std::string& message) { Log(message, LogLevel::Error); }

std::string LogEventJson(int64_t epochMs, const std::string& message, LogLevel level) {
  std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  nlohmann::ordered_json event = {{"@t", when}, {"@mt", message}, {"@Level", LevelName(level)}};
  // Invalid UTF-8 in a message is written as the replacement character.
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string LogServerUrl(const std::string& host) {
  if (host.empty()) return "";
  // A bare host or a host and port; anything that could reach the path or
  // another scheme is no address.
  if (host.find_first_of("/?#@ \t\r\n") != std::string::npos) return "";
  bool hasPort = host.find(':') != std::string::npos && host.back() != ']';
  return "http://" + host + (hasPort ? "" : ":5341") + "/api/events/raw?clef";
}

}  // namespace developer
