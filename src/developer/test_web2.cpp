// The scene "TestWeb2": the second page of the trial of the web edition's
// one-time links. It acts as the configured test identity, asks the home
// for a link into the web edition's single custom form with the two ids of
// the first page, and shows the page in a web view under the header. Of
// each address that the page asks for, only its host is shown: the rest of
// a one-time link is a credential.
#include <nlohmann/json.hpp>
#include <string>

#include "core/developer.h"
#include "core/link/magic_link.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "developer/developer_look.h"
#include "platform/stage.h"
#include "platform/web_view.h"

namespace developer {
namespace {

namespace theme = core::theme;
using core::State;

// The view is as wide as the screen and stands 40 units below the screen's
// middle; its foot leaves a line for the address below it.
constexpr double kAddressLine = 24;
constexpr double kViewTop = platform::kCanvasHeight / 2 + 40 - (platform::kCanvasHeight - 58) / 2;
constexpr double kViewHeight = platform::kCanvasHeight - kViewTop - kAddressLine;

// The link's properties: the resident and the form, in that order, always
// both, as texts, even when empty.
std::string Properties(const std::string& clientId, const std::string& customId) {
  nlohmann::ordered_json bag = nlohmann::ordered_json::array();
  bag.push_back({{"name", "ClientID"}, {"value", clientId}});
  bag.push_back({{"name", "MonitoringType"}, {"value", customId}});
  return bag.dump();
}

class TestWeb2 final : public core::Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    clientId_ = platform::Field(params, "clientId").Text();
    customId_ = platform::Field(params, "customId").Text();
    core::TakeDeveloperIdentity();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    address_ = core::PlacedText("", {.x = 10,
                                     .y = platform::kCanvasHeight - kAddressLine / 2,
                                     .size = 13,
                                     .color = theme::kSoftInk,
                                     .anchorY = 0.5});
    View().Insert(address_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("TW2_BuildMagicLink",
              {State().StaffIndex.Text(), "SingleCustomForm", Properties(clientId_, customId_), ""},
              [this](const std::string& reply) { Replied(reply); });
  }

  void Destroy() override { view_.Close(); }

  void Replied(const std::string& reply) {
    if (reply.find("PAGE URL DOES NOT EXIST") != std::string::npos)
      return core::ShowSimpleAlert("URL NOT MATCHED", "There is no match for that URL combination");
    std::optional<core::MagicLink> link = core::ReadMagicLink(reply);
    if (!link) {
      bool unmapped = reply.find("NO MAPPING TO ACTIVE USER") != std::string::npos;
      return core::ShowSimpleAlert("No Link", unmapped ? "This member of staff has no account on the web edition."
                                                       : "The home sent no link to that page.");
    }
    view_ = platform::WebView::Open(guard(), link->magicLinkUrl,
                                    {.left = 0,
                                     .top = kViewTop,
                                     .width = platform::kCanvasWidth,
                                     .height = kViewHeight,
                                     .onRequest = [this](const std::string& url) { address_.SetText(HostOf(url)); }});
    if (!view_.Exists()) return core::ShowSimpleAlert("Page Not Shown", "This device cannot show web pages.");
    address_.SetText(HostOf(link->magicLinkUrl));
  }

  std::string clientId_, customId_;
  bool asked_ = false;
  platform::DisplayObject address_;
  platform::WebView view_;
};

core::DeveloperSceneRegistrar<TestWeb2> registrar("TestWeb2");

}  // namespace
}  // namespace developer
