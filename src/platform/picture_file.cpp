#include "platform/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <unordered_map>

#include "platform/pictures_internal.h"

namespace platform {

namespace internal {

PictureFileReader::PictureFileReader(const std::string& path, bool kindFromContent)
    : file_(QString::fromStdString(path)) {
  if (file_.open(QIODevice::ReadOnly)) {
    QByteArray head = file_.peek(8);
    if (head.startsWith("\xFF\xD8\xFF"))
      kind_ = "jpeg";
    else if (head.startsWith("\x89PNG\r\n\x1A\n"))
      kind_ = "png";
  }
  if (!kind_.isEmpty()) {
    reader_ = std::make_unique<QImageReader>(&file_, kind_);
    return;
  }
  file_.close();
  reader_ = std::make_unique<QImageReader>(file_.fileName());
  if (kindFromContent) reader_->setDecideFormatFromContent(true);
}

}  // namespace internal

namespace {

// The kind is judged from the content, whatever the name says, and the size
// read from the header, so that a download checked here is not decoded twice
// (the display decodes it again to show it). A format that keeps its size
// elsewhere is decoded.
std::optional<PictureSize> SizeFromReader(QImageReader& reader) {
  if (!reader.canRead()) return std::nullopt;
  if (QSize size = reader.size(); size.isValid() && !size.isEmpty()) return PictureSize{size.width(), size.height()};
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  return PictureSize{image.width(), image.height()};
}

}  // namespace

std::optional<PictureSize> PictureFileSize(const std::string& path) {
  internal::PictureFileReader file(path, /*kindFromContent=*/true);
  return SizeFromReader(file.reader());
}

std::optional<PictureSize> PictureBytesSize(const std::string& bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // The two kinds the home sends go to their own reader; the content decides
  // any other.
  QByteArray kind = data.startsWith("\xFF\xD8\xFF")        ? "jpeg"
                    : data.startsWith("\x89PNG\r\n\x1A\n") ? "png"
                                                           : QByteArray();
  QImageReader reader(&buffer, kind);
  return SizeFromReader(reader);
}

std::optional<Color> PixelAt(const std::string& path, int x, int y) {
  QImage image(QString::fromStdString(path));
  if (image.isNull() || !image.valid(x, y)) return std::nullopt;
  QColor c = image.pixelColor(x, y);
  return Color::Rgb(c.red(), c.green(), c.blue(), c.alpha());
}

double PictureBusyness(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull() || image.width() * image.height() == 0) return 0;
  std::unordered_map<QRgb, int> counts;
  int most = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) most = std::max(most, ++counts[image.pixel(x, y)]);
  double total = double(image.width()) * image.height();
  return (total - most) / total;
}

}  // namespace platform
