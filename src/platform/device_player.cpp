// Plays a video full screen until the user closes it, in the media
// plug-in's window.
#include <cstdio>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/loop.h"
#include "platform/media_plugin_internal.h"

namespace platform {

void PlayVideo(const Guard& owner, const std::string& path, std::function<void()> done) {
  auto reply = [owner, done = std::move(done)] { internal::Deliver(owner, done); };
  internal::Media* media = IsHeadless() ? nullptr : internal::MediaPlugin();
  if (!media) {
    // Nobody can watch or close a window here: the video counts as seen.
    std::fprintf(stderr, IsHeadless() ? "No video can be played without a window\n"
                                      : "No video can be played: the media plug-in is missing\n");
    Soon(owner, reply);
    return;
  }
  media->OpenPlayerWindow(path, reply);
}

}  // namespace platform
