#include "core/link/pages.h"

#include "core/state/session.h"
#include "platform/http.h"

namespace core {

void MakeNetworkBioCall(const platform::Guard& owner, NetworkCallback callback, const std::string& staffId,
                        const std::string& pictureId, const std::string& direction) {
  auto& s = State();
  std::string query = "UCode=" + s.SiteCode.Text() + "&DevCode=" + platform::EscapeForServer(s.TabletName.Text()) +
                      "&SysCode=" + s.SystemCode.Text() + "&StaffID=" + platform::EscapeForServer(staffId) +
                      "&ImageID=" + platform::EscapeForServer(pictureId) +
                      "&Direction=" + platform::EscapeForServer(direction);
  SendLinkRequest(owner,
                  {.callType = "Get",
                   .method = "GET",
                   .url = ServerBase() + "twFaceCheck.aspx?" + query,
                   .timeoutMs = 60000,
                   .cover = Is(s.WorkingOffline, 0)},
                  std::move(callback));
}

void MakeAPICall(const platform::Guard& owner, NetworkCallback callback, const std::string& body) {
  SendLinkRequest(owner,
                  {.callType = "Post",
                   .method = "POST",
                   .url = ServerBase() + "TWAPI.aspx",
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = body,
                   .timeoutMs = 60000},
                  std::move(callback));
}

}  // namespace core
