// The scene "webViewTest": the trial of the web view. The web edition's test
// page (the configuration's webViewTestUrl) opens in a view 1000 by 700 in
// the middle of the screen, and each address it asks for is written to the
// console by its host alone. A page that cannot be shown gives the alert
// "Error!".
#include <cstdio>
#include <string>

#include "core/config.h"
#include "core/developer.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "developer/developer_look.h"
#include "platform/stage.h"
#include "platform/web_view.h"

namespace developer {
namespace {

constexpr double kWidth = 1000, kHeight = 700;
// Just below the way back, so that the view does not cover it.
constexpr double kTop = 62;

class WebViewTest final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(WayBack());
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || opened_) return;
    opened_ = true;
    const std::string& url = core::GetConfig().webViewTestUrl;
    if (HostOf(url).empty()) return core::ShowSimpleAlert("Error!", "No test page is set for the web view.");
    view_ = platform::WebView::Open(guard(), url,
                                    {.left = (platform::kCanvasWidth - kWidth) / 2,
                                     .top = kTop,
                                     .width = kWidth,
                                     .height = kHeight,
                                     .onRequest = [](const std::string& asked) {
                                       std::fprintf(stderr, "webViewTest: request %s\n", HostOf(asked).c_str());
                                     }});
    if (!view_.Exists()) core::ShowSimpleAlert("Error!", "This device cannot show web pages.");
  }

  void Destroy() override { view_.Close(); }

  bool opened_ = false;
  platform::WebView view_;
};

core::DeveloperSceneRegistrar<WebViewTest> registrar("webViewTest");

}  // namespace
}  // namespace developer
