#include "bench/scene_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/figures.h"
#include "bench/report.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/app.h"
#include "platform/frames.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double lastOpenCpuMs = 0;
// Of a row whose overlay its screen opens: the screen's own open, and the
// overlay's from the step that reaches it.
double lastScreenMs = 0, lastReachedMs = 0;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kOpensPerScene = 3;

// TW_BENCH_PERF=FIFO (perf record's --control=fifo:FIFO, started with -D -1)
// and TW_BENCH_PROFILE="a,b": perf records the first opens of those scenes
// alone, after every scene before them in the tour's order, as the figure does.
bool Listed(const char* list, const std::string& scene) {
  return list && ("," + std::string(list) + ",").find("," + scene + ",") != std::string::npos;
}

void TellPerf(const char* command) {
  static std::FILE* fifo = [] {
    const char* path = std::getenv("TW_BENCH_PERF");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  if (!fifo) return;
  std::fputs(command, fifo);
  std::fflush(fifo);
}

}  // namespace

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void SettleWithoutAnimation(driver::Driver& d) {
  auto lastProgress = Clock::now();
  double virtualStart = platform::NowMs();
  static const bool trace = std::getenv("TW_BENCH_TRACE") != nullptr;
  auto begun = Clock::now();
  for (int step = 0; step < 100000; ++step) {
    platform::ProcessEvents(0);
    if (trace)
      std::fprintf(stderr, "  %8.2f ms real, %8.1f virtual: %d in flight, %d transitions, next timer %.1f\n",
                   MsSince(begun), platform::NowMs() - virtualStart, platform::HttpInFlight(),
                   platform::RunningTransitions(), platform::NextOneShotDue() - platform::NowMs());
    if (platform::HttpInFlight() > 0) {
      platform::ProcessEvents(1);
      if (d.Home() && d.Home()->HeldReplies() > 0) {
        double target = d.Home()->NextHeldDue().value_or(platform::NowMs() + 100);
        double timer = platform::NextOneShotDue();
        if (timer >= 0 && timer < target) target = timer;
        platform::AdvanceClock(std::max(1.0, target - platform::NowMs()));
      } else if (Clock::now() - lastProgress > std::chrono::seconds(30)) {
        platform::AdvanceClock(60000);
        lastProgress = Clock::now();
      }
      continue;
    }
    lastProgress = Clock::now();
    // An animation that plays on (an intro, a spinner) is not part of
    // opening: 20 s of the scene's own time is enough for any to end.
    if (platform::NowMs() - virtualStart > 20000) break;
    if (platform::RunningTransitions() > 0) {
      platform::AdvanceClock(1000);
      continue;
    }
    double due = platform::NextOneShotDue(), now = platform::NowMs();
    if (due >= 0 && due - now <= 5000 && now - virtualStart < 120000) {
      platform::AdvanceClock(std::max(0.0, due - now) + 0.01);
      continue;
    }
    break;
  }
}

