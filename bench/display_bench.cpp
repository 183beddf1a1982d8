// Hit-testing and painting a screen of the size the busiest screens build,
// and the portraits of a picture board shown for the first time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/picture_file.h"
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

// A portrait as the home's server sends one: a JPEG of 240 by 240.
std::string PortraitFile(const std::filesystem::path& folder) {
  platform::DisplayObject face = platform::NewGroup();
  face.Insert(platform::NewRect(0, 0, 240, 240).SetAnchor(0, 0).SetFill(platform::Color::Rgb(214, 226, 236)));
  face.Insert(platform::NewCircle(120, 100, 60).SetFill(platform::Color::Rgb(233, 196, 160)));
  face.Insert(platform::NewRoundedRect(120, 220, 180, 90, 40).SetFill(platform::Color::Rgb(3, 101, 162)));
  std::string path = (folder / "portrait.jpg").string();
  face.Capture(path, 80);
  face.Remove();
  return path;
}

// Sixty portraits new to the display (as after their download), shown at
// 100 by 120 as on the meal choices board: a frame's cost when they are
// first painted.
void BM_PortraitsFirstPainted(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "tw_bench_portraits";
  std::filesystem::create_directories(folder);
  std::string portrait = PortraitFile(folder);
  std::string frame = (folder / "frame.bmp").string();  // quick to write
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i) {
      files.push_back((folder / ("resimage" + std::to_string(round) + "_" + std::to_string(i) + ".jpg")).string());
      std::filesystem::copy_file(portrait, files.back(), std::filesystem::copy_options::overwrite_existing);
    }
    ++round;
    state.ResumeTiming();
    platform::DisplayObject board = platform::NewGroup();
    for (int i = 0; i < 60; ++i)
      board.Insert(platform::NewImageFile(files[i], 100, 120).SetPosition(70 + (i % 10) * 100, 70 + (i / 10) * 125));
    benchmark::DoNotOptimize(platform::Screenshot(frame));
    board.Remove();
    state.PauseTiming();
    for (const auto& f : files) std::filesystem::remove(f);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PortraitsFirstPainted)->Unit(benchmark::kMillisecond);

// The check of a finished download: kind and size of a file whose name
// says nothing of its content.
void BM_DownloadChecked(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "tw_bench_download";
  std::filesystem::create_directories(folder);
  std::string part = (folder / "resimage7.jpg.1.part").string();
  std::filesystem::rename(PortraitFile(folder), part);
  for (auto _ : state) benchmark::DoNotOptimize(platform::PictureFileSize(part));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DownloadChecked)->Unit(benchmark::kMicrosecond);

}  // namespace
