// What the platform is, the system browser, suspend and resume, and the
// stand-ins that the driver sets.
#include "platform/device.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/device_internal.h"
#include "platform/loop.h"

namespace platform {
namespace {

struct DeviceState {
  DeviceStandIns standIns;
  std::vector<std::pair<Guard, std::function<void(const std::string&)>>> listeners;
  bool watchingApplication = false;
  bool suspended = false;
};

DeviceState& D() {
  static DeviceState* state = new DeviceState;  // lives for the process
  return *state;
}

void WatchApplication() {
  if (D().watchingApplication || !qGuiApp) return;
  D().watchingApplication = true;
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                   [](Qt::ApplicationState state) { internal::ApplicationActive(state == Qt::ApplicationActive); });
}

void Tell(const std::string& event) {
  auto& listeners = D().listeners;
  std::erase_if(listeners, [](const auto& l) { return !Alive(l.first); });
  // A copy: a listener may add others, or end its owner, while it runs.
  auto current = listeners;
  for (const auto& entry : current) {
    const auto& listener = entry.second;
    if (Alive(entry.first)) Invoke([&] { listener(event); });
  }
}

}  // namespace

std::string PlatformName() { return "Linux"; }

bool IsSimulator() { return false; }

std::string DeviceModel() {
  QString model = QSysInfo::prettyProductName();
  if (model.isEmpty()) model = QSysInfo::kernelType();
  return model.toStdString();
}

std::string DeviceIdentifier() { return QSysInfo::machineUniqueId().toStdString(); }

bool OpenInBrowser(const std::string& url) {
  // Parsed as it stands, without repairs: an address that needs fixing is
  // not one that the client built.
  QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
  QString scheme = parsed.scheme().toLower();
  bool web = scheme == "http" || scheme == "https";
  if (!parsed.isValid() || !web || parsed.host().isEmpty() || url.find('\0') != std::string::npos) {
    // The address itself may carry a one-time sign-in token: only its
    // scheme, which QUrl limits to plain characters, is logged.
    std::fprintf(stderr, "Refused to open an address in the browser (scheme \"%s\"): only http and https with a host\n",
                 scheme.toStdString().c_str());
    return false;
  }
  if (D().standIns.browser) {
    bool taken = false;
    Invoke([&] { taken = D().standIns.browser(url); });
    return taken;
  }
  return QDesktopServices::openUrl(parsed);
}

void OnSystemEvent(const Guard& owner, std::function<void(const std::string& event)> listener) {
  WatchApplication();
  // Those of ended owners go as the list grows: the system's events are rare.
  std::erase_if(D().listeners, [](const auto& l) { return !Alive(l.first); });
  if (listener) D().listeners.emplace_back(owner, std::move(listener));
}

void DispatchSystemEvent(const std::string& event) {
  WatchApplication();
  // Kept in step with the application's own state, so that a real change
  // that follows does not repeat what was just sent.
  if (event == "applicationSuspend") D().suspended = true;
  if (event == "applicationResume") D().suspended = false;
  Tell(event);
}

void SetDeviceStandIns(DeviceStandIns standIns) { D().standIns = std::move(standIns); }

namespace internal {

const DeviceStandIns& StandIns() { return D().standIns; }

Guard PlatformGuard() {
  static auto* token = new std::shared_ptr<char>(std::make_shared<char>(0));
  return *token;
}

void Deliver(const Guard& owner, const std::function<void()>& fn) {
  if (Alive(owner)) Invoke(fn);
}

void ApplicationActive(bool active) {
  // Suspended, hidden and inactive all count as one suspension; only the
  // first change in each direction is reported.
  if (active == !D().suspended) return;
  D().suspended = !active;
  Tell(active ? "applicationResume" : "applicationSuspend");
}

void ChooseFile(const QString& title, const QString& filter, std::function<void(const std::string& path)> chosen) {
  if (IsHeadless() || !qApp) {
    // Nobody can answer a dialog here: it counts as cancelled.
    std::fprintf(stderr, "No file can be chosen without a window: cancelled\n");
    Soon(PlatformGuard(), [chosen = std::move(chosen)] { chosen(""); });
    return;
  }
  auto* dialog = new QFileDialog(nullptr, title, {}, filter);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
    QStringList files = dialog->selectedFiles();
    std::string path = result == QDialog::Accepted && !files.isEmpty() ? files.first().toStdString() : "";
    dialog->deleteLater();
    Invoke([&] { chosen(path); });
  });
  dialog->open();
}

}  // namespace internal
}  // namespace platform
