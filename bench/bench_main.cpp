// tw_bench: the client's speed, each figure beside its floor and its goal.
//   tw_bench --all                 every figure, then the table in Markdown
//   tw_bench start tour lists dataset idle memory   the figures named
//   tw_bench --micro [benchmark flags]   the micro-benchmarks of hot paths
#include <benchmark/benchmark.h>

#include <cstdio>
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
  const bench::Programs programs{TW_CLIENT, TW_FLOOR, TW_DRIVE, TW_DEMO};
  const std::map<std::string, std::function<void()>> figures = {
      {"start", [&] { bench::MeasureStart(programs); }},     {"tour", [] { bench::MeasureTourScenes(); }},
      {"lists", [&] { bench::MeasureLongLists(programs); }}, {"dataset", [] { bench::MeasureDataSet(); }},
      {"memory", [&] { bench::MeasureMemory(programs); }},   {"idle", [] { bench::MeasureIdle(); }},
  };
  // Idle goes last: it moves the client onto the real clock.
  const char* order[] = {"start", "dataset", "tour", "lists", "memory", "idle"};
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--all") == 0) {
      wanted.assign(std::begin(order), std::end(order));
    } else if (figures.count(argv[i])) {
      wanted.emplace_back(argv[i]);
    } else {
      std::fprintf(stderr, "usage: tw_bench --all | [start] [dataset] [tour] [lists] [memory] [idle] | --micro\n");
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
