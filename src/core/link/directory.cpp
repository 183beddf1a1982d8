#include "core/link/directory.h"

#include "core/config.h"
#include "core/state/session.h"
#include "platform/http.h"

namespace core {

void ConfigIPAddress(const platform::Guard& owner, NetworkCallback callback, const std::string& overrideCode) {
  std::string code = overrideCode.empty() ? State().SiteCode.Text() : overrideCode;
  SendLinkRequest(owner,
                  {.callType = "Config",
                   .method = "POST",
                   .url = GetConfig().directoryUrl + "directme.aspx",
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = "UserCode=" + platform::EscapeForServer(code),
                   .timeoutMs = 60000,
                   .resend = false},
                  std::move(callback));
}

std::string DirectoryField(const std::string& reply, size_t position) {
  size_t start = 0;
  for (size_t field = 1;; ++field) {
    size_t end = reply.find(';', start);
    if (field == position) return reply.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return "";
    start = end + 1;
  }
}

}  // namespace core
