// Pictures and videos that the user chooses from files, and what the client
// needs to know of them: a JPEG in the temporary folder, a video's size and
// length.
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <memory>

#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/media_plugin_internal.h"
#include "platform/plugins_internal.h"

namespace platform {
namespace {

constexpr int kJpegQuality = 90;
// A file whose length is not known by then is not read as a video (ms).
constexpr int kVideoProbeTimeoutMs = 15000;

constexpr char kPictureFilter[] = "Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)";
constexpr char kVideoFilter[] = "Videos (*.mp4 *.mov *.m4v *.3gp *.avi *.mkv *.webm)";

}  // namespace

namespace internal {

void ChoosePictureFile(const Guard& owner, const std::string& fileName, std::function<void(bool)> done) {
  internal::ChooseFile("Choose a picture", kPictureFilter,
                       [owner, fileName, done = std::move(done)](const std::string& path) {
                         bool ok = !path.empty() && internal::ImportPicture(path, fileName);
                         internal::Deliver(owner, [&] { done(ok); });
                       });
}

void ChooseVideoFile(const Guard& owner, std::function<void(const VideoInfo&)> done) {
  internal::ChooseFile("Choose a video", kVideoFilter, [owner, done = std::move(done)](const std::string& path) {
    if (path.empty()) {
      internal::Deliver(owner, [&] { done(VideoInfo{}); });
      return;
    }
    internal::ReadVideoInfo(owner, path, done);
  });
}

void PrepareMedia() {
  // The FFmpeg back end reads the usual video files with the libraries
  // that are already present; the GStreamer one needs a plug-in for each
  // format. A choice made in the environment stands.
  static bool done = false;
  if (done) return;
  done = true;
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

Media* MediaPlugin() {
  // Loaded once, on first use; a client without the plug-in has no camera
  // and plays no video.
  static Media* media = []() -> Media* {
    PrepareMedia();
    auto make = reinterpret_cast<MakeMediaFn>(PluginEntry(kMediaPluginName, kMakeMediaSymbol));
    if (!make) return nullptr;
    return make({.saveJpeg = SaveJpeg, .readQrCode = ReadQrCode, .nowMs = NowMs});
  }();
  return media;
}

bool HasCamera() {
  Media* media = MediaPlugin();
  return media && media->HasCamera();
}

bool SaveJpeg(const QImage& image, const std::string& fileName) {
  std::string path = PathOf(fileName, Folder::Temporary);
  if (path.empty() || image.isNull()) return false;
  QImage flat = image;
  if (image.hasAlphaChannel()) {
    // JPEG has no transparency: what was clear becomes white, not black.
    flat = QImage(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      !flat.save(&file, "JPG", kJpegQuality)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool ImportPicture(const std::string& sourcePath, const std::string& fileName) {
  if (!IsSafeFileName(fileName)) return false;
  QImageReader reader(QString::fromStdString(sourcePath));
  reader.setAutoTransform(true);  // a phone's portrait photo stays upright
  return SaveJpeg(reader.read(), fileName);
}

void ReadVideoInfo(const Guard& owner, const std::string& path, std::function<void(const VideoInfo&)> done) {
  QFileInfo file(QString::fromStdString(path));
  if (!file.isFile() || !file.isReadable()) {
    Soon(owner, [done = std::move(done)] { done(VideoInfo{}); });
    return;
  }
  Media* media = MediaPlugin();
  if (!media) {
    Soon(owner, [done = std::move(done)] { done(VideoInfo{}); });
    return;
  }
  media->ReadVideoLength(path, kVideoProbeTimeoutMs,
                         [owner, path, size = file.size(), done = std::move(done)](bool loaded, double seconds) {
                           VideoInfo info;
                           if (loaded) info = {.ok = true, .path = path, .durationSeconds = seconds, .sizeBytes = size};
                           Deliver(owner, [&] { done(info); });
                         });
}

}  // namespace internal

void ChoosePhoto(const Guard& owner, const std::string& fileName, std::function<void(bool ok)> done) {
  if (!IsSafeFileName(fileName)) {
    Soon(owner, [done = std::move(done)] { done(false); });
    return;
  }
  if (internal::StandIns().choosePhoto) {
    auto reply = [owner, done = std::move(done)](bool ok) { internal::Deliver(owner, [&] { done(ok); }); };
    Invoke([&] { internal::StandIns().choosePhoto(fileName, reply); });
    return;
  }
  internal::ChoosePictureFile(owner, fileName, std::move(done));
}

void ChooseVideo(const Guard& owner, std::function<void(const VideoInfo&)> done) {
  if (internal::StandIns().video) {
    auto reply = [owner, done = std::move(done)](const VideoInfo& info) {
      internal::Deliver(owner, [&] { done(info); });
    };
    Invoke([&] { internal::StandIns().video(reply); });
    return;
  }
  internal::ChooseVideoFile(owner, std::move(done));
}

}  // namespace platform
