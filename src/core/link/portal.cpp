#include "core/link/portal.h"

#include "core/link/server_link.h"
#include "core/state/session.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/lifetime.h"
#include "platform/stage.h"

namespace core::portal {
namespace {

// The HTTP client's usual time-out, for a page that sets none of its own.
constexpr double kClientDefaultTimeoutMs = 30000;

struct PortalState {
  platform::DisplayObject cover;
  // Owns the link's handler, so that the cover goes even when the screen
  // that asked has gone.
  platform::Lifetime life;
};
PortalState& P() {
  static auto* p = new PortalState;
  return *p;
}

}  // namespace

void PostNetworkData(const platform::Guard& owner, NetworkCallback callback, const std::string& postData,
                     const std::string& command) {
  auto& s = State();
  s.NetworkCallOn = true;
  std::string body = "IDCode=" + platform::EscapeForServer(s.GUID.Text()) +
                     "&DeviceName=" + platform::EscapeForServer(s.TabletName.Text()) +
                     "&SystemCode=" + s.SystemCode.Text();
  if (!postData.empty()) body += "&" + postData;
  ShowPortalCover();
  SendLinkRequest(P().life.guard(),
                  {.callType = "Post",
                   .method = "POST",
                   .url = ServerBase() + "PortalResponse.aspx?Command=" + command,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = body,
                   .timeoutMs = kClientDefaultTimeoutMs,
                   .resend = false,
                   .cover = false,
                   .cancellable = false},
                  [owner, callback = std::move(callback)](const NetworkResponseEvent& e) {
                    HidePortalCover();
                    if (!platform::Alive(owner) || !callback) return;
                    // The screens clear the guard themselves, in this callback.
                    State().NetworkCallOn = true;
                    callback(e);
                  });
}

void ShowPortalCover() {
  HidePortalCover();
  P().cover = NewConnectingCover("portalConnecting", 0, 0);
}

void HidePortalCover() {
  P().cover.Remove();
  P().cover = platform::DisplayObject();
}

}  // namespace core::portal
