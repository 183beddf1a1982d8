#pragma once
// A web page shown in a native view over the canvas, as the web edition's
// forms are. The engine behind it is large, so it is loaded, as a plug-in,
// only when the first view opens: the client starts and runs without it.
// Only http and https pages are loaded; every address that the page asks
// for, its fragment included, reaches the owner as it was asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace platform {

namespace internal {
class WebViewImpl;
}

struct WebViewOptions {
  double left = 0, top = 0, width = 0, height = 0;  // in canvas units
  // Every address that the page asks for (the first one included).
  std::function<void(const std::string& url)> onRequest;
};

class WebView {
 public:
  WebView() = default;
  // Opens the view; an address that is not http or https, or a device
  // whose engine cannot be loaded, opens nothing (Exists() is false).
  static WebView Open(const Guard& owner, const std::string& url, WebViewOptions options);
  bool Exists() const;
  void SetVisible(bool visible);
  void Close();

 private:
  std::shared_ptr<internal::WebViewImpl> impl_;
};

// Whether the engine can be loaded here (it is loaded to find out).
bool WebViewAvailable();
// Whether the engine has been loaded in this run.
bool WebViewEngineLoaded();

// The stand-in that tests use: views load nothing and show a plain frame;
// the test sees what they were opened with and plays the page's requests.
struct WebViewSeen {
  std::string url;
  bool visible = true;
  double left = 0, top = 0, width = 0, height = 0;
};
void UseStandInWebViews(bool standIn);
// The views open now, oldest first.
std::vector<WebViewSeen> OpenWebViews();
// The page of the newest open view asks for an address; false with none.
bool RequestInWebView(const std::string& url);

}  // namespace platform
