// The client's memory on the home screen, and what 1,000 changes of screen
// add to it. The client runs as tendwick-drive against a demo home in a
// process of its own, so the home's database is not counted.
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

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

}  // namespace

void MeasureMemory(const Programs& programs) {
  TempFolder home, client;
  Child demo(
      {.argv = {programs.demo, "--data", home.path(), "--residents", "60", "--notes", "500"}, .writeInput = true});
  auto ready = demo.WaitFor("READY ", 60000);
  int port = 0;
  if (!ready || std::sscanf(ready->c_str(), "READY http=%d", &port) != 1)
    return Report({.work = "Memory on the home screen", .verdict = "the demo home did not start"});
  Child drive({.argv = {programs.drive, "--server", "127.0.0.1:" + std::to_string(port), "--data", client.path()},
               .env = {"QT_QPA_PLATFORM=offscreen"},
               .writeInput = true,
               .dropErrors = true});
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
  // day, on one client with its own demo home (the rows that prepare the
  // home need it in the same process, so the home's memory is counted
  // too: the growth is the client's and the home's together).
  std::vector<std::string> rows;
  for (const auto& row : driver::TourRows())
    if (row.scene.rfind("test.", 0) != 0) rows.push_back(row.scene);
  if (rows.empty()) return Report({.work = "Memory over a working day", .verdict = "the tour has no rows"});
  TempFolder client;
  Child drive({.argv = {programs.drive, "--data", client.path()},
               .env = {"QT_QPA_PLATFORM=offscreen"},
               .writeInput = true,
               .dropErrors = true});
  int failed = 0;
  auto open = [&](const std::string& scene) {
    drive.WriteLine(nlohmann::json::array({"tour", scene}).dump());
    auto line = drive.ReadLine(60000);
    auto answer = line ? nlohmann::json::parse(*line, nullptr, false) : nlohmann::json();
    if (!answer.is_object() || !answer.value("ok", false)) ++failed;
    return line.has_value();
  };
  // One round of every row first: what is kept on purpose (fonts, drawn
  // pictures, the picture cache) is in before the count starts.
  for (const auto& scene : rows)
    if (!open(scene)) return Report({.work = "Memory over a working day", .verdict = "the driver stopped at " + scene});
  long warm = drive.RssKb();
  for (int i = 0; i < kWorkingDayChanges; ++i)
    if (!open(rows[i % rows.size()]))
      return Report({.work = "Memory over a working day", .verdict = "the driver stopped at " + rows[i % rows.size()]});
  long after = drive.RssKb();
  std::fprintf(stderr, "working day: %zu tour rows, %d opens not answered ok\n", rows.size(), failed);
  Report({.work = "Memory growth over a working day (5,000 changes of screen over every tour row, with pictures)",
          .measured = Mb(after - warm) + " (" + Mb(warm) + " after a round of " + std::to_string(rows.size()) +
                      " rows, then " + Mb(after) + "; client and its demo home)",
          .goal = "under 10 MB",
          .verdict = Verdict(after - warm < 10 * 1024)});
}

}  // namespace bench
