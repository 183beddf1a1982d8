#include "platform/picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <unordered_map>

namespace platform {
namespace {

// "jpeg" or "png" by the file's signature; empty for anything else.
QByteArray KindByFirstBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray head = file.read(8);
  if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  return {};
}

}  // namespace

std::optional<PictureSize> PictureFileSize(const std::string& path) {
  // The kind is judged from the content, whatever the name says, and the
  // size read from the header, so that a download checked here is not
  // decoded twice (the display decodes it again to show it). A format that
  // keeps its size elsewhere is decoded.
  QImageReader reader(QString::fromStdString(path));
  // The two kinds the home sends are known by their first bytes, so only
  // their own reader is asked; anything else goes round every reader.
  QByteArray kind = KindByFirstBytes(path);
  if (kind.isEmpty())
    reader.setDecideFormatFromContent(true);
  else
    reader.setFormat(kind);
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
