// The camera: a photo into a JPEG of the temporary folder, or a video of at
// most a given length. A device without a camera lets the user choose a
// file instead. The camera's windows are the media plug-in's.
#include "platform/app.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/media_plugin_internal.h"

namespace platform {

void TakePhoto(const Guard& owner, CameraSide side, const std::string& fileName, std::function<void(bool ok)> done) {
  if (!IsSafeFileName(fileName)) {
    Soon(owner, [done = std::move(done)] { done(false); });
    return;
  }
  auto reply = [owner, done = std::move(done)](bool ok) { internal::Deliver(owner, [&] { done(ok); }); };
  if (internal::StandIns().takePhoto) {
    Invoke([&] { internal::StandIns().takePhoto(side, fileName, reply); });
    return;
  }
  if (!IsHeadless() && internal::HasCamera()) {
    internal::MediaPlugin()->OpenPhotoWindow(side, fileName, reply);
    return;
  }
  internal::ChoosePictureFile(owner, fileName, reply);
}

void CaptureVideo(const Guard& owner, double maxSeconds, std::function<void(const VideoInfo&)> done) {
  auto reply = [owner, done = std::move(done)](const VideoInfo& info) {
    internal::Deliver(owner, [&] { done(info); });
  };
  if (internal::StandIns().video) {
    Invoke([&] { internal::StandIns().video(reply); });
    return;
  }
  if (!IsHeadless() && internal::HasCamera()) {
    std::string name = "video_" + std::to_string(CalendarTime()) + ".mp4";
    internal::MediaPlugin()->OpenVideoWindow(maxSeconds, PathOf(name, Folder::Temporary), reply);
    return;
  }
  internal::ChooseVideoFile(owner, reply);
}

}  // namespace platform
