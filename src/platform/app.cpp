#include "platform/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/app_internal.h"
#include "platform/curl_library_internal.h"
#include "platform/frames.h"

namespace platform {
namespace {
struct AppState {
  QApplication* app = nullptr;  // lives until the process ends
  AppOptions options;
  bool running = false;  // inside RunApp
};
AppState& A() {
  static AppState state;
  return state;
}

// Qt's own warnings may quote an address that the client opened, and a
// one-time sign-in link carries its token in the query: every address is
// written without its query and fragment.
void WriteQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  ConsoleLine(message.toStdString());
}
}  // namespace

namespace internal {
std::string WithoutAddressQueries(const std::string& text) {
  static const QRegularExpression address(R"(([A-Za-z][A-Za-z0-9+.-]*://[^\s'"?#]*)[?#][^\s'"]*)");
  return QString::fromStdString(text).replace(address, "\\1?...").toStdString();
}
}  // namespace internal

void InitApp(int& argc, char** argv, const AppOptions& options) {
  if (A().app) return;
  A().options = options;
#ifdef __GLIBC__
  // Blocks of 128 KB and more (decoded pictures, long replies) are mapped for
  // themselves and given back once freed. Left to itself the allocator raises
  // that bound to the largest block freed, then keeps such blocks in the heap
  // of the thread that made them: pictures decoded on the pool's threads and
  // freed on the main one left those heaps larger each hour.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (options.headless) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(WriteQtMessage);
  // The web view's engine, loaded later as a plug-in, draws through a GL
  // context that it shares with the application's; that sharing can only be
  // asked for before the application is made, and without it the first page
  // brings the client down.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  A().app = new QApplication(argc, argv);
  QCoreApplication::setApplicationName("tendwick");
  QCoreApplication::setOrganizationName("Tendwick");
  internal::AfterAppInit(options);
}

int RunApp() {
  if (!A().app) return 1;
  A().running = true;
  if (FramesPainted() > 0) internal::OpenCurlAside();
  int code = A().app->exec();
  A().running = false;
  // The network library may still be opening beside the loop: the process
  // ends only once it has opened.
  internal::FinishOpeningCurl();
  return code;
}

namespace internal {
void FirstFramePainted() {
  // The network library opens beside the running loop, where RunApp waits
  // for it before the process ends (the tests, the driver and the benches,
  // which run no such loop, open it on their first request).
  if (A().running) OpenCurlAside();
}
}  // namespace internal

void QuitApp(int code) { QCoreApplication::exit(code); }

void ProcessEvents(int maxWaitMs) {
  if (!A().app) return;
  if (maxWaitMs > 0) {
    // Qt's timed overload never waits: wake the waiting loop with a timer.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } else {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // This stands in for the application's loop where none runs (the driver,
  // the tests, the benchmarks), and Qt deletes what was handed to
  // deleteLater outside any loop only once a loop runs: the native inputs
  // of every screen closed would be kept. Deleted here, as the loop would.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool IsHeadless() { return A().options.headless; }

void ConsoleLine(const std::string& line) {
  std::string safe = internal::WithoutAddressQueries(line);
  std::fprintf(stderr, "%s\n", safe.c_str());
}

}  // namespace platform
