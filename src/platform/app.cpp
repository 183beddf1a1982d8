#include "platform/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "platform/app_internal.h"

namespace platform {
namespace {
struct AppState {
  QApplication* app = nullptr;  // lives until the process ends
  AppOptions options;
};
AppState& A() {
  static AppState state;
  return state;
}
}  // namespace

void InitApp(int& argc, char** argv, const AppOptions& options) {
  if (A().app) return;
  A().options = options;
  if (options.headless) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  A().app = new QApplication(argc, argv);
  QCoreApplication::setApplicationName("tendwick");
  QCoreApplication::setOrganizationName("Tendwick");
  internal::AfterAppInit(options);
}

int RunApp() { return A().app ? A().app->exec() : 1; }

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
}

bool IsHeadless() { return A().options.headless; }

}  // namespace platform