double TimedTourOpen(driver::Driver& d, const driver::TourRow& row, bool profiled) {
  d.Reset();
  core::PushBackEntry("splash", nullptr);
  if (row.prepare) row.prepare(d);
  platform::Params params = row.params ? row.params() : nullptr;
  d.Settle();
  // An overlay that its screen opens itself is timed with that screen, as
  // two waits (below).
  bool reachedByScreen = !row.overlayOver.empty() && row.reach;
  if (!row.overlayOver.empty() && !reachedByScreen) {
    d.Open(row.overlayOver);
    core::State().HaltNav = platform::Value();
  }
  if (platform::NeedsRepaint()) platform::PaintNow();
  if (profiled) TellPerf("enable\n");
  double cpuStart = ThreadCpuMs();
  auto start = Clock::now();
  double painting = platform::PaintingMs();
  // Frames painted on the way (the steps of a transition, a screen half
  // built while a reply is awaited) are not the frame that shows the scene:
  // only the last one counts.
  auto toPainted = [&] {
    if (platform::NeedsRepaint()) platform::PaintNow();
    return MsSince(start) - (platform::PaintingMs() - painting) + platform::LastPaintMs();
  };
  lastScreenMs = lastReachedMs = 0;
  if (reachedByScreen) {
    // The screen beneath opens as the carer meets it, and is shown; then the
    // step that reaches the overlay (a tap, most often) is a second wait of
    // its own, timed from that step. The row counts the longer of the two.
    core::LoadScreen(row.overlayOver, {.params = row.overParams ? row.overParams() : nullptr});
    SettleWithoutAnimation(d);
    lastScreenMs = toPainted();
    start = Clock::now();
    painting = platform::PaintingMs();
    row.reach(d);
  } else if (!row.overlayOver.empty()) {
    core::OverlayShow(row.scene, "fade", params);
  } else {
    core::LoadScreen(row.scene, {.params = params});
  }
  SettleWithoutAnimation(d);
  double ms = toPainted();
  if (profiled) TellPerf("disable\n");
  lastOpenCpuMs = ThreadCpuMs() - cpuStart;
  if (!reachedByScreen) return ms;
  lastReachedMs = ms;
  return std::max(lastScreenMs, lastReachedMs);
}

const driver::TourRow* HandoverRow() {
  for (const auto& scene : platform::RegisteredScenes()) {
    std::string lower = scene;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("handover") != std::string::npos)
      if (const auto* row = driver::FindTourRow(scene)) return row;
  }
  return nullptr;
}

