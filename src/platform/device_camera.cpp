// The camera: a photo into a JPEG of the temporary folder, or a video of at
// most a given length. A device without a camera lets the user choose a
// file instead.
#include <QCamera>
#include <QCameraDevice>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

#include "platform/app.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/media_window_internal.h"

namespace platform {
namespace {

// The camera on the asked side, or the default one when none faces that way.
QCameraDevice CameraOn(CameraSide side) {
  QCameraDevice::Position wanted = side == CameraSide::Front ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
  for (const QCameraDevice& device : QMediaDevices::videoInputs())
    if (device.position() == wanted) return device;
  return QMediaDevices::defaultVideoInput();
}

class PhotoWindow : public internal::MediaWindow {
 public:
  PhotoWindow(CameraSide side, std::string fileName, std::function<void(bool)> done)
      : MediaWindow("Take Photo"), fileName_(std::move(fileName)), done_(std::move(done)) {
    ShowMessage("Starting the camera...");
    take_ = AddButton("Take Photo", [this] {
      if (capture_->isReadyForCapture()) capture_->capture();
    });
    AddButton("Cancel", [this] { close(); });
    camera_ = new QCamera(CameraOn(side), this);
    capture_ = new QImageCapture(this);
    session_ = new QMediaCaptureSession(this);
    session_->setCamera(camera_);
    session_->setImageCapture(capture_);
    session_->setVideoSink(sink());
    take_->setEnabled(false);
    QObject::connect(capture_, &QImageCapture::readyForCaptureChanged, take_, &QPushButton::setEnabled);
    QObject::connect(capture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& image) {
      Finish(internal::SaveJpeg(image, fileName_));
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
  void Finish(bool ok) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    Invoke([&] { done(ok); });
  }

  std::string fileName_;
  std::function<void(bool)> done_;
  QPushButton* take_ = nullptr;
  QCamera* camera_ = nullptr;
  QImageCapture* capture_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
};

class VideoWindow : public internal::MediaWindow {
 public:
  VideoWindow(double maxSeconds, std::function<void(const VideoInfo&)> done)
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
    std::string name = "video_" + std::to_string(CalendarTime()) + ".mp4";
    recorder_->setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(PathOf(name, Folder::Temporary))));
    QObject::connect(recorder_, &QMediaRecorder::durationChanged, this, [this](qint64 ms) {
      if (maxMs_ > 0 && ms >= maxMs_) recorder_->stop();
    });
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
    started_ = true;
    recorder_->record();
  }

  void Recorded() {
    if (cancelled_) return;
    QString file = recorder_->actualLocation().toLocalFile();
    QFileInfo info(file);
    VideoInfo video;
    if (info.isFile()) {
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
    Invoke([&] { done(video); });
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

}  // namespace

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
    (new PhotoWindow(side, fileName, reply))->show();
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
    (new VideoWindow(maxSeconds, reply))->show();
    return;
  }
  internal::ChooseVideoFile(owner, reply);
}

}  // namespace platform
