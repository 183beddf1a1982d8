// tw_bench: the client's speed, each figure beside its floor and its goal.
//   tw_bench --all                 every figure, then the table in Markdown
//   tw_bench start tour lists dataset idle memory day flood   the figures named
//   tw_bench --micro [benchmark flags]   the micro-benchmarks of hot paths
//   TW_BENCH_PROGRAMS=DIR          the child programs from a folder of copies
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "bench/figures.h"
#include "bench/report.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--micro") == 0) {
    platform::InitApp(argc, argv, {.headless = true});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  bench::Programs programs{TW_CLIENT, TW_FLOOR, TW_DRIVE, TW_DEMO};
  // TW_BENCH_PROGRAMS=DIR takes the child programs from a folder of copies
  // (tendwick, tw_floor, tendwick-drive, tendwick-demo), so that an older
  // build, kept aside, can be measured in turn with the current one.
  if (const char* dir = std::getenv("TW_BENCH_PROGRAMS"); dir && *dir) {
    const std::string d = std::string(dir) + "/";
    programs = {d + "tendwick", d + "tw_floor", d + "tendwick-drive", d + "tendwick-demo"};
  }
  const std::map<std::string, std::function<void()>> figures = {
      {"start", [&] { bench::MeasureStart(programs); }},     {"tour", [] { bench::MeasureTourScenes(); }},
      {"lists", [&] { bench::MeasureLongLists(programs); }}, {"dataset", [] { bench::MeasureDataSet(); }},
      {"memory", [&] { bench::MeasureMemory(programs); }},   {"idle", [] { bench::MeasureIdle(); }},
      {"day", [&] { bench::MeasureWorkingDay(programs); }},  {"flood", [] { bench::MeasureFloodedScenes(); }},
  };
  // Idle goes last: it moves the client onto the real clock.
  const char* order[] = {"start", "dataset", "tour", "lists", "flood", "memory", "day", "idle"};
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--all") == 0) {
      wanted.assign(std::begin(order), std::end(order));
    } else if (figures.count(argv[i])) {
      wanted.emplace_back(argv[i]);
    } else {
      std::fprintf(
          stderr, "usage: tw_bench --all | [start] [dataset] [tour] [lists] [flood] [memory] [day] [idle] | --micro\n");
      return 2;
    }
  }
  if (wanted.empty()) wanted.assign(std::begin(order), std::end(order));
  int headlessArgc = 1;
  platform::InitApp(headlessArgc, argv, {.headless = true});
  int status = 0;
  for (const auto& name : wanted) {
    try {
      figures.at(name)();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tw_bench: %s failed: %s\n", name.c_str(), e.what());
      status = 1;
    }
  }
  bench::PrintTable();
  return status;
}
