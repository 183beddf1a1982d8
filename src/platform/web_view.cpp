// The web view: a page of the plug-in laid over the stage window where the
// canvas rectangle falls, following the window as it changes size. The
// plug-in is loaded the first time a view opens.
#include "platform/web_view.h"

#include <unistd.h>

#include <QLabel>
#include <cstdlib>

#include "platform/loop.h"
#include "platform/plugins_internal.h"
#include "platform/stage_internal.h"
#include "platform/web_view_plugin_internal.h"

namespace platform {
namespace internal {

namespace {

struct Engine {
  bool tried = false;
  MakeWebPageFn make = nullptr;
};

Engine& E() {
  static Engine engine;
  return engine;
}

MakeWebPageFn LoadEngine() {
  Engine& e = E();
  if (e.tried) return e.make;
  e.tried = true;
  // The engine's own sandbox refuses to start for the system's
  // administrator; a device runs the client as a user of its own.
  if (geteuid() == 0 && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  e.make = reinterpret_cast<MakeWebPageFn>(PluginEntry(kWebViewPluginName, kMakeWebPageSymbol));
  return e.make;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

struct StandIns {
  bool on = false;
  std::vector<std::weak_ptr<WebViewImpl>> views;
};

StandIns& S() {
  static auto* standIns = new StandIns;
  return *standIns;
}

}  // namespace

class WebViewImpl : public std::enable_shared_from_this<WebViewImpl> {
 public:
  Guard owner;
  WebViewOptions options;
  WebViewSeen seen;
  std::unique_ptr<WebPage> page;  // the engine's; none for a stand-in
  Lifetime life;
  TimerHandle watch;

  ~WebViewImpl() { platform::Cancel(watch); }

  void Place() {
    if (!page) return;
    page->Widget()->setGeometry(CanvasToWidget(QRectF(options.left, options.top, options.width, options.height)));
  }

  void Request(const std::string& url) {
    if (!Alive(owner) || !options.onRequest) return;
    auto keep = shared_from_this();  // the owner may close the view as it hears
    Invoke([&] { options.onRequest(url); });
  }

  void Close() {
    life.End();
    platform::Cancel(watch);
    page.reset();
  }
};

}  // namespace internal

WebView WebView::Open(const Guard& owner, const std::string& url, WebViewOptions options) {
  WebView view;
  if (!internal::IsWebAddress(url)) return view;
  auto impl = std::make_shared<internal::WebViewImpl>();
  impl->owner = owner;
  impl->options = std::move(options);
  impl->seen = {.url = url,
                .left = impl->options.left,
                .top = impl->options.top,
                .width = impl->options.width,
                .height = impl->options.height};
  if (internal::S().on) {
    internal::S().views.push_back(impl);
  } else {
    internal::MakeWebPageFn make = internal::LoadEngine();
    if (!make) return view;
    std::weak_ptr<internal::WebViewImpl> weak = impl;
    impl->page.reset(make(internal::StageWidget(), QString::fromStdString(url), [weak](const QString& asked) {
      std::string text = asked.toStdString();
      // The engine reports on its own turn of the loop; the owner hears it
      // on the client's.
      if (auto v = weak.lock())
        Soon(v->life.guard(), [weak, text] {
          if (auto alive = weak.lock()) alive->Request(text);
        });
    }));
    impl->Place();
    impl->page->Widget()->show();
    internal::OnStageGeometry(impl->life.guard(), [weak] {
      if (auto v = weak.lock()) v->Place();
    });
  }
  // The view goes when its owner does, should the owner not close it.
  std::weak_ptr<internal::WebViewImpl> weak = impl;
  impl->watch = After(
      impl->life.guard(), 250,
      [weak] {
        if (auto v = weak.lock(); v && !Alive(v->owner)) v->Close();
      },
      0);
  view.impl_ = impl;
  return view;
}

bool WebView::Exists() const { return impl_ && Alive(impl_->life.guard()) && (impl_->page || internal::S().on); }

void WebView::SetVisible(bool visible) {
  if (!Exists()) return;
  impl_->seen.visible = visible;
  if (impl_->page) impl_->page->Widget()->setVisible(visible);
}

void WebView::Close() {
  if (impl_) impl_->Close();
  impl_.reset();
}

bool WebViewAvailable() { return internal::S().on || internal::LoadEngine() != nullptr; }
bool WebViewEngineLoaded() { return internal::E().make != nullptr; }

void UseStandInWebViews(bool standIn) {
  internal::S().on = standIn;
  internal::S().views.clear();
}

std::vector<WebViewSeen> OpenWebViews() {
  std::vector<WebViewSeen> seen;
  for (const auto& weak : internal::S().views)
    if (auto v = weak.lock(); v && Alive(v->life.guard())) seen.push_back(v->seen);
  return seen;
}

bool RequestInWebView(const std::string& url) {
  auto& views = internal::S().views;
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (auto v = it->lock(); v && Alive(v->life.guard())) {
      v->Request(url);
      return true;
    }
  return false;
}

}  // namespace platform
