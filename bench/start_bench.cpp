// Process start to first frame: the client, unpaired on a fresh device,
// against the bare window painting as many tiles as the client's first frame.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/figures.h"
#include "bench/processes.h"
#include "bench/report.h"

namespace bench {
namespace {

constexpr int kRuns = 7;

struct FirstFrame {
  double ms = 0;
  int items = 0;
};

// Starts a program and waits for its "first frame: N items" line.
FirstFrame TimeFirstFrame(std::vector<std::string> argv, std::vector<std::string> env) {
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("TENDWICK_FIRST_FRAME=1");
  Child child({.argv = argv, .env = std::move(env)});
  auto line = child.WaitFor("first frame: ", 30000, true);
  double ms = child.Age();
  if (!line) throw std::runtime_error("bench: " + argv.front() + " painted no first frame within 30 s");
  FirstFrame frame{ms, 0};
  std::sscanf(line->c_str(), "first frame: %d", &frame.items);
  return frame;
}

FirstFrame ClientStart(const Programs& programs) {
  TempFolder data;
  return TimeFirstFrame({programs.client}, {"TENDWICK_DATA=" + data.path(), "TENDWICK_CONFIG="});
}

}  // namespace

void MeasureStart(const Programs& programs) {
  // One run of each first, so that both start from a warm file cache.
  FirstFrame client = ClientStart(programs);
  std::string tiles = std::to_string(client.items);
  TimeFirstFrame({programs.floor, "--tiles", tiles, "--first-frame"}, {});
  std::vector<double> clientMs, floorMs;
  for (int i = 0; i < kRuns; ++i) {
    clientMs.push_back(ClientStart(programs).ms);
    floorMs.push_back(TimeFirstFrame({programs.floor, "--tiles", tiles, "--first-frame"}, {}).ms);
  }
  Spread c = SpreadOf(clientMs), f = SpreadOf(floorMs);
  char ratio[64];
  std::snprintf(ratio, sizeof ratio, " (%.2fx, %d items)", c.median / f.median, client.items);
  Report({.work = "Process start to first frame (median of " + std::to_string(kRuns) + ")",
          .measured = Ms(c.median) + ratio,
          .floor = Ms(f.median),
          .goal = "at most 1.5x the floor (earlier 2x)",
          .verdict = Verdict(c.median <= 1.5 * f.median)});
}

FloorFrames FloorFrameTimes(const Programs& programs, int tiles) {
  Child child({.argv = {programs.floor, "--tiles", std::to_string(tiles), "--frames", "60"},
               .env = {"QT_QPA_PLATFORM=offscreen"}});
  auto line = child.WaitFor("frames: ", 60000);
  FloorFrames frames;
  if (line) std::sscanf(line->c_str(), "frames: %lf %lf", &frames.median, &frames.worst);
  return frames;
}

}  // namespace bench
