// The home screen left alone: how much of a core the client's loop takes,
// on the real clock.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>

#include "bench/figures.h"
#include "bench/report.h"
#include "bench/scene_bench.h"
#include "platform/app.h"
#include "platform/frames.h"
#include "platform/loop.h"

namespace bench {
namespace {

// User and system time added up over all threads of the process, in milliseconds: 1 s and 250,000
// µs come to 1250.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The end is checked only between calls, so a run can overshoot by as long as the last
// ProcessEvents takes.
void RunFor(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) platform::ProcessEvents(1000);
}

constexpr double kIdleSeconds = 10;

}  // namespace

void MeasureIdle() {
  driver::Driver d({.fill = {.residents = 60}});
  const driver::TourRow* home = driver::FindTourRow("home2");
  if (!home) return Report({.work = "Idle on the home screen", .verdict = "no tour row for home2"});
  // Called only to bring the screen up; the time it returns is dropped.
  TimedTourOpen(d, *home);
  platform::UseRealClock();
  RunFor(2);  // what the screen started settles first
  double thread = ThreadCpuMs(), process = ProcessCpuMs();
  long frames = platform::FramesPainted();
  RunFor(kIdleSeconds);
  // Milliseconds over seconds times ten give a percentage: 50 ms of CPU in 10 s is 50 / 100, or
  // 0.5% of a core.
  double threadShare = (ThreadCpuMs() - thread) / (kIdleSeconds * 10);
  double processShare = (ProcessCpuMs() - process) / (kIdleSeconds * 10);
  char measured[128];
  std::snprintf(measured, sizeof measured, "%.2f%% of a core (%ld frames in %.0f s; with the demo home %.2f%%)",
                threadShare, platform::FramesPainted() - frames, kIdleSeconds, processShare);
  // The verdict rests on this thread's share alone; the process's share, which counts every
  // thread, is only printed.
  Report({.work = "Idle on the home screen (the client's loop)",
          .measured = measured,
          .goal = "under 1% of a core",
          .verdict = Verdict(threadShare < 1)});
}

}  // namespace bench
