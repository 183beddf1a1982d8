#include "platform/picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

// The format that a file's first bytes name, for the kinds that cameras and
// the home's server send; "" for anything else. Naming it spares the reader
// asking every image plug-in in turn (loading each one, on the first
// download after the client started) whether it knows the content.
QByteArray FormatOfContent(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray head = file.read(12);
  auto starts = [&](std::string_view magic, int at = 0) {
    return head.size() >= at + int(magic.size()) && std::string_view(head.constData() + at, magic.size()) == magic;
  };
  if (starts("\xFF\xD8\xFF")) return "jpeg";
  if (starts("\x89PNG\r\n\x1A\n")) return "png";
  if (starts("GIF87a") || starts("GIF89a")) return "gif";
  if (starts("RIFF") && starts("WEBP", 8)) return "webp";
  if (starts("BM")) return "bmp";
  return {};
}

}  // namespace

std::optional<PictureSize> PictureFileSize(const std::string& path) {
  // The kind is judged from the content, whatever the name says, and the
  // size read from the header, so that a download checked here is not
  // decoded twice (the display decodes it again to show it). A format that
  // keeps its size elsewhere is decoded.
  QString file = QString::fromStdString(path);
  QByteArray format = FormatOfContent(file);
  QImageReader reader(file, format);
  if (format.isEmpty()) reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return std::nullopt;
  if (QSize size = reader.size(); size.isValid() && !size.isEmpty()) return PictureSize{size.width(), size.height()};
  QImage image;
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  return PictureSize{image.width(), image.height()};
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
