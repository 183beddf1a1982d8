#pragma once
// What the web view's plug-in offers: one page in a native widget. The
// plug-in alone links the web engine; the platform finds it beside the
// program and loads it the first time a view opens.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform::internal {

class WebPage {
 public:
  virtual ~WebPage() = default;
  virtual QWidget* Widget() = 0;
};

// `onRequest` hears each address that the page asks for, fully encoded;
// only http and https addresses are loaded.
using MakeWebPageFn = WebPage* (*)(QWidget* parent, const QString& url, std::function<void(const QString&)> onRequest);
inline constexpr const char* kMakeWebPageSymbol = "TwMakeWebPage";
inline constexpr const char* kWebViewPluginName = "libtw_webview.so";

}  // namespace platform::internal
