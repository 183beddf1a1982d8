/*
 * Appends timed records to the trace file and, now and then, a snapshot of what is on show.
 * Touches and frames each write a line and restart one shared timer; when it runs out, the
 * snapshot is written. The timer, the last view and the last snapshot's time are shared without a
 * lock, so touches and frames must come from the thread that runs the Qt loop.
 */
#include "platform/frame_trace_internal.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/stage_internal.h"

namespace platform::internal {
namespace {

// The quiet after the last frame or touch that counts as settled.
constexpr int kSettleMs = 250;
constexpr double kShowingMs = 1000;

// The variable is read once, at the first call: a later change has no effect, and a failed open
// leaves tracing off for the whole process.
FILE* TraceFile() {
  static FILE* file = []() -> FILE* {
    const char* path = std::getenv("TENDWICK_FRAME_TRACE");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  return file;
}

double SteadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line break inside a text would split its record in two, and "-" keeps an empty field in its
// place.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text.empty() ? "-" : text;
}

// Set by both kinds of snapshot, so a "settled" one also puts off the next "showing" by a second.
double lastShown = 0;

void WriteShown(QWidget* view, const char* word) {
  FILE* f = TraceFile();
  if (!f) return;
  lastShown = SteadyMs();
  std::fprintf(f, "%s %.3f %s %s\n", word, lastShown, OneLine(CurrentSceneName()).c_str(),
               OneLine(OverlayName()).c_str());
  if (view) {
    // A canvas drawn at twice its size from screen x 100 gives 2 and 100: canvas x 10 lies at 120.
    const QRect origin = CanvasToWidget(QRectF(0, 0, kCanvasWidth, kCanvasHeight));
    const QPoint global = view->mapToGlobal(origin.topLeft());
    std::fprintf(f, "map %.6f %d %.6f %d\n", origin.width() / kCanvasWidth, global.x(), origin.height() / kCanvasHeight,
                 global.y());
  }
  for (const VisibleItem& item : VisibleItems()) {
    const char kind = item.kind == VisibleItem::Kind::Text ? 'T' : item.kind == VisibleItem::Kind::Picture ? 'P' : 'F';
    const Bounds& b = item.bounds;
    std::fprintf(f, "item %c %.1f %.1f %.1f %.1f %s\n", kind, b.xMin, b.yMin, b.xMax - b.xMin, b.yMax - b.yMin,
                 OneLine(item.text).c_str());
  }
  std::fputs("end\n", f);
  std::fflush(f);
}

// Restarted by every frame and touch; when it runs out the screen has settled.
void ArmSettle(QWidget* view) {
  static QTimer* timer = nullptr;
  static QWidget* shown = nullptr;
  // A touch passes no view, so the last frame's is kept.
  shown = view ? view : shown;
  if (!timer) {
    timer = new QTimer;
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] { WriteShown(shown, "settled"); });
  }
  // Starting again drops the time already run: frames at 0, 100 and 200 ms settle at 450.
  timer->start(kSettleMs);
}

}  // namespace

bool FrameTraceOn() { return TraceFile() != nullptr; }

void TraceTouch(bool down, double x, double y) {
  FILE* f = TraceFile();
  if (!f) return;
  std::fprintf(f, "touch %.3f %s %.1f %.1f\n", SteadyMs(), down ? "down" : "up", x, y);
  std::fflush(f);
  ArmSettle(nullptr);
}

void TraceFrame(QWidget* view, int items, double paintMs) {
  FILE* f = TraceFile();
  if (!f) return;
  const double now = SteadyMs();
  std::fprintf(f, "frame %.3f %d %.2f\n", now, items, paintMs);
  std::fflush(f);
  ArmSettle(view);
  // A screen that never stands still (an animation that loops) is told
  // once a second as it goes.
  if (now - lastShown >= kShowingMs) WriteShown(view, "showing");
}

// Leaves the settle timer alone, so network traffic never delays "settled".
void TraceHttp(const std::string& what) {
  FILE* f = TraceFile();
  if (!f) return;
  std::fprintf(f, "http %.3f %s\n", SteadyMs(), OneLine(what).c_str());
  std::fflush(f);
}

}  // namespace platform::internal
