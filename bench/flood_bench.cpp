// Scenes whose lists the home answers with 200,000 rows of nothing ("|",
// "Æ" or "çÆ" repeated), as a faulty or hostile server might: each is
// opened on a reset client with every command answered so, and timed from
// the open to the first frame painted once requests and timers have
// settled; beside it, how much the client grew while it opened.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/report.h"
#include "bench/scene_bench.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/frames.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace bench {
namespace {

using FloodClock = std::chrono::steady_clock;

constexpr int kRows = 200000;
constexpr double kGoalMs = 2000;
constexpr long kGoalKb = 300 * 1024;
// An open that has not settled by then is given up, and counted as this.
constexpr double kGiveUpMs = 60000;

// The screens that a flood of rows once held for minutes.
const char* const kFloodedScenes[] = {
    "activities",
    "bath",
    "bed",
    "generalNote",
    "movement",
    "personal",
    "sleep",
    "residentSelectImages",
    "residentSelectImages2",
    "allocationBuilder_ResidentSelect",
    "carePlan_KeyContacts",
    "carePlan_documentLibrary",
    "carePlan_medicalHistory",
    "carePlan_medicalHistoryEditTop",
    "carePlan_medicalHistoryEditBottom",
    "medicalHistory",
    "documentLibraryOverlay",
    "manageAllocation2",
    "manageAllocation2_Overlay",
    "manageAllocation2_StaffOverlay",
    "recordCarePlanCommon",
    "riskSelect",
    "taskList",
};

// Kilobytes of the process's resident memory, now or at its peak since the
// peak was last reset.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double SinceOpen(FloodClock::time_point start) {
  return std::chrono::duration<double, std::milli>(FloodClock::now() - start).count();
}

// As SettleWithoutAnimation, but giving up at the deadline: a screen that
// works through a flood row by row on its timers would otherwise hold the
// bench for an hour.
bool SettleBy(driver::Driver& d, FloodClock::time_point deadline) {
  double virtualStart = platform::NowMs();
  for (int step = 0; step < 1000000; ++step) {
    if (FloodClock::now() > deadline) return false;
    platform::ProcessEvents(0);
    if (platform::HttpInFlight() > 0) {
      platform::ProcessEvents(1);
      continue;
    }
    if (platform::NowMs() - virtualStart > 20000) break;
    if (platform::RunningTransitions() > 0) {
      platform::AdvanceClock(1000);
      continue;
    }
    double due = platform::NextOneShotDue(), now = platform::NowMs();
    if (due >= 0 && due - now <= 5000) {
      platform::AdvanceClock(std::max(0.0, due - now) + 0.01);
      continue;
    }
    break;
  }
  (void)d;
  return true;
}

struct Opened {
  double ms = 0;
  long grownKb = 0;
  bool settled = true;
  std::string ended;  // the scene (or overlay) shown at the end
  int requests = 0;   // what the open asked of the home
};

// Opens the row's scene, as the tour does, with every command that the
// scene sends answered by `flood`; what the row prepares is answered as
// the home would.
Opened FloodedOpen(driver::Driver& d, const driver::TourRow& row, const std::string& flood) {
  d.Reset();
  core::PushBackEntry("splash", nullptr);
  if (row.prepare) row.prepare(d);
  platform::Params params = row.params ? row.params() : nullptr;
  d.Settle();
  if (!row.overlayOver.empty()) {
    if (row.reach) {
      core::LoadScreen(row.overlayOver, {.params = row.overParams ? row.overParams() : nullptr});
    } else {
      d.Open(row.overlayOver);
    }
    d.Settle();
    core::State().HaltNav = platform::Value();
  }
  if (platform::NeedsRepaint()) platform::PaintNow();
  d.Home()->Script("*", {.text = flood});
  int requestsBefore = static_cast<int>(d.Home()->Requests().size());
  malloc_trim(0);
  long before = StatusKb("VmRSS:");
  ResetPeak();
  Opened opened;
  auto start = FloodClock::now();
  double painting = platform::PaintingMs();
  if (row.reach)
    row.reach(d);
  else if (!row.overlayOver.empty())
    core::OverlayShow(row.scene, "fade", params);
  else
    core::LoadScreen(row.scene, {.params = params});
  opened.settled = SettleBy(d, start + std::chrono::milliseconds(static_cast<long>(kGiveUpMs)));
  if (platform::NeedsRepaint()) platform::PaintNow();
  opened.ms = SinceOpen(start) - (platform::PaintingMs() - painting) + platform::LastPaintMs();
  opened.grownKb = StatusKb("VmHWM:") - before;
  opened.ended = d.OverlayName().empty() ? d.Scene() : d.OverlayName();
  opened.requests = static_cast<int>(d.Home()->Requests().size()) - requestsBefore;
  // TW_BENCH_SHOTS=DIR keeps a picture of each scene as it was painted.
  if (const char* shots = std::getenv("TW_BENCH_SHOTS"))
    d.Shot(std::string(shots) + "/" + row.scene + "-" + std::to_string(flood.size()) + ".png");
  d.Home()->ClearScripts();
  return opened;
}

