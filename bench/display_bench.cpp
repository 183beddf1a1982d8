// Hit-testing and painting a screen of the size the busiest screens build.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/display.h"
#include "platform/stage.h"

namespace {

platform::DisplayObject BusyScreen() {
  platform::DisplayObject group = platform::NewGroup();
  for (int i = 0; i < 400; ++i) {
    double x = 20 + (i % 20) * 50, y = 20 + (i / 20) * 36;
    platform::DisplayObject box = platform::NewRoundedRect(x, y, 46, 30, 6);
    box.SetFill(platform::Color::Rgb(3, 101, 162));
    box.OnTap([](const platform::TouchEvent&) { return true; });
    group.Insert(box);
    group.Insert(platform::NewText({.text = "Row " + std::to_string(i), .x = x, .y = y, .size = 12}));
  }
  return group;
}

void BM_HitTest(benchmark::State& state) {
  platform::DisplayObject screen = BusyScreen();
  for (auto _ : state) benchmark::DoNotOptimize(platform::HitTest(512, 384));
  screen.Remove();
}
BENCHMARK(BM_HitTest);

void BM_PaintFrame(benchmark::State& state) {
  platform::DisplayObject screen = BusyScreen();
  std::string path = (std::filesystem::temp_directory_path() / "tw_bench_frame.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Screenshot(path));
  std::filesystem::remove(path);
  screen.Remove();
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);

}  // namespace
