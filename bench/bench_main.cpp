#include <benchmark/benchmark.h>

#include "platform/app.h"

int main(int argc, char** argv) {
  platform::InitApp(argc, argv, {.headless = true});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
