// The web view's plug-in: a page of the web engine in a widget. It reports
// every address that the page asks for, a new document or a change of the
// fragment alone, and refuses to leave http and https.
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/web_view_plugin_internal.h"

namespace {

using platform::internal::WebPage;

bool WebScheme(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

class ReportingPage : public QWebEnginePage {
 public:
  ReportingPage(QWebEngineProfile* profile, QObject* parent, std::function<void(const QUrl&)> report)
      : QWebEnginePage(profile, parent), report_(std::move(report)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!WebScheme(url)) return false;
    if (isMainFrame) report_(url);
    return true;
  }

 private:
  std::function<void(const QUrl&)> report_;
};

class EnginePage final : public WebPage {
 public:
  EnginePage(QWidget* parent, const QString& url, std::function<void(const QString&)> onRequest)
      : onRequest_(std::move(onRequest)) {
    view_ = new QWebEngineView(parent);
    // A profile of its own that keeps nothing on disk: a one-time link's
    // session ends with the view.
    profile_ = new QWebEngineProfile(view_);
    auto* page = new ReportingPage(profile_, view_, [this](const QUrl& u) { Report(u); });
    view_->setPage(page);
    // A fragment that the page sets itself changes the address without a
    // navigation request.
    QObject::connect(page, &QWebEnginePage::urlChanged, view_, [this](const QUrl& u) { Report(u); });
    page->load(QUrl(url));
  }
  ~EnginePage() override {
    view_->hide();
    view_->deleteLater();
  }
  QWidget* Widget() override { return view_; }

 private:
  void Report(const QUrl& url) {
    QString text = url.toString(QUrl::FullyEncoded);
    if (text == last_) return;  // asked for and then shown: once
    last_ = text;
    if (onRequest_) onRequest_(text);
  }

  QWebEngineView* view_ = nullptr;
  QWebEngineProfile* profile_ = nullptr;
  std::function<void(const QString&)> onRequest_;
  QString last_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) WebPage* TwMakeWebPage(
    QWidget* parent, const QString& url, std::function<void(const QString&)> onRequest) {
  return new EnginePage(parent, url, std::move(onRequest));
}
