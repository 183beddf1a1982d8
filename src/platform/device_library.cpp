// Pictures and videos that the user chooses from files, and what the client
// needs to know of them: a JPEG in the temporary folder, a video's size and
// length.
#include <QCameraDevice>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/files.h"
#include "platform/loop.h"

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

bool HasCamera() {
  PrepareMedia();
  return !QMediaDevices::videoInputs().isEmpty();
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
  PrepareMedia();
  auto* player = new QMediaPlayer();
  auto* watchdog = new QTimer(player);
  watchdog->setSingleShot(true);
  // One answer, whichever of load, failure or time-out comes first.
  auto finish = std::make_shared<std::function<void(bool)>>();
  *finish = [owner, player, path, size = file.size(), done = std::move(done)](bool loaded) mutable {
    if (!done) return;
    VideoInfo info;
    if (loaded) {
      qint64 ms = player->duration();
      if (ms <= 0) ms = player->metaData().value(QMediaMetaData::Duration).toLongLong();
      info = {.ok = true, .path = path, .durationSeconds = static_cast<double>(ms) / 1000.0, .sizeBytes = size};
    }
    auto answer = std::move(done);
    done = nullptr;
    player->deleteLater();
    Deliver(owner, [&] { answer(info); });
  };
  QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [finish](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) (*finish)(true);
    if (status == QMediaPlayer::InvalidMedia) (*finish)(false);
  });
  QObject::connect(player, &QMediaPlayer::errorOccurred, player, [finish] { (*finish)(false); });
  QObject::connect(watchdog, &QTimer::timeout, player, [finish] { (*finish)(false); });
  watchdog->start(kVideoProbeTimeoutMs);
  player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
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
