// The media plug-in: the camera's windows, the video player and the
// reading of a video file, on the multimedia library, which only this
// plug-in links.
#include <QAudioOutput>
#include <QCamera>
#include <QCameraDevice>
#include <QFile>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/media/media_window_internal.h"
#include "platform/media_plugin_internal.h"

namespace platform::media {
namespace {

using internal::MediaHost;

// Frames are read at most this often (ms): reading every frame of the
// camera costs more than the user gains from it.
constexpr double kScanIntervalMs = 200;

// The camera on the asked side, or the default one when none faces that way.
QCameraDevice CameraOn(CameraSide side) {
  // Only Front maps to FrontFace; any other side looks for BackFace. A camera that reports no
  // position, as many USB webcams do, matches neither, so the default is used for it.
  QCameraDevice::Position wanted = side == CameraSide::Front ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
  for (const QCameraDevice& device : QMediaDevices::videoInputs())
    if (device.position() == wanted) return device;
  // With no camera attached this is a null device; HasCamera() is the way to find that out before
  // a window is opened.
  return QMediaDevices::defaultVideoInput();
}

// Shows the live picture and answers done_ once: with the result of the save after a capture, or
// with false when the window closes first. A camera or capture error only shows a message and
// leaves the answer pending until the window is closed.
class PhotoWindow : public MediaWindow {
 public:
  PhotoWindow(const MediaHost& host, CameraSide side, std::string fileName, std::function<void(bool)> done)
      : MediaWindow("Take Photo"), host_(host), fileName_(std::move(fileName)), done_(std::move(done)) {
    ShowMessage("Starting the camera...");
    take_ = AddButton("Take Photo", [this] {
      if (capture_->isReadyForCapture()) capture_->capture();
    });
    AddButton("Cancel", [this] { close(); });
    // The window is the parent of the camera, the capture and the session, so they go when closing
    // deletes it.
    camera_ = new QCamera(CameraOn(side), this);
    capture_ = new QImageCapture(this);
    session_ = new QMediaCaptureSession(this);
    session_->setCamera(camera_);
    session_->setImageCapture(capture_);
    // The sink belongs to MediaWindow, which paints each frame it gets; the first one replaces the
    // starting message.
    session_->setVideoSink(sink());
    // Disabled until the capture reports that it is ready. The connection is made before the
    // camera starts, so that first report is not missed.
    take_->setEnabled(false);
    QObject::connect(capture_, &QImageCapture::readyForCaptureChanged, take_, &QPushButton::setEnabled);
    // The answer must come before close(), because closing runs OnClosed(), which calls
    // Finish(false). After a good save done_ hears true, and the second Finish finds it empty and
    // does nothing.
    QObject::connect(capture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& image) {
      Finish(host_.saveJpeg(image, fileName_));
      close();
    });
    QObject::connect(capture_, &QImageCapture::errorOccurred, this,
                     [this](int, QImageCapture::Error, const QString& text) { ShowMessage("No photo: " + text); });
    QObject::connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
      ShowMessage("The camera cannot be used: " + text);
    });
    camera_->start();
  }

 protected:
  void OnClosed() override {
    camera_->stop();
    Finish(false);
  }

 private:
  // The callback is moved to a local and done_ cleared before the call, so a callback that leads
  // back here, by closing the window for instance, cannot be answered twice. The explicit nullptr
  // is needed because a moved-from std::function has no specified state.
  void Finish(bool ok) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(ok);
  }

  // A reference into the DeviceMedia that opened the window, which must therefore outlive it.
  const MediaHost& host_;
  std::string fileName_;
  std::function<void(bool)> done_;
  QPushButton* take_ = nullptr;
  QCamera* camera_ = nullptr;
  QImageCapture* capture_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
};

