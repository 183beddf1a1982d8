#pragma once
// The developers' log client: each line logged becomes one event of the
// compact structured-log format, posted on its own to the log server on the
// developer's network. The server's address is a setting; while none is set
// nothing is sent. Events go out one at a time in the order logged, and the
// caller never waits: a server that is slow, away or refuses an event only
// brings up the "Logging Error" notice, and nothing is tried again or kept.
#include <cstdint>
#include <string>

namespace developer {

enum class LogLevel { Debug, Warning, Error };

void LogDebug(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

// The event's JSON text: "@t" (the time in UTC, as 2026-12-30T14:07:00Z),
// "@mt" (the message) and "@Level".
std::string LogEventJson(int64_t epochMs, const std::string& message, LogLevel level);
// Where events go: "http://" + the host (port 5341 unless it names one) +
// "/api/events/raw?clef"; empty without a host.
std::string LogServerUrl(const std::string& host);

}  // namespace developer
