// The client's memory on the home screen, what 1,000 changes of screen add
// to it, and what a working day adds. The client runs as tendwick-drive
// against a demo home in a process of its own, so that the home's database
// and its threads' memory are not counted.
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/processes.h"
#include "bench/report.h"
#include "tests/support/tour.h"

namespace bench {
namespace {

constexpr int kChanges = 1000;
constexpr int kWorkingDayChanges = 5000;

std::string Mb(long kb) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", kb / 1024.0);
  return text;
}

// A demo home of 60 residents and 500 notes in a process of its own; its
// HTTP port, or 0 when it did not start.
int StartDemoHome(Child& demo) {
  auto ready = demo.WaitFor("READY ", 60000);
  int port = 0;
  if (!ready || std::sscanf(ready->c_str(), "READY http=%d", &port) != 1) return 0;
  return port;
}

ChildOptions DemoHome(const Programs& programs, const TempFolder& home) {
  return {.argv = {programs.demo, "--data", home.path(), "--residents", "60", "--notes", "500"}, .writeInput = true};
}

ChildOptions DriverOf(const Programs& programs, int port, const TempFolder& client) {
  return {.argv = {programs.drive, "--server", "127.0.0.1:" + std::to_string(port), "--data", client.path()},
          .env = {"QT_QPA_PLATFORM=offscreen"},
          .writeInput = true,
          .dropErrors = true};
}

}  // namespace

void MeasureMemory(const Programs& programs) {
  TempFolder home, client;
  Child demo(DemoHome(programs, home));
  int port = StartDemoHome(demo);
  if (!port) return Report({.work = "Memory on the home screen", .verdict = "the demo home did not start"});
  Child drive(DriverOf(programs, port, client));
  std::string lastScene;
  auto send = [&](const nlohmann::json& command) {
    drive.WriteLine(command.dump());
    auto line = drive.ReadLine(60000);
    if (!line) return false;
    auto answer = nlohmann::json::parse(*line, nullptr, false);
    lastScene = answer.is_object() ? answer.value("scene", "") : "";
    return answer.is_object() && answer.value("ok", false);
  };
  send({"tour", "home2"});
  long onHome = drive.RssKb();
  std::string homeScene = lastScene;

  const nlohmann::json bowel = {{"ClientID", 2007},
                                {"ClientName", "Edith Carr"},
                                {"ClientSex", "Female"},
                                {"Source", "Normal"},
                                {"RealClientID", 7}};
  const std::vector<nlohmann::json> screens = {
      {"open", "taskList"},
      {"open", "residentSelectImages2", {{"MonType", "BC"}, {"MonDescription", "Bowel Movements"}}},
      {"open", "personal"},
      {"open", "bowel", bowel},
      {"open", "home2"},
  };
  std::map<std::string, int> reached;
  // Five rounds first, so that what is kept on purpose (fonts, pictures
  // drawn once) is in before the count starts.
  const int warmUp = 5 * static_cast<int>(screens.size());
  long afterFirstRound = 0;
  for (int i = 0; i < warmUp + kChanges; ++i) {
    send(screens[i % screens.size()]);
    ++reached[lastScene];
    if (i == warmUp - 1) afterFirstRound = drive.RssKb();
  }
  long after = drive.RssKb();
  std::ostringstream seen;
  for (const auto& [scene, count] : reached) seen << " " << scene << " " << count;
  std::fprintf(stderr, "screens reached over %d changes:%s\n", warmUp + kChanges, seen.str().c_str());
  Report({.work = "Memory on the home screen (resident, " + homeScene + ")",
          .measured = Mb(onHome),
          .goal = "60 MB (earlier 100 MB)",
          .verdict = Verdict(onHome > 0 && onHome <= 60 * 1024)});
  Report({.work = "Memory growth over 1,000 changes of screen",
          .measured = Mb(after - afterFirstRound) + " (" + Mb(afterFirstRound) + " after a warm-up of " +
                      std::to_string(warmUp) + ", then " + Mb(after) + ")",
          .goal = "under 2 MB (earlier 5 MB)",
          .verdict = Verdict(after - afterFirstRound < 2 * 1024)});
}

void MeasureWorkingDay(const Programs& programs) {
  // Every row of the tour in turn, as a carer moves through the areas of a
  // day, on one client against a demo home in a process of its own. The few
  // rows that prepare the demo home itself (its settings, its scripted
  // answers) need it in the driver's process: the driver refuses them here,
  // and they are named.
  const std::string work =
      "Memory growth over a working day (5,000 changes of screen over every tour row, with pictures)";
  std::vector<std::string> tour;
  for (const auto& row : driver::TourRows())
    if (row.scene.rfind("test.", 0) != 0) tour.push_back(row.scene);
  if (tour.empty()) return Report({.work = work, .verdict = "the tour has no rows"});
  TempFolder home, client;
  Child demo(DemoHome(programs, home));
  int port = StartDemoHome(demo);
  if (!port) return Report({.work = work, .verdict = "the demo home did not start"});
  Child drive(DriverOf(programs, port, client));
  int failed = 0;
  // The answer's error, "" for a row opened well, or nothing when the
  // driver stopped.
  auto open = [&](const std::string& scene) -> std::optional<std::string> {
    drive.WriteLine(nlohmann::json::array({"tour", scene}).dump());
    auto line = drive.ReadLine(60000);
    if (!line) return std::nullopt;
    auto answer = nlohmann::json::parse(*line, nullptr, false);
    if (!answer.is_object()) return "not an answer";
    return answer.value("ok", false) ? "" : answer.value("error", "not opened");
  };
  // One round of every row first: what is kept on purpose (fonts, drawn
  // pictures, the picture cache) is in before the count starts.
  std::vector<std::string> rows;
  std::string refused;
  for (const auto& scene : tour) {
    auto error = open(scene);
    if (!error) return Report({.work = work, .verdict = "the driver stopped at " + scene});
    if (error->find("another process") != std::string::npos)
      refused += " " + scene;
    else
      rows.push_back(scene);
  }
  if (rows.empty()) return Report({.work = work, .verdict = "no tour row opens against a demo home of its own"});
  long warm = drive.RssKb();
  for (int i = 0; i < kWorkingDayChanges; ++i) {
    const std::string& scene = rows[i % rows.size()];
    auto error = open(scene);
    if (!error) return Report({.work = work, .verdict = "the driver stopped at " + scene});
    if (!error->empty()) ++failed;
  }
  long after = drive.RssKb();
  std::fprintf(stderr, "working day: %zu tour rows, %d opens not answered ok; rows that prepare the home itself:%s\n",
               rows.size(), failed, refused.c_str());
  Report({.work = work,
          .measured = Mb(after - warm) + " (" + Mb(warm) + " after a round of " + std::to_string(rows.size()) +
                      " rows, then " + Mb(after) + "; the client alone)",
          .goal = "under 10 MB",
          .verdict = Verdict(after - warm < 10 * 1024)});
}

}  // namespace bench
