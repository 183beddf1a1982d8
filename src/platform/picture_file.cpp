#include "platform/picture_file.h"

#include <fcntl.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <unordered_map>

#include "platform/file_stamp_internal.h"
#include "platform/pictures_internal.h"

namespace platform {

namespace internal {

bool FileStamp::operator==(const FileStamp& o) const {
  return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
         modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
         changed.tv_nsec == o.changed.tv_nsec;
}

FileStamp StampOfFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, static_cast<long long>(info.st_size), info.st_mtim, info.st_ctim};
}

namespace {

bool NotAfter(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// The files made new with their bytes unchanged, each with the stamp that
// began the run of such touches and the stamp of the last one. A change of
// any other kind breaks the run: the next touch starts a new one.
struct UnchangedRun {
  FileStamp first, last;
};

std::unordered_map<std::string, UnchangedRun>& UnchangedRuns() {
  static auto* runs = new std::unordered_map<std::string, UnchangedRun>;
  return *runs;
}

}  // namespace

UnchangedTouch TouchFile(const std::string& path) {
  UnchangedTouch touch{.before = StampOfFile(path)};
  ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
  touch.after = StampOfFile(path);
  return touch;
}

void RecordUnchangedTouch(const std::string& path, const UnchangedTouch& touch) {
  const auto& [before, after] = touch;
  if (before.size < 0 || after.size < 0) return;
  auto& runs = UnchangedRuns();
  if (runs.size() >= 4096) runs.clear();  // a bound; what it forgets is only read again
  auto [it, added] = runs.try_emplace(path, UnchangedRun{before, after});
  if (!added) {
    if (!(it->second.last == before)) it->second.first = before;
    it->second.last = after;
  }
}

void TouchUnchangedFile(const std::string& path) { RecordUnchangedTouch(path, TouchFile(path)); }

bool SameContent(const std::string& path, const FileStamp& read, const FileStamp& now) {
  if (read == now) return true;
  if (read.size < 0 || now.size < 0) return false;
  auto& runs = UnchangedRuns();
  auto it = runs.find(path);
  if (it == runs.end() || !(it->second.last == now)) return false;
  // Touches keep the file where it is, and only move its times forward.
  const FileStamp& first = it->second.first;
  return read.device == now.device && read.inode == now.inode && read.size == now.size &&
         NotAfter(first.modified, read.modified) && NotAfter(first.changed, read.changed) &&
         NotAfter(read.modified, now.modified) && NotAfter(read.changed, now.changed);
}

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

void LoadPictureReaders() {
  // A reader given no kind and bytes that are none asks every plug-in in
  // turn, so each of them is loaded.
  QByteArray none;
  QBuffer buffer(&none);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  (void)reader.canRead();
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