class VideoWindow : public MediaWindow {
 public:
  // The limit is cut to whole milliseconds: 12.5 s becomes 12500. A limit of zero or less means no
  // limit.
  VideoWindow(double maxSeconds, const std::string& path, std::function<void(const VideoInfo&)> done)
      : MediaWindow("Record Video"), maxMs_(static_cast<qint64>(maxSeconds * 1000)), done_(std::move(done)) {
    ShowMessage("Starting the camera...");
    record_ = AddButton("Record", [this] { Toggle(); });
    AddButton("Cancel", [this] { close(); });
    camera_ = new QCamera(CameraOn(CameraSide::Back), this);
    recorder_ = new QMediaRecorder(this);
    session_ = new QMediaCaptureSession(this);
    session_->setCamera(camera_);
    session_->setRecorder(recorder_);
    session_->setVideoSink(sink());
    recorder_->setMediaFormat(QMediaFormat(QMediaFormat::MPEG4));
    recorder_->setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(path)));
    // The limit is checked only when the recorder reports its duration, so a recording can run
    // slightly over: with a limit of 10000 ms and reports at 9900 and 10100, it stops at the
    // second.
    QObject::connect(recorder_, &QMediaRecorder::durationChanged, this, [this](qint64 ms) {
      if (maxMs_ > 0 && ms >= maxMs_) recorder_->stop();
    });
    // A stop from the button and one from the time limit both arrive here, so Recorded() has a
    // single way in. started_ keeps a stopped state from counting as a result before any recording
    // was asked for.
    QObject::connect(recorder_, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState s) {
      record_->setText(s == QMediaRecorder::RecordingState ? "Stop" : "Record");
      if (s == QMediaRecorder::StoppedState && started_) Recorded();
    });
    QObject::connect(recorder_, &QMediaRecorder::errorOccurred, this,
                     [this](QMediaRecorder::Error, const QString& text) { ShowMessage("No video: " + text); });
    QObject::connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
      ShowMessage("The camera cannot be used: " + text);
    });
    camera_->start();
  }

 protected:
  void OnClosed() override {
    // Set before stop(), whose state change can run Recorded(); that then returns at once instead
    // of reporting the recording as finished.
    cancelled_ = true;
    if (recorder_->recorderState() != QMediaRecorder::StoppedState) recorder_->stop();
    camera_->stop();
    QString file = recorder_->actualLocation().toLocalFile();
    if (started_ && !file.isEmpty()) QFile::remove(file);  // a cancelled recording is not kept
    Finish(VideoInfo{});
  }

 private:
  void Toggle() {
    if (recorder_->recorderState() == QMediaRecorder::RecordingState) {
      recorder_->stop();
      return;
    }
    // Set before record(), since the state can change during that call.
    started_ = true;
    recorder_->record();
  }

  void Recorded() {
    if (cancelled_) return;
    // The location is read back from the recorder, which may have settled on another name than the
    // one it was given, such as one with an extension added.
    QString file = recorder_->actualLocation().toLocalFile();
    QFileInfo info(file);
    VideoInfo video;
    // Without a file the answer is a default VideoInfo.
    if (info.isFile()) {
      // Only the owner may read or write the recording, whatever the process's file mode mask
      // allowed.
      QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      video = {.ok = true,
               .path = file.toStdString(),
               .durationSeconds = static_cast<double>(recorder_->duration()) / 1000.0,
               .sizeBytes = info.size()};
    }
    Finish(video);
    close();
  }

  void Finish(const VideoInfo& video) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(video);
  }

  qint64 maxMs_ = 0;
  std::function<void(const VideoInfo&)> done_;
  QPushButton* record_ = nullptr;
  QCamera* camera_ = nullptr;
  QMediaRecorder* recorder_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
  bool started_ = false;
  bool cancelled_ = false;
};

// Shows the camera's picture and reads it every few frames until a code is
// found or the user cancels.
class ScannerWindow : public MediaWindow {
 public:
  ScannerWindow(const MediaHost& host, std::function<void(bool, const std::string&)> done,
                std::function<void()> cancelled, const std::string& prompt)
      : MediaWindow(prompt.empty() ? QString("Scan QR Code") : QString::fromStdString(prompt)),
        host_(host),
        done_(std::move(done)),
        cancelled_(std::move(cancelled)) {
    ShowMessage("Starting the camera...");
    AddButton("Cancel", [this] { close(); });
    camera_ = new QCamera(QMediaDevices::defaultVideoInput(), this);
    session_ = new QMediaCaptureSession(this);
    session_->setCamera(camera_);
    session_->setVideoSink(sink());
    QObject::connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
      ShowMessage("The camera cannot be used: " + text);
    });
    camera_->start();
  }

 protected:
  // Runs after the frame has been painted, so the picture stays live while only some frames are
  // read. With frames 33 ms apart, the one at 0 is read and the next is the one at 231, as 198 is
  // still under 200.
  void OnFrame(const QImage& image) override {
    // Frames can still arrive once the code has been handed over; they are ignored.
    if (!done_) return;
    double now = host_.nowMs();
    if (now - lastScan_ < kScanIntervalMs) return;
    lastScan_ = now;
    std::string text = host_.readQrCode(image);
    if (text.empty()) return;
    // Finish() empties done_ before close() runs OnClosed(), which takes an empty done_ to mean
    // that a code was read and so leaves cancelled_ uncalled.
    Finish(true, text);
    close();
  }
  // Closed before a code was read: the user cancelled.
  void OnClosed() override {
    camera_->stop();
    if (!done_) return;
    // Dropped without a call: a cancelled scan is told to cancelled_ alone, and a second close
    // finds nothing left to report.
    done_ = nullptr;
    auto cancelled = std::move(cancelled_);
    cancelled();
  }

 private:
  void Finish(bool ok, const std::string& text) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(ok, text);
  }

  const MediaHost& host_;
  std::function<void(bool, const std::string&)> done_;
  std::function<void()> cancelled_;
  QCamera* camera_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
  // One interval in the past, so that a first frame at clock time 0 is read: 0 - (-200) is not
  // below 200.
  double lastScan_ = -kScanIntervalMs;
};