void MeasureTourScenes() {
  // For profiling one scene: TW_BENCH_RESIDENTS, TW_BENCH_NOTES and
  // TW_BENCH_OPENS change the home's size, its handover notes and the opens
  // per scene.
  const char* residents = std::getenv("TW_BENCH_RESIDENTS");
  const char* opensEach = std::getenv("TW_BENCH_OPENS");
  const int opensPerScene = opensEach ? std::max(1, std::atoi(opensEach)) : kOpensPerScene;
  const char* notes = std::getenv("TW_BENCH_NOTES");
  demo::FillOptions fill{.residents = residents ? std::atoi(residents) : 60};
  if (notes) fill.notes = std::atoi(notes);
  driver::Driver d({.fill = fill});
  // The application opens the network library beside its loop once its
  // first frame is up, long before a carer's first tap: so here too, before
  // any scene is timed.
  platform::OpenNetworkLibrary();
  struct Timing {
    std::string scene;
    double ms;
    int requests = 0, downloads = 0;
    double cpuMs = 0;
    double laterMs = 0;
    // A row whose overlay its screen opens: its first open's two waits.
    double screenMs = 0, reachedMs = 0;
  };
  std::vector<Timing> timings, firsts;
  std::string elsewhere;
  // TW_BENCH_SCENES="a,b" measures those scenes alone.
  const char* only = std::getenv("TW_BENCH_SCENES");
  for (const auto& row : driver::TourRows()) {
    if (row.scene.rfind("test.", 0) == 0) continue;
    if (only && !Listed(only, row.scene)) continue;
    std::vector<double> opens;
    // What the first open asks of the home: a scene that downloads its
    // pictures there pays for each round trip.
    int requests = 0, downloads = 0;
    double cpu = 0, screen = 0, reached = 0;
    platform::SetHttpObserver([&](const platform::HttpRequest& r) {
      ++requests;
      downloads += !r.downloadFile.empty();
    });
    for (int i = 0; i < opensPerScene; ++i) {
      // TW_BENCH_PROFILE names the scenes whose first open is profiled;
      // with TW_BENCH_PROFILE_LATER set, their later opens instead.
      const bool profiledOpen = (i == 0) != (std::getenv("TW_BENCH_PROFILE_LATER") != nullptr);
      opens.push_back(TimedTourOpen(d, row, profiledOpen && Listed(std::getenv("TW_BENCH_PROFILE"), row.scene)));
      if (i == 0) {
        platform::SetHttpObserver(nullptr);
        cpu = lastOpenCpuMs;
        screen = lastScreenMs;
        reached = lastReachedMs;
      }
    }
    timings.push_back({row.scene, SpreadOf(opens).median});
    firsts.push_back({row.scene, opens.front(), requests, downloads, cpu, SpreadOf(opens).median, screen, reached});
    // A scene that moves on by itself is fine; one that ends elsewhere for
    // another reason is named, so that its figure is not taken on trust.
    if (d.Scene() != row.scene && d.OverlayName() != row.scene) elsewhere += " " + row.scene + "->" + d.Scene();
  }
  if (!elsewhere.empty()) std::fprintf(stderr, "scenes that ended on another:%s\n", elsewhere.c_str());
  // TW_BENCH_EACH=FILE: every scene's first open and median open, one a
  // line, for comparing two builds scene by scene.
  if (const char* each = std::getenv("TW_BENCH_EACH"))
    if (std::FILE* f = std::fopen(each, "w")) {
      for (const auto& t : firsts) std::fprintf(f, "%s %.2f %.2f\n", t.scene.c_str(), t.ms, t.laterMs);
      std::fclose(f);
    }
  std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.ms > b.ms; });
  std::vector<double> all;
  for (const auto& t : timings) all.push_back(t.ms);
  Spread s = SpreadOf(all);
  std::fprintf(stderr, "slowest scenes to open:");
  for (size_t i = 0; i < timings.size() && i < 12; ++i)
    std::fprintf(stderr, " %s %.1f ms;", timings[i].scene.c_str(), timings[i].ms);
  std::fprintf(stderr, "\n");
  Report({.work = "Every tour scene (" + std::to_string(timings.size()) + "), open to painted, 60 residents: median",
          .measured = Ms(s.median),
          .goal = "8 ms (earlier 16 ms)",
          .verdict = Verdict(s.median <= 8)});
  Report({.work = "Every tour scene, open to painted, 60 residents: worst",
          .measured = Ms(s.worst) + (timings.empty() ? "" : " (" + timings.front().scene + ")"),
          .goal = "16 ms (earlier 50 ms)",
          .verdict = Verdict(s.worst <= 16)});
  // The first open of each scene after the client started, in the tour's
  // order: what a carer meets once, before fonts and pictures are warm.
  std::vector<double> firstMs;
  const Timing* slowestFirst = nullptr;
  for (const auto& t : firsts) {
    firstMs.push_back(t.ms);
    if (!slowestFirst || t.ms > slowestFirst->ms) slowestFirst = &t;
  }
  Spread f = SpreadOf(firstMs);
  std::vector<Timing> slowFirsts = firsts;
  std::sort(slowFirsts.begin(), slowFirsts.end(), [](const Timing& a, const Timing& b) { return a.ms > b.ms; });
  // Twenty, or every one over a frame if more are.
  std::fprintf(stderr, "slowest first opens:");
  for (size_t i = 0; i < slowFirsts.size() && (i < 20 || slowFirsts[i].ms > 16); ++i) {
    const Timing& t = slowFirsts[i];
    std::string waits;
    if (t.screenMs > 0) {
      char both[96];
      std::snprintf(both, sizeof both, "its screen %.1f ms, then %.1f ms; ", t.screenMs, t.reachedMs);
      waits = both;
    }
    std::fprintf(stderr, " %s %.1f ms (%sloop's processor %.1f ms; %d requests, %d downloads; median open %.1f ms);",
                 t.scene.c_str(), t.ms, waits.c_str(), t.cpuMs, t.requests, t.downloads, t.laterMs);
  }
  std::fprintf(stderr, "\n");
  Report({.work = "Every tour scene, its first open: median and worst",
          .measured = Ms(f.median) + ", " + Ms(f.worst) + (slowestFirst ? " (" + slowestFirst->scene + ")" : ""),
          .goal = "8 ms, 16 ms (earlier 16 ms, 50 ms)",
          .verdict = Verdict(f.median <= 8 && f.worst <= 16)});
}

}  // namespace bench
