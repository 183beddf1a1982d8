// QR codes: read from a picture, or from the camera's frames while the user
// holds a code up to it (in the media plug-in's window).
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QImageReader>
#include <memory>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/loop.h"
#include "platform/media_plugin_internal.h"

namespace platform {

namespace internal {

// An empty string covers both a null image and a picture without a valid code, so callers have
// only the text to test.
std::string ReadQrCode(const QImage& image) {
  if (image.isNull()) return "";
  QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  // The view borrows the gray image's pixels, so that image must live until ReadBarcode returns.
  // The row length is passed because QImage pads rows to a multiple of four bytes: a picture 101
  // pixels wide has rows of 104 bytes.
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
  // Turns the picture as its metadata asks before it is searched. A file that cannot be read gives
  // a null image, which ends as an empty text.
  reader.setAutoTransform(true);
  return internal::ReadQrCode(reader.read());
}

void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done) {
  // Two callbacks need the one function: moving it into the first would leave the second empty,
  // and copies would each have their own captured state.
  auto both = std::make_shared<std::function<void(bool, const std::string&)>>(std::move(done));
  ScanQrCode(
      owner, [both](bool ok, const std::string& text) { (*both)(ok, text); }, [both] { (*both)(false, ""); });
}

void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done,
                std::function<void()> cancelled) {
  ScanQrCode(owner, std::move(done), std::move(cancelled), "");
}

void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done,
                std::function<void()> cancelled, const std::string& prompt) {
  auto reply = [owner, done = std::move(done)](bool ok, const std::string& text) {
    internal::Deliver(owner, [&] { done(ok, text); });
  };
  auto cancel = [owner, cancelled = std::move(cancelled)] { internal::Deliver(owner, [&] { cancelled(); }); };
  if (internal::StandIns().scan) {
    Invoke([&] { internal::StandIns().scan(prompt, reply, cancel); });
    return;
  }
  if (!IsHeadless() && internal::HasCamera()) {
    internal::MediaPlugin()->OpenScannerWindow(reply, cancel, prompt);
    return;
  }
  // The dialog closed without a picture is a cancel; a picture without a
  // code is a scan that found none.
  internal::ChooseFile("Choose a picture of the QR code", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)",
                       [reply, cancel](const std::string& path) {
                         if (path.empty()) return cancel();
                         // A file that is no readable picture also ends here as a scan that found
                         // nothing, not as a cancel.
                         std::string text = ReadQrCodeFromFile(path);
                         reply(!text.empty(), text);
                       });
}

}  // namespace platform