std::string Repeated(const std::string& piece) {
  std::string text;
  text.reserve(piece.size() * kRows);
  for (int i = 0; i < kRows; ++i) text += piece;
  return text;
}

std::string InMb(long kb) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f MB", kb / 1024.0);
  return text;
}

}  // namespace

void MeasureFloodedScenes() {
  // TW_BENCH_SCENES="a,b" measures those scenes alone; TW_BENCH_FLOOD=all,
  // every scene of the tour.
  std::vector<std::string> scenes;
  const char* only = std::getenv("TW_BENCH_SCENES");
  const char* which = std::getenv("TW_BENCH_FLOOD");
  if (which && std::string(which) == "all") {
    for (const auto& row : driver::TourRows())
      if (row.scene.rfind("test.", 0) != 0) scenes.push_back(row.scene);
  } else {
    scenes.assign(std::begin(kFloodedScenes), std::end(kFloodedScenes));
  }
  if (only) {
    std::string list = std::string(",") + only + ",";
    std::erase_if(scenes, [&](const std::string& s) { return list.find("," + s + ",") == std::string::npos; });
  }
  const std::vector<std::pair<std::string, std::string>> floods = {
      {"|", Repeated("|")}, {"Æ", Repeated("Æ")}, {"çÆ", Repeated("çÆ")}};
  driver::Driver d;
  platform::OpenNetworkLibrary();
  double worstMs = 0;
  long worstKb = 0;
  std::string slowest, largest;
  int met = 0, measured = 0;
  for (const auto& scene : scenes) {
    const driver::TourRow* row = driver::FindTourRow(scene);
    if (!row) continue;
    Opened worst;
    std::string worstKind, ended;
    long grown = 0;
    for (const auto& [kind, flood] : floods) {
      Opened o = FloodedOpen(d, *row, flood);
      if (std::getenv("TW_BENCH_TRACE"))
        std::fprintf(stderr, "  %s \"%s\": %.0f ms, grew %s, %d requests, ended on %s\n", scene.c_str(), kind.c_str(),
                     o.ms, InMb(o.grownKb).c_str(), o.requests, o.ended.c_str());
      if (o.ms > worst.ms) worst = o, worstKind = kind;
      grown = std::max(grown, o.grownKb);
      if (!o.settled) ended += " (" + kind + " given up)";
      ended += ended.find(o.ended) == std::string::npos ? " " + o.ended : "";
    }
    ++measured;
    bool ok = worst.settled && worst.ms <= kGoalMs && grown < kGoalKb;
    met += ok;
    std::fprintf(stderr, "flooded %s: %.0f ms (\"%s\"), grew %s, ended on%s%s\n", scene.c_str(), worst.ms,
                 worstKind.c_str(), InMb(grown).c_str(), ended.c_str(), ok ? "" : "  NOT MET");
    if (worst.ms > worstMs) worstMs = worst.ms, slowest = scene;
    if (grown > worstKb) worstKb = grown, largest = scene;
  }
  Report({.work = "Scenes given 200,000 rows (" + std::to_string(measured) + "), open to painted: worst",
          .measured = Ms(worstMs) + " (" + slowest + ")",
          .goal = "2 s",
          .verdict = Verdict(measured > 0 && worstMs <= kGoalMs)});
  Report({.work = "Scenes given 200,000 rows, the client's growth while opening: worst",
          .measured = InMb(worstKb) + " (" + largest + ")",
          .goal = "under 300 MB",
          .verdict = Verdict(measured > 0 && worstKb < kGoalKb)});
  Report({.work = "Scenes given 200,000 rows within both goals",
          .measured = std::to_string(met) + " of " + std::to_string(measured),
          .goal = "every one",
          .verdict = Verdict(measured > 0 && met == measured)});
}

}  // namespace bench
