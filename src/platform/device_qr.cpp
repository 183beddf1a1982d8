// QR codes: read from a picture, or from the camera's frames while the user
// holds a code up to it.
#include <ZXing/ReadBarcode.h>

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <memory>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/loop.h"
#include "platform/media_window_internal.h"

namespace platform {
namespace {

// Frames are read at most this often (ms): reading every frame of the
// camera costs more than the user gains from it.
constexpr double kScanIntervalMs = 200;

// Shows the camera's picture and reads it every few frames until a code is
// found or the user cancels.
class ScannerWindow : public internal::MediaWindow {
 public:
  ScannerWindow(std::function<void(bool, const std::string&)> done, std::function<void()> cancelled)
      : MediaWindow("Scan QR Code"), done_(std::move(done)), cancelled_(std::move(cancelled)) {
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
  void OnFrame(const QImage& image) override {
    if (!done_) return;
    double now = NowMs();
    if (now - lastScan_ < kScanIntervalMs) return;
    lastScan_ = now;
    std::string text = internal::ReadQrCode(image);
    if (text.empty()) return;
    Finish(true, text);
    close();
  }
  // Closed before a code was read: the user cancelled.
  void OnClosed() override {
    camera_->stop();
    if (!done_) return;
    done_ = nullptr;
    auto cancelled = std::move(cancelled_);
    Invoke([&] { cancelled(); });
  }

 private:
  void Finish(bool ok, const std::string& text) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    Invoke([&] { done(ok, text); });
  }

  std::function<void(bool, const std::string&)> done_;
  std::function<void()> cancelled_;
  QCamera* camera_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
  double lastScan_ = -kScanIntervalMs;
};

}  // namespace

namespace internal {

std::string ReadQrCode(const QImage& image) {
  if (image.isNull()) return "";
  QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                        static_cast<int>(gray.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setTryHarder(true);
  hints.setTryRotate(true);
  ZXing::Result result = ZXing::ReadBarcode(view, hints);
  return result.isValid() ? result.text() : "";
}

}  // namespace internal

std::string ReadQrCodeFromFile(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  return internal::ReadQrCode(reader.read());
}

void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done) {
  auto both = std::make_shared<std::function<void(bool, const std::string&)>>(std::move(done));
  ScanQrCode(
      owner, [both](bool ok, const std::string& text) { (*both)(ok, text); }, [both] { (*both)(false, ""); });
}

void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done,
                std::function<void()> cancelled) {
  auto reply = [owner, done = std::move(done)](bool ok, const std::string& text) {
    internal::Deliver(owner, [&] { done(ok, text); });
  };
  auto cancel = [owner, cancelled = std::move(cancelled)] { internal::Deliver(owner, [&] { cancelled(); }); };
  if (internal::StandIns().scan) {
    Invoke([&] { internal::StandIns().scan(reply, cancel); });
    return;
  }
  if (!IsHeadless() && internal::HasCamera()) {
    (new ScannerWindow(reply, cancel))->show();
    return;
  }
  // The dialog closed without a picture is a cancel; a picture without a
  // code is a scan that found none.
  internal::ChooseFile("Choose a picture of the QR code", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)",
                       [reply, cancel](const std::string& path) {
                         if (path.empty()) return cancel();
                         std::string text = ReadQrCodeFromFile(path);
                         reply(!text.empty(), text);
                       });
}

}  // namespace platform
