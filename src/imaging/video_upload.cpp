/*
 * Posts a local video file to the page that stores it, and formats the byte figures shown beside
 * it. The sender only builds the request: the outcome goes to the caller's callback, which is
 * moved into the request. The two formatters keep no state.
 */
#include "imaging/video_upload.h"

#include <cmath>
#include <cstdio>

#include "core/config.h"
#include "core/state/session.h"
#include "platform/files.h"
#include "platform/http.h"

namespace imaging {

void SendVideoUpload(const platform::Guard& owner, const std::string& localFile, const std::string& videoId,
                     const std::string& fileType, const std::string& guidStore, core::NetworkCallback callback) {
  auto& s = core::State();
  std::string base = core::Is(s.UserLocalIPAddress, 1) ? core::ServerBase() : core::GetConfig().mediaUrl;
  // Each value is escaped on its own, so that an "&" or "=" inside one cannot start another
  // parameter.
  std::string url = base + "twSaveVideo.aspx?VideoID=" + platform::EscapeForServer(videoId) +
                    "&FileType=" + platform::EscapeForServer(fileType) +
                    "&GuidStore=" + platform::EscapeForServer(guidStore);
  // The wait is 300000 ms, five minutes, to leave room for a large body.
  core::SendLinkRequest(owner,
                        {.callType = "Upload",
                         .method = "POST",
                         .url = url,
                         .headers = {{"Content-Type", "video/mp4"}},
                         .timeoutMs = 300000,
                         .resend = false,
                         .cover = false,
                         .uploadFile = platform::PathOf(localFile, platform::Folder::Temporary),
                         .progress = true},
                        std::move(callback));
}

std::string FormatMegabytes(double bytes) {
  double hundredths = std::floor(bytes / 1048576.0 * 100 + 0.5);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", hundredths / 100);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

std::string ProgressText(int64_t sent, int64_t expected) {
  // This also keeps a zero total out of the division below.
  if (expected <= 0) return "Loading...";
  char text[64];
  // The casts come before the division: 1 of 3 gives 33.33, where whole numbers would give 0.
  std::snprintf(text, sizeof text, "Loading...%.2f%%", static_cast<double>(sent) / static_cast<double>(expected) * 100);
  return text;
}

}  // namespace imaging