class PlayerWindow : public MediaWindow {
 public:
  PlayerWindow(const std::string& path, std::function<void()> done) : MediaWindow("Video"), done_(std::move(done)) {
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    player_->setVideoSink(sink());
    pause_ = AddButton("Pause", [this] {
      if (player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
      else
        player_->play();
    });
    AddButton("Close", [this] { close(); });
    // The label follows the player's state and not the button, so it also turns to Play when the
    // video ends by itself; the window stays open until it is closed.
    QObject::connect(player_, &QMediaPlayer::playbackStateChanged, pause_, [this](QMediaPlayer::PlaybackState s) {
      pause_->setText(s == QMediaPlayer::PlayingState ? "Pause" : "Play");
    });
    QObject::connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
      ShowMessage("This video cannot be played: " + text);
    });
    // Made absolute because a file URL built from a relative path would not be resolved against
    // the working directory.
    player_->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
    player_->play();
  }

 protected:
  void OnClosed() override {
    player_->stop();
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done();
  }

 private:
  std::function<void()> done_;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  QPushButton* pause_ = nullptr;
};

class DeviceMedia final : public internal::Media {
 public:
  explicit DeviceMedia(MediaHost host) : host_(std::move(host)) {}

  bool HasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

  // Nobody keeps the pointer: the window deletes itself on closing (WA_DeleteOnClose), and so do
  // those opened below.
  void OpenPhotoWindow(CameraSide side, const std::string& fileName, std::function<void(bool)> done) override {
    (new PhotoWindow(host_, side, fileName, std::move(done)))->show();
  }
  void OpenVideoWindow(double maxSeconds, const std::string& path,
                       std::function<void(const VideoInfo&)> done) override {
    (new VideoWindow(maxSeconds, path, std::move(done)))->show();
  }
  void OpenScannerWindow(std::function<void(bool, const std::string&)> done, std::function<void()> cancelled,
                         const std::string& prompt) override {
    (new ScannerWindow(host_, std::move(done), std::move(cancelled), prompt))->show();
  }
  void OpenPlayerWindow(const std::string& path, std::function<void()> done) override {
    (new PlayerWindow(path, std::move(done)))->showFullScreen();
  }

  // Returns at once and needs a running event loop for the answer. The player has no parent and
  // lives until finish releases it; the watchdog is its child and goes with it.
  void ReadVideoLength(const std::string& path, int timeoutMs, std::function<void(bool, double)> done) override {
    auto* player = new QMediaPlayer();
    auto* watchdog = new QTimer(player);
    watchdog->setSingleShot(true);
    // One answer, whichever of load, failure or time-out comes first.
    auto finish = std::make_shared<std::function<void(bool)>>();
    *finish = [player, done = std::move(done)](bool loaded) mutable {
      // Several signals can report the same failure, such as InvalidMedia and errorOccurred; those
      // after the first find done empty.
      if (!done) return;
      double seconds = 0;
      if (loaded) {
        qint64 ms = player->duration();
        // Some files give the player no duration on loading, so the metadata is asked. If that has
        // none either, the answer is loaded with 0 seconds.
        if (ms <= 0) ms = player->metaData().value(QMediaMetaData::Duration).toLongLong();
        seconds = static_cast<double>(ms) / 1000.0;
      }
      auto answer = std::move(done);
      done = nullptr;
      // Deferred, because this runs inside a signal of the player or of its child timer, and
      // deleting the sender there would pull it from under its own call.
      player->deleteLater();
      answer(loaded, seconds);
    };
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [finish](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) (*finish)(true);
      if (status == QMediaPlayer::InvalidMedia) (*finish)(false);
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [finish] { (*finish)(false); });
    QObject::connect(watchdog, &QTimer::timeout, player, [finish] { (*finish)(false); });
    // All connections and the timer are in place before setSource(), which may report a failure
    // straight away.
    watchdog->start(timeoutMs);
    player->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
  }

 private:
  // Held by value, while photo and scanner windows refer to it: destroy this object only after
  // they have closed.
  MediaHost host_;
};

}  // namespace
}  // namespace platform::media

// C linkage keeps the name unmangled, so it can be looked up as kMakeMediaSymbol, and default
// visibility exports it even when the library hides its symbols. The two names must change
// together. The caller owns the object returned.
extern "C" __attribute__((visibility("default"))) platform::internal::Media* TwMakeMedia(
    platform::internal::MediaHost host) {
  return new platform::media::DeviceMedia(std::move(host));
}
