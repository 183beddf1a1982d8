// Painting the display list with QPainter, and the geometry that touches
// and bounds share with it.
#include <sys/stat.h>

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <latch>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/file_stamp_internal.h"
#include "platform/kept_drawings.h"
#include "platform/node_internal.h"
#include "platform/pictures_internal.h"

namespace platform::internal {
namespace {

QColor Q(const Color& c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }

std::string NormaliseBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

Qt::Alignment QAlign(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

QPainterPath ShapePath(const Node& n) {
  QPainterPath path;
  switch (n.kind) {
    case NodeKind::Rect:
      path.addRect(0, 0, n.w, n.h);
      break;
    case NodeKind::RoundedRect: {
      double r = std::min({n.radius, n.w / 2, n.h / 2});
      path.addRoundedRect(0, 0, n.w, n.h, r, r);
      break;
    }
    case NodeKind::Circle:
      path.addEllipse(0, 0, n.w, n.h);
      break;
    case NodeKind::Polygon:
      if (!n.points.empty()) {
        path.moveTo(n.points[0].x, n.points[0].y);
        for (size_t i = 1; i < n.points.size(); ++i) path.lineTo(n.points[i].x, n.points[i].y);
        path.closeSubpath();
      }
      break;
    default:
      break;
  }
  return path;
}

// Device pixels that one unit of the node's box covers.
double DeviceScale(const QTransform& t) {
  double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  return std::max(sx, sy);
}

QImage Tinted(QImage image, const std::optional<Color>& tint) {
  if (!tint || image.isNull()) return image;
  QImage coloured = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&coloured);
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(coloured.rect(), Q(tint->WithAlpha(1)));
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, image);
  p.end();
  if (tint->a < 1) {
    QImage faded(coloured.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter f(&faded);
    f.setOpacity(tint->a);
    f.drawImage(0, 0, coloured);
    return faded;
  }
  return coloured;
}

// Pictures kept by key within a number of pixels and of entries. Past either
// bound the one used longest ago goes, and then the next, until the new one
// fits: letting go of hundreds of pictures at once took one frame 5 ms, and
// the pictures that every screen shows (its buttons, its header) had to be
// rendered again after it.
template <typename Key, typename Value>
class KeptByUse {
 public:
  KeptByUse(qint64 mostPixels, size_t mostEntries) : mostPixels_(mostPixels), mostEntries_(mostEntries) {}

  // The value kept for `key`, now the one used last; null when none is.
  Value* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    uses_.splice(uses_.end(), uses_, it->second.use);
    return &it->second.value;
  }

  // Keeps `value`, of `pixels` pixels, under `key` in place of what was.
  void Keep(Key key, Value value, qint64 pixels) {
    Erase(key);
    while (!uses_.empty() && (entries_.size() >= mostEntries_ || pixels_ + pixels > mostPixels_)) Erase(uses_.front());
    auto use = uses_.insert(uses_.end(), key);
    entries_.emplace(std::move(key), Entry{std::move(value), pixels, use});
    pixels_ += pixels;
  }

  void Erase(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    pixels_ -= it->second.pixels;
    uses_.erase(it->second.use);
    entries_.erase(it);
  }

 private:
  struct Entry {
    Value value;
    qint64 pixels;
    typename std::list<Key>::iterator use;
  };
  qint64 mostPixels_;
  size_t mostEntries_;
  qint64 pixels_ = 0;
  std::map<Key, Entry> entries_;
  std::list<Key> uses_;  // the one used longest ago first
};

qint64 PixelsOf(const QImage& image) { return qint64(image.width()) * image.height(); }

// A file read once is kept while it stays as it was: a picture downloaded
// again under the same name (a cached picture that changed) is read afresh.
// Kept at the size shown, so many small pictures (the portraits of two or
// three boards) fit in what a few large ones would take.
struct CachedFile {
  FileStamp stamp;
  QImage image;
};

KeptByUse<std::string, CachedFile>& FileCache() {
  static KeptByUse<std::string, CachedFile> cache(2'000'000, 256);
  return cache;
}

std::string FileKey(const std::string& path, int pw, int ph) {
  return path + "@" + std::to_string(pw) + "x" + std::to_string(ph);
}

// What a file was when it was read: its own times, not a date in the local
// time zone (converting one costs more than the look-up it guards).
FileStamp StampOf(const std::string& path) { return StampOfFile(path); }

// A picture fetched again with the same bytes is only made new, and its
// decoded picture still serves (a memory's photos, fetched at every open).
const QImage* KeptFile(const std::string& path, const std::string& key, const FileStamp& stamp) {
  CachedFile* kept = FileCache().Find(key);
  if (!kept || !SameContent(path, kept->stamp, stamp)) return nullptr;
  kept->stamp = stamp;
  return &kept->image;
}

void KeepFile(std::string key, FileStamp stamp, QImage image) {
  const qint64 pixels = PixelsOf(image);
  FileCache().Keep(std::move(key), {stamp, std::move(image)}, pixels);
}

// Files being decoded beside the loop before any frame shows them (a
// board's portraits as they arrive), by their key in the cache. Only the
// loop touches the map; a job is handed over whole once its thread is done.
struct WarmJob {
  QImage image;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

struct Warming {
  FileStamp stamp;
  std::shared_ptr<WarmJob> job;
};

std::map<std::string, Warming>& WarmingFiles() {
  static std::map<std::string, Warming> warming;
  return warming;
}

QThreadPool* PicturePool();

// Puts what was decoded beside the loop into the cache: the one file asked
// for, waiting for it, or every file that is done.
void TakeWarmed(const std::string* key = nullptr) {
  auto& warming = WarmingFiles();
  auto it = key ? warming.find(*key) : warming.begin();
  while (it != warming.end()) {
    WarmJob& job = *it->second.job;
    std::unique_lock lock(job.mutex);
    if (!job.done && !key) {
      ++it;
      continue;
    }
    job.ended.wait(lock, [&job] { return job.done; });
    QImage image = std::move(job.image);
    lock.unlock();
    if (!image.isNull()) KeepFile(it->first, it->second.stamp, std::move(image));
    it = warming.erase(it);
    if (key) return;
  }
}

// A file's picture no larger than pw by ph. A JPEG larger than that is
// decoded at a fraction of its size (the decoder skips the detail that would
// be scaled away), which costs a sixteenth of the work for a portrait of 240
// pixels shown at 60; other kinds are decoded whole and scaled smoothly.
// Touches nothing shared, so pictures may be decoded side by side.
QImage DecodeFile(const std::string& path, int pw, int ph) {
  PictureFileReader file(path);
  QImageReader& reader = file.reader();
  QSize full = reader.size();
  bool larger = full.isValid() && (full.width() > pw || full.height() > ph);
  if (larger && reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(QSize(pw, ph));
  QImage image = reader.read();
  if (!image.isNull() && (image.width() > pw || image.height() > ph))
    image = image.scaled(pw, ph, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

QImage LoadFile(const std::string& path, int pw, int ph) {
  std::string key = FileKey(path, pw, ph);
  if (WarmingFiles().count(key)) TakeWarmed(&key);
  FileStamp stamp = StampOf(path);
  if (const QImage* kept = KeptFile(path, key, stamp)) return *kept;
  QImage image = DecodeFile(path, pw, ph);
  KeepFile(std::move(key), stamp, image);
  return image;
}

int drawingsRendered = 0;

std::set<std::string>& LargeDrawingsKept() {
  static std::set<std::string> names;
  return names;
}

// Whether a drawing of the picture set has words in it, or may have (one
// that is not of the set: a generated picture, an icon).
bool MayHaveWords(const std::string& name) {
  static std::map<std::string, bool> known;
  auto [it, added] = known.try_emplace(name);
  if (added) {
    QByteArray svg = DrawnSvg(name);
    it->second = svg.isEmpty() || svg.contains("<text");
  }
  return it->second;
}

// A drawn picture looks the same wherever it stands, so one rendering of a
// name at a size serves every node that shows it (the sixty tiles of a
// panel share one ground). Small pictures are kept, so many pixels in all.
// A large one is kept apart from the small ones, only the last few used:
// a drawing without words (a screen's background), or one whose screen asked
// for it (KeepLargeDrawing). A kept picture is shown as it was first
// rendered, and a drawing whose text is rendered again can come out a level
// different at the edges of its letters from its first rendering (a wide
// header, kept for every screen, changed a later screen's title so); shapes
// alone come out the same each time. A picture that is not drawn is rendered
// each time, so that it is reported wherever it is asked for.
QImage DrawnPicture(const std::string& name, int pw, int ph) {
  constexpr qint64 kMostPixels = qint64{300} * 300;
  constexpr size_t kLargeKept = 4;
  static KeptByUse<std::tuple<std::string, int, int>, QImage> cache(8'000'000, SIZE_MAX);
  // The large drawings kept, the one used last at the end.
  static std::vector<std::pair<std::tuple<std::string, int, int>, QImage>> large;
  auto key = std::make_tuple(name, pw, ph);
  if (const QImage* small = cache.Find(key)) return *small;
  auto kept = std::find_if(large.begin(), large.end(), [&](const auto& entry) { return entry.first == key; });
  if (kept != large.end()) {
    std::rotate(kept, kept + 1, large.end());
    return large.back().second;
  }
  QImage image = RenderPicture(name, pw, ph);
  ++drawingsRendered;
  qint64 area = qint64(pw) * ph;
  if (!PictureExists(name)) return image;
  if (area > kMostPixels) {
    const bool asked = LargeDrawingsKept().count(name) > 0;
    if (!asked && MayHaveWords(name)) return image;
    if (large.size() >= kLargeKept) {
      // The one used longest ago goes, one that was not asked for first, so
      // that backgrounds and the frames of an animation do not push out a
      // body map.
      auto unasked = std::find_if(large.begin(), large.end(), [](const auto& entry) {
        return !LargeDrawingsKept().count(std::get<0>(entry.first));
      });
      if (!asked && unasked == large.end()) return image;
      large.erase(unasked != large.end() ? unasked : large.begin());
    }
    large.emplace_back(std::move(key), image);
    return image;
  }
  cache.Keep(std::move(key), image, area);
  return image;
}

// A part of a drawing (a piece of the kit's framed boxes: a corner, an edge,
// the middle) is kept once rendered, a name, size and placing, when the
// drawing is of shapes alone: those come out the same each time, so one
// rendering serves every screen that frames a box of that size, at every
// open. A part of a drawing with words is rendered each time, as the large
// drawings with words are.
using PartKey = std::tuple<std::string, int, int, double, double, double, double>;

PartKey KeyOfPart(const std::string& name, QSize pixels, const QRectF& full) {
  return {name, pixels.width(), pixels.height(), full.x(), full.y(), full.width(), full.height()};
}

// Where the whole picture lies for a part of it rendered at `pixels`: the
// placing that renders the part, and half of the key that keeps it.
QRectF PartPlacing(const Node& n, QSize pixels) {
  double sx = pixels.width() / n.part->w, sy = pixels.height() / n.part->h;
  return QRectF(-n.part->x * sx, -n.part->y * sy, n.part->fullW * sx, n.part->fullH * sy);
}

bool KeepsParts(const std::string& name) { return PictureExists(name) && !MayHaveWords(name); }

// The pieces of a few dozen boxes.
KeptByUse<PartKey, QImage>& Parts() {
  static KeptByUse<PartKey, QImage> parts(2'000'000, SIZE_MAX);
  return parts;
}

QImage DrawnPart(const std::string& name, int pw, int ph, const QRectF& full) {
  const bool keep = KeepsParts(name);
  PartKey key = KeyOfPart(name, QSize(pw, ph), full);
  if (keep)
    if (const QImage* kept = Parts().Find(key)) return *kept;
  QImage image = RenderPicture(name, pw, ph, full);
  ++drawingsRendered;
  if (keep) Parts().Keep(std::move(key), image, PixelsOf(image));
  return image;
}

QImage FrameOf(const Node& n, int pw, int ph) {
  const auto& impl = *n.sheet->impl;
  if (!impl.pictures.empty()) {
    int i = std::clamp(n.frame, 1, static_cast<int>(impl.pictures.size())) - 1;
    return RenderPicture(impl.pictures[i], pw, ph);
  }
  // A grid: render the sheet at a size where one frame covers pw by ph.
  QSizeF natural = PictureNaturalSize(impl.picture);
  if (impl.frameWidth <= 0 || impl.frameHeight <= 0 || natural.isEmpty()) return {};
  double sx = double(pw) / impl.frameWidth, sy = double(ph) / impl.frameHeight;
  QImage sheet = RenderPicture(impl.picture, static_cast<int>(std::lround(natural.width() * sx)),
                               static_cast<int>(std::lround(natural.height() * sy)));
  int columns = std::max(1, int(natural.width()) / impl.frameWidth);
  int i = n.frame - 1, row = i / columns, column = i % columns;
  return sheet.copy(int(column * impl.frameWidth * sx), int(row * impl.frameHeight * sy), pw, ph);
}

QImage PictureOf(Node& n, const QTransform& t) {
  double scale = DeviceScale(t);
  int pw = std::max(1, int(std::ceil(n.w * scale))), ph = std::max(1, int(std::ceil(n.h * scale)));
  if (n.cacheW == pw && n.cacheH == ph && !n.cache.isNull()) return n.cache;
  QImage image;
  if (n.kind == NodeKind::Image && n.part && n.part->w > 0 && n.part->h > 0) {
    image = DrawnPart(n.picture, pw, ph, PartPlacing(n, QSize(pw, ph)));
  } else if (n.kind == NodeKind::Image)
    image = DrawnPicture(n.picture, pw, ph);
  else if (n.kind == NodeKind::ImageFile) {
    // Kept at the size it is shown: a portrait of 240 pixels shown at 108
    // costs a fifth of the memory, and is not scaled again at every frame.
    image = LoadFile(n.picture, pw, ph);
  } else if (n.kind == NodeKind::Sprite && n.sheet && n.sheet->impl)
    image = FrameOf(n, pw, ph);
  n.cache = Tinted(image, n.tint);
  n.cacheW = pw;
  n.cacheH = ph;
  return n.cache;
}

QBrush BrushFor(const Paint& paint, const Node& n, const QTransform& t) {
  if (const auto* c = std::get_if<Color>(&paint)) return QBrush(Q(*c));
  if (const auto* g = std::get_if<Gradient>(&paint)) {
    QPointF a(0, 0), b(0, n.h);
    if (g->direction == "up") a = {0, n.h}, b = {0, 0};
    if (g->direction == "right") b = {n.w, 0};
    if (g->direction == "left") a = {n.w, 0}, b = {0, 0};
    QLinearGradient lg(a, b);
    lg.setColorAt(0, Q(g->from));
    lg.setColorAt(1, Q(g->to));
    return QBrush(lg);
  }
  const auto& pf = std::get<PictureFill>(paint);
  double scale = DeviceScale(t);
  int pw = std::max(1, int(std::ceil(n.w * scale))), ph = std::max(1, int(std::ceil(n.h * scale)));
  QImage image = RenderPicture(pf.picture, pw, ph);
  if (image.isNull()) image = LoadFile(pf.picture, pw, ph);
  QBrush brush(image);
  QTransform bt;
  if (!image.isNull()) bt.scale(n.w / image.width(), n.h / image.height());
  brush.setTransform(bt);
  return brush;
}

int paintedItems = 0;

// The part of the device that a frame can still change, in device pixels;
// what lies wholly outside it (a long list's rows scrolled out of view) is
// not painted. Unset while painting into a layer of its own.
std::optional<QRectF> paintable;

// What a node draws, in device pixels, for the kinds whose box (LocalBox)
// holds all they draw (a text may reach 2 units past its box), with one
// device pixel more for the edge that antialiasing softens; none for other
// kinds.
std::optional<QRectF> DrawnDeviceBox(const Node& n, const QTransform& t) {
  double pad;
  switch (n.kind) {
    case NodeKind::Text:
      pad = 2;
      break;
    case NodeKind::Rect:
    case NodeKind::RoundedRect:
    case NodeKind::Circle:
    case NodeKind::Image:
    case NodeKind::ImageFile:
    case NodeKind::Sprite:
      pad = 0;
      break;
    default:
      return std::nullopt;
  }
  return t.mapRect(LocalBox(n).adjusted(-pad, -pad, pad, pad)).adjusted(-1, -1, 1, 1);
}

// Whether a node lies wholly outside what the frame can change.
bool MaySkip(const Node& n, const QTransform& t) {
  if (!paintable) return false;
  std::optional<QRectF> box = DrawnDeviceBox(n, t);
  return box && !box->intersects(*paintable);
}

// Opaque shapes that cover much of the frame (an overlay's window, a page's
// ground) hide what was painted before them beneath: every pixel of their
// inside is set by them alone, whatever lay there. What lies wholly inside
// one and comes before it in the frame is not painted (the screen beneath an
// overlay). Each is the part of a shape that it covers whole, one device
// pixel in from any edge that antialiasing softens or a clip cuts.
struct Occluder {
  const Node* node;
  QRectF inside;
  bool passed = false;  // painted: what comes after it lies above it
};
std::vector<Occluder> occluders;

constexpr double kLeastOccluder = 40000;  // device pixels
constexpr size_t kMostOccluders = 16;
constexpr int kOccluderDepth = 10;  // overlays' windows lie near the root

void AddOccluder(const Node& n, QRectF inside, const std::optional<QRectF>& clip) {
  if (clip) inside = inside.intersected(*clip);
  inside = QRectF(QPointF(std::ceil(inside.left()) + 1, std::ceil(inside.top()) + 1),
                  QPointF(std::floor(inside.right()) - 1, std::floor(inside.bottom()) - 1));
  if (inside.width() <= 0 || inside.height() <= 0 || inside.width() * inside.height() < kLeastOccluder) return;
  if (occluders.size() < kMostOccluders) occluders.push_back({&n, inside});
}

void FindOccluders(const Node& n, const QTransform& t, double opacity, std::optional<QRectF> clip, int depth) {
  if (!n.visible || !n.mask.empty()) return;
  double alpha = opacity * n.alpha;
  if (alpha <= 0) return;
  if (n.IsGroup()) {
    // A group painted as one picture is drawn whole or not at all, so no
    // shape inside it is passed one by one.
    if (depth >= kOccluderDepth || n.paintedWhole) return;
    if (n.kind == NodeKind::Container) {
      // A clip's edge may cut a pixel either way: counted from a pixel in.
      QRectF box = t.mapRect(QRectF(-n.w / 2, -n.h / 2, n.w, n.h)).adjusted(1, 1, -1, -1);
      clip = clip ? clip->intersected(box) : box;
      if (t.type() > QTransform::TxScale) return;
    }
    for (const auto& c : n.children) FindOccluders(*c, c->LocalTransform() * t, alpha, clip, depth + 1);
    return;
  }
  if (alpha < 1 || (n.kind != NodeKind::Rect && n.kind != NodeKind::RoundedRect) || !n.fill) return;
  const auto* colour = std::get_if<Color>(&*n.fill);
  if (!colour || colour->a < 1 || t.type() > QTransform::TxScale) return;
  double r = n.kind == NodeKind::RoundedRect ? std::min({n.radius, n.w / 2, n.h / 2}) : 0;
  if (r <= 0) return AddOccluder(n, t.mapRect(QRectF(0, 0, n.w, n.h)), clip);
  // A rounded box covers whole the two bands that its corners leave.
  AddOccluder(n, t.mapRect(QRectF(0, r, n.w, n.h - 2 * r)), clip);
  AddOccluder(n, t.mapRect(QRectF(r, 0, n.w - 2 * r, n.h)), clip);
}

// Whether a node about to be painted lies wholly under an opaque shape that
// is painted after it. Reaching an occluder passes it.
bool Hidden(const Node& n, const QTransform& t) {
  if (occluders.empty() || !paintable) return false;
  for (auto& o : occluders)
    if (o.node == &n) o.passed = true;
  std::optional<QRectF> box = DrawnDeviceBox(n, t);
  if (!box) return false;
  for (const auto& o : occluders)
    if (!o.passed && o.inside.contains(*box)) return true;
  return false;
}

// The line width at which a text that does not wrap is laid out, as
// QPainter::drawText takes it: no line breaks but its own.
constexpr double kUnbroken = 0x01000000;

}  // namespace

// A text laid out as QPainter::drawText lays it out: its line ends made line
// separators and its tabs spaces, each line set on a whole pixel below the
// one before (with the font's leading between them), left-aligned in the
// layout and moved by its alignment as it is drawn. Made once a text and
// width, when the text is measured (or first painted), so that painting it
// again lays nothing out; the same pixels as drawText's (a test holds the
// two together).
struct LaidText {
  QTextLayout layout;
  double lineWidth = 0;
  // The box of all its lines, and the font's line height.
  double width = 0, height = 0, lineHeight = 0;
  // Each line's natural width, and the height of the text down to its foot.
  std::vector<double> widths, bottoms;
};

namespace {

// A text that drawText writes otherwise: one of several length variants
// (parted by U+009C), whose shortest that fits is drawn.
bool HasLengthVariants(const std::string& text) { return text.find("\xc2\x9c") != std::string::npos; }

std::shared_ptr<LaidText> LayOutText(const TextOptions& options, double lineWidth) {
  QFont font = FontFor(options.font, options.size);
  QFontMetricsF metrics(font);
  QString text = QString::fromStdString(NormaliseBreaks(options.text));
  for (QChar& c : text) {
    if (c == u'\n')
      c = QChar::LineSeparator;
    else if (c == u'\t' || c == u'\r')
      c = u' ';
  }
  auto laid = std::make_shared<LaidText>();
  laid->lineWidth = lineWidth;
  laid->lineHeight = metrics.height();
  if (text.isEmpty()) {
    laid->height = metrics.height();
    return laid;
  }
  QTextLayout& layout = laid->layout;
  layout.setText(text);
  layout.setFont(font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  double leading = metrics.leading();
  double height = -leading;
  layout.beginLayout();
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(lineWidth);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    laid->widths.push_back(line.naturalTextWidth());
    laid->bottoms.push_back(height);
    laid->width = std::max(laid->width, line.naturalTextWidth());
  }
  layout.endLayout();
  laid->height = height;
  return laid;
}

// The line width at which a text node is laid out for painting in its box.
double PaintedLineWidth(const Node& n) { return n.text.width > 0 ? std::max(n.w, 1.0) : kUnbroken; }

// Paints a text node in the box (0, 0, w, h), as drawText would with the
// node's alignment, from the top, wrapping when the text has a width.
void PaintText(QPainter& p, Node& n) {
  QFont font = FontFor(n.text.font, n.text.size);
  p.setFont(font);
  QRectF box(0, 0, std::max(n.w, 1.0), std::max(n.h, 1.0));
  Qt::Alignment align = QAlign(n.text.align);
  if (HasLengthVariants(n.text.text) || p.layoutDirection() != Qt::LeftToRight) {
    int flags = static_cast<int>(align | Qt::AlignTop | (n.text.width > 0 ? Qt::TextWordWrap : 0));
    p.drawText(box, flags, QString::fromStdString(NormaliseBreaks(n.text.text)));
    return;
  }
  if (!n.laid || n.laid->lineWidth != PaintedLineWidth(n)) n.laid = LayOutText(n.text, PaintedLineWidth(n));
  const LaidText& laid = *n.laid;
  // drawText lays out no further than the line that reaches the box's foot.
  size_t lines = 0;
  double width = 0, height = 0;
  while (lines < laid.bottoms.size()) {
    width = std::max(width, laid.widths[lines]);
    height = laid.bottoms[lines++];
    if (height >= box.height()) break;
  }
  auto offset = [&](double w) {
    return align & Qt::AlignRight ? box.width() - w : align & Qt::AlignHCenter ? (box.width() - w) / 2 : 0.0;
  };
  if (!box.contains(QRectF(offset(width), 0, width, height))) p.setClipRect(box, Qt::IntersectClip);
  for (size_t i = 0; i < lines; ++i) {
    QTextLine line = laid.layout.lineAt(static_cast<int>(i));
    line.draw(&p, QPointF(offset(line.horizontalAdvance()), 0));
  }
}

// Qt's raster engine hands a blend of this many spans or more (a span is a
// run of one row) to its threads in pieces, and waits for them; waking them
// costs more than the blend itself.
constexpr int kSharedSpans = 96;

// A picture drawn at its own size and only moved is copied onto the canvas
// as it stands, so smoothing changes none of its pixels; but a painter asked
// to smooth blends it row by row, and hands a picture of 96 rows or more to
// Qt's threads in pieces that it then waits for. Such a picture is drawn
// with smoothing off; a smaller one as it is (asking the painter for
// smoothing again costs more than its blend on this thread).
void DrawPicture(QPainter& p, const QRectF& target, const QImage& image) {
  // On a device of more pixels than units the picture is scaled after all.
  if (image.height() < kSharedSpans || !p.testRenderHint(QPainter::SmoothPixmapTransform) ||
      p.transform().type() > QTransform::TxTranslate || target.size() != QSizeF(image.size()) ||
      p.device()->devicePixelRatio() != 1) {
    p.drawImage(target, image);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(target.topLeft(), image);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A box of one translucent colour (a dimmed cover, a card's shadow) more
// than a few dozen device rows tall: each row of its antialiased edges is up
// to three spans, so Qt would share its blend out. It is filled in pieces
// small enough to be blended here instead: the straight rows in bands, each
// with the box's own edges, and the rest as the whole shape under a clip. A
// pixel's coverage comes from the edges that cross it, so the pieces give
// the pixels of the whole fill. An opaque box is not shared out (Qt writes
// it directly) and is filled whole.
void FillBox(QPainter& p, const Node& n, const QPainterPath& path, const QBrush& brush) {
  constexpr int kBandRows = (kSharedSpans - 1) / 3;
  const QTransform t = p.transform();
  // Qt passes over a clear colour at once.
  const int alpha = brush.color().alpha();
  const bool translucent = brush.style() == Qt::SolidPattern && alpha > 0 && (alpha < 255 || p.opacity() < 1);
  const bool box = n.kind == NodeKind::Rect || n.kind == NodeKind::RoundedRect;
  // On a device of more pixels than units, the rows below could fall
  // between its pixels.
  if (!translucent || !box || t.type() > QTransform::TxScale || p.device()->devicePixelRatio() != 1) {
    p.fillPath(path, brush);
    return;
  }
  const QRectF device = t.mapRect(QRectF(0, 0, n.w, n.h));
  const double radius =
      n.kind == NodeKind::RoundedRect ? std::min({n.radius, n.w / 2, n.h / 2}) * std::abs(t.m22()) : 0;
  // Only the straight rows that can show are cut into bands: rows that the
  // clip or the canvas's edge cuts off cost Qt nothing, and each band would.
  QRectF shown = QRectF(0, 0, p.device()->width(), p.device()->height());
  if (p.hasClipping()) shown = shown.intersected(t.mapRect(p.clipBoundingRect()));
  const int top =
      std::max(static_cast<int>(std::ceil(device.top() + radius)), static_cast<int>(std::floor(shown.top())));
  const int bottom =
      std::min(static_cast<int>(std::floor(device.bottom() - radius)), static_cast<int>(std::ceil(shown.bottom())));
  if (bottom - top < kBandRows) {
    p.fillPath(path, brush);
    return;
  }
  // The rows above the bands and below them (the rounded ends) are the
  // whole shape under a clip.
  const int left = static_cast<int>(std::floor(device.left())) - 1;
  const int width = static_cast<int>(std::ceil(device.right())) + 1 - left;
  auto fillUnder = [&](int from, int to) {
    p.save();
    p.resetTransform();
    p.setClipRect(QRect(left, from, width, to - from), Qt::IntersectClip);
    p.setTransform(t);
    p.fillPath(path, brush);
    p.restore();
  };
  fillUnder(static_cast<int>(std::floor(device.top())) - 1, top);
  fillUnder(bottom, static_cast<int>(std::ceil(device.bottom())) + 1);
  p.save();
  p.resetTransform();
  for (int y = top; y < bottom; y += kBandRows) {
    const int end = std::min(bottom, y + kBandRows);
    QPainterPath band;
    band.moveTo(device.left(), y);
    band.lineTo(device.right(), y);
    band.lineTo(device.right(), end);
    band.lineTo(device.left(), end);
    band.closeSubpath();
    p.fillPath(band, brush);
  }
  p.restore();
}

void PaintContent(QPainter& p, Node& n) {
  ++paintedItems;
  switch (n.kind) {
    case NodeKind::Rect:
    case NodeKind::RoundedRect:
    case NodeKind::Circle:
    case NodeKind::Polygon: {
      QPainterPath path = ShapePath(n);
      if (n.fill) FillBox(p, n, path, BrushFor(*n.fill, n, p.transform()));
      if (n.stroke && n.strokeWidth > 0) {
        QPen pen(Q(*n.stroke), n.strokeWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.strokePath(path, pen);
      }
      break;
    }
    case NodeKind::Line: {
      if (n.points.size() < 2 || !n.stroke) break;
      QPen pen(Q(*n.stroke), n.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p.setPen(pen);
      QPolygonF poly;
      for (const auto& pt : n.points) poly << QPointF(pt.x, pt.y);
      p.drawPolyline(poly);
      break;
    }
    case NodeKind::Image:
    case NodeKind::ImageFile:
    case NodeKind::Sprite: {
      QImage image = PictureOf(n, p.transform());
      if (!image.isNull()) DrawPicture(p, QRectF(0, 0, n.w, n.h), image);
      break;
    }
    case NodeKind::Text: {
      if (n.text.text.empty()) break;
      p.setPen(Q(n.text.color));
      p.save();
      p.setClipRect(QRectF(0, 0, n.w, n.h).adjusted(-2, -2, 2, 2), Qt::IntersectClip);
      PaintText(p, n);
      p.restore();
      break;
    }
    default:
      break;
  }
}

void PaintMasked(QPainter& p, Node& n, double opacity) {
  // Paint the node into a layer of its own device size, then keep only
  // where the mask is light.
  QRectF box = LocalBox(n);
  QRectF device = p.transform().mapRect(box);
  QRect area = device.toAlignedRect();
  if (area.isEmpty()) return;
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHints(p.renderHints());
    QTransform shift;
    shift.translate(-area.left(), -area.top());
    lp.setTransform(p.transform() * shift);
    std::string mask = n.mask;
    n.mask.clear();
    std::optional<QRectF> outside = paintable;
    paintable.reset();
    PaintNode(lp, n, 1.0);
    paintable = outside;
    n.mask = mask;
    QImage maskImage = RenderPicture(mask, area.width(), area.height());
    if (!maskImage.isNull()) {
      QImage alpha = maskImage.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < alpha.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(alpha.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
          int lum = qGray(line[x]) * qAlpha(line[x]) / 255;
          line[x] = qRgba(0, 0, 0, lum);
        }
      }
      lp.resetTransform();
      lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      lp.drawImage(0, 0, alpha);
    }
  }
  p.save();
  p.resetTransform();
  p.setOpacity(opacity);
  DrawPicture(p, QRectF(area.topLeft(), area.size()), layer);
  p.restore();
}

// The device pixels that a node's picture is drawn at.
QSize DevicePixels(const Node& n, const QTransform& t) {
  double scale = DeviceScale(t);
  return {std::max(1, int(std::ceil(n.w * scale))), std::max(1, int(std::ceil(n.h * scale)))};
}

// A picture that the next frame draws and that is not made yet: a file to
// decode, or a large part of a drawn picture to render.
struct PendingPicture {
  Node* node;
  QSize pixels;
  std::string key;  // a file's, for its cache; empty for a drawn part
  FileStamp stamp;
  QRectF full;  // a drawn part: the whole picture, in the part's pixels
};

// A drawn picture's part at least this large (in device pixels) is rendered
// beside the others; smaller ones (the nine pieces of a framed box) cost
// less than handing them over.
constexpr int kLargePart = 256 * 256;

// The pictures that the frame will draw and that are not made yet, found the
// way PaintNode goes through the tree; also those that are still wholly
// faded out (an overlay that fades in shows them a moment later).
void FindPendingPictures(Node& n, const QTransform& t, std::vector<PendingPicture>& found) {
  if (!n.visible || !n.mask.empty()) return;
  if (n.IsGroup()) {
    std::optional<QRectF> outside = paintable;
    if (n.kind == NodeKind::Container && paintable)
      paintable = paintable->intersected(t.mapRect(QRectF(-n.w / 2, -n.h / 2, n.w, n.h)).adjusted(-1, -1, 1, 1));
    for (const auto& c : n.children) FindPendingPictures(*c, c->LocalTransform() * t, found);
    paintable = outside;
    return;
  }
  bool part = n.kind == NodeKind::Image && n.part && n.part->w > 0 && n.part->h > 0;
  if ((n.kind != NodeKind::ImageFile && !part) || MaySkip(n, t)) return;
  QSize pixels = DevicePixels(n, t);
  if (n.cacheW == pixels.width() && n.cacheH == pixels.height() && !n.cache.isNull()) return;
  if (part) {
    if (pixels.width() * pixels.height() < kLargePart) return;
    QRectF full = PartPlacing(n, pixels);
    // A part kept from an earlier showing is taken as the node paints.
    if (KeepsParts(n.picture) && Parts().Find(KeyOfPart(n.picture, pixels, full))) return;
    found.push_back({&n, pixels, {}, {}, full});
    return;
  }
  std::string key = FileKey(n.picture, pixels.width(), pixels.height());
  // What is being decoded already is waited for, not decoded again.
  if (WarmingFiles().count(key)) TakeWarmed(&key);
  FileStamp stamp = StampOf(n.picture);
  if (KeptFile(n.picture, key, stamp)) return;
  found.push_back({&n, pixels, std::move(key), stamp, {}});
}

// A frame that shows many pictures not made yet (a board of sixty portraits
// the first time it opens, a tall page of text) has them decoded or rendered
// side by side on the pool's threads before it paints, instead
// of one after another while painting.
bool picturesMade = false;

// A few threads of their own: every thread that makes pictures keeps an
// arena of the allocator, whose freed memory stays with the process, so the
// pool is small (a frame of sixty portraits is shared four ways).
QThreadPool* PicturePool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
    return p;
  }();
  return pool;
}

void MakePendingPictures(const Node& root, const QTransform& t) {
  if (!picturesMade) return;
  picturesMade = false;
  TakeWarmed();
  std::vector<PendingPicture> pending;
  FindPendingPictures(const_cast<Node&>(root), t, pending);
  if (pending.empty()) return;
  // Each file once, however many nodes show it at that size; a drawn part
  // is rendered from its SVG with a renderer of its own (a renderer is not
  // to be shared between threads), and only a drawn picture's plain SVG is.
  struct Work {
    std::function<QImage()> make;
    QImage image;
  };
  QThreadPool* pool = PicturePool();
  const int threads = pool->maxThreadCount() + 1;  // the loop works too
  std::map<std::string, Work> files;
  std::map<std::string, QByteArray> svgs;
  // A part is rendered in bands of rows, each a window of its own onto the
  // drawing, so that one tall part alone is shared out too.
  std::vector<std::vector<Work>> parts(pending.size());
  std::vector<Work*> queue;
  for (size_t i = 0; i < pending.size(); ++i) {
    PendingPicture& f = pending[i];
    if (!f.key.empty()) {
      auto [it, added] = files.try_emplace(f.key);
      if (added) {
        it->second.make = [path = f.node->picture, size = f.pixels] {
          return DecodeFile(path, size.width(), size.height());
        };
        queue.push_back(&it->second);
      }
      continue;
    }
    auto svg = svgs.find(f.node->picture);
    if (svg == svgs.end()) svg = svgs.emplace(f.node->picture, DrawnSvg(f.node->picture)).first;
    if (svg->second.isEmpty()) continue;  // painted as it is drawn
    int bands = std::clamp(f.pixels.width() * f.pixels.height() / kLargePart, 1, std::min(threads, 8));
    int rows = (f.pixels.height() + bands - 1) / bands;
    parts[i].resize(static_cast<size_t>(bands));
    for (int b = 0; b < bands; ++b) {
      int top = b * rows, height = std::min(rows, f.pixels.height() - top);
      parts[i][b].make = [svg = svg->second, width = f.pixels.width(), height, full = f.full.translated(0, -top)] {
        return RenderSvg(svg, width, height, full);
      };
    }
    for (auto& band : parts[i]) queue.push_back(&band);
  }
  if (queue.size() < 2) return;
  int helpers = std::clamp(static_cast<int>(queue.size()) - 1, 0, pool->maxThreadCount());
  std::atomic<size_t> next{0};
  auto drain = [&] {
    for (size_t i = next++; i < queue.size(); i = next++) queue[i]->image = queue[i]->make();
  };
  std::latch finished(helpers);
  for (int i = 0; i < helpers; ++i)
    pool->start([&] {
      drain();
      finished.count_down();
    });
  drain();
  finished.wait();
  for (size_t i = 0; i < pending.size(); ++i) {
    PendingPicture& f = pending[i];
    const QImage* image = nullptr;
    if (!f.key.empty()) {
      image = &files.at(f.key).image;
      if (!KeptFile(f.node->picture, f.key, f.stamp)) KeepFile(f.key, f.stamp, *image);
    } else if (!parts[i].empty()) {
      QImage whole = parts[i][0].image;
      if (parts[i].size() > 1) {
        whole = QImage(f.pixels, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter p(&whole);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        int top = 0;
        for (const auto& band : parts[i]) {
          p.drawImage(0, top, band.image);
          top += band.image.height();
        }
      }
      parts[i].front().image = whole;
      image = &parts[i].front().image;
      ++drawingsRendered;
      if (KeepsParts(f.node->picture))
        Parts().Keep(KeyOfPart(f.node->picture, f.pixels, f.full), whole, PixelsOf(whole));
    } else {
      continue;
    }
    f.node->cache = Tinted(*image, f.node->tint);
    f.node->cacheW = f.pixels.width();
    f.node->cacheH = f.pixels.height();
  }
}

}  // namespace

QRectF LocalBox(const Node& n) {
  if (n.kind == NodeKind::Line) {
    if (n.points.empty()) return {};
    double x0 = n.points[0].x, x1 = x0, y0 = n.points[0].y, y1 = y0;
    for (const auto& pt : n.points)
      x0 = std::min(x0, pt.x), x1 = std::max(x1, pt.x), y0 = std::min(y0, pt.y), y1 = std::max(y1, pt.y);
    double pad = n.strokeWidth / 2;
    return QRectF(x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
  }
  if (n.kind == NodeKind::Container) return QRectF(-n.w / 2, -n.h / 2, n.w, n.h);
  double pad = (n.stroke && n.strokeWidth > 0) ? n.strokeWidth / 2 : 0;
  return QRectF(-pad, -pad, n.w + 2 * pad, n.h + 2 * pad);
}

namespace {

// What laying a text out gives: the box of its lines and the font's line
// height. The same words in the same face, size, alignment and width come
// back to the same box, and screens ask for the same ones over and over (a
// caption on every row, a label set again at every step of a progress
// bar), so short texts are laid out once and their boxes kept.
struct TextBox {
  double width = 0, height = 0, lineHeight = 0;
};

struct TextKey {
  std::string font;
  int pixels = 0;
  int flags = 0;
  double width = 0;
  std::string text;
  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.font));
    mix(std::hash<int>()(k.pixels));
    mix(std::hash<int>()(k.flags));
    mix(std::hash<double>()(k.width));
    return h;
  }
};

TextBox LayOut(const TextOptions& options, int flags) {
  QFont font = FontFor(options.font, options.size);
  QFontMetricsF metrics(font);
  QString text = QString::fromStdString(NormaliseBreaks(options.text));
  QRectF r = options.width > 0
                 ? metrics.boundingRect(QRectF(0, 0, options.width, 100000), flags | Qt::TextWordWrap, text)
                 : metrics.boundingRect(QRectF(0, 0, 100000, 100000), flags, text);
  return {text.isEmpty() ? 0 : r.width(), r.height(), metrics.height()};
}

// Lays a text node out, keeping the lines for its paint; one of several
// length variants is measured as drawText measures it.
TextBox LayOutNode(Node& n, int flags) {
  const TextOptions& options = n.text;
  if (HasLengthVariants(options.text)) return LayOut(options, flags);
  n.laid = LayOutText(options, options.width > 0 ? options.width : kUnbroken);
  return {options.text.empty() ? 0 : n.laid->width, n.laid->height, n.laid->lineHeight};
}

TextBox MeasuredBox(Node& n, int flags) {
  // Long texts (notes, descriptions) seldom come twice and would make the
  // table large; they are laid out each time, and the lines kept for the
  // paint. A short text found here is laid out when first painted.
  const TextOptions& options = n.text;
  constexpr size_t kLongestKept = 160, kMostKept = 4096;
  if (options.text.size() > kLongestKept) return LayOutNode(n, flags);
  static std::unordered_map<TextKey, TextBox, TextKeyHash> kept;
  TextKey key{options.font, static_cast<int>(std::lround(options.size)), flags, options.width > 0 ? options.width : 0,
              options.text};
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  TextBox box = LayOutNode(n, flags);
  if (kept.size() >= kMostKept) kept.clear();
  kept.emplace(std::move(key), box);
  return box;
}

}  // namespace

void MeasureTextNode(Node& n) {
  int flags = static_cast<int>(QAlign(n.text.align) | Qt::AlignTop);
  n.laid.reset();
  TextBox box = MeasuredBox(n, flags);
  n.w = n.text.width > 0 ? n.text.width : box.width;
  n.h = n.text.height > 0 ? n.text.height : std::max(box.height, box.lineHeight);
  n.cacheW = -1;
}

void NoteSlowPictureNode() { picturesMade = true; }

namespace {

// The box, in the coordinates that `t` maps into, of all that a node and
// what it holds draw while shown.
QRectF DrawnBox(const Node& n, const QTransform& t) {
  if (!n.visible) return {};
  if (n.IsGroup()) {
    QRectF box;
    for (const auto& c : n.children) box |= DrawnBox(*c, c->LocalTransform() * t);
    return n.kind == NodeKind::Container ? box & t.mapRect(LocalBox(n)) : box;
  }
  const double pad = n.kind == NodeKind::Text ? 2 : 0;  // a text may reach past its box
  return t.mapRect(LocalBox(n).adjusted(-pad, -pad, pad, pad));
}

// A group painted as one picture: what it holds is painted once, at the
// device's scale, into a picture in the group's own coordinates whose
// corner lies on a whole device pixel, and that picture is drawn at every
// frame in the group's place, as a picture of the same pixels would be.
void PaintWhole(QPainter& p, Node& n, double alpha) {
  const QTransform t = p.transform();
  const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
  if (sx <= 0 || sy <= 0) return;
  if (n.whole.isNull() || n.wholeScaleX != sx || n.wholeScaleY != sy) {
    n.whole = QImage();
    n.wholeScaleX = sx;
    n.wholeScaleY = sy;
    QRectF box;
    for (const auto& c : n.children) box |= DrawnBox(*c, c->LocalTransform());
    if (box.isEmpty()) return;
    // One device pixel more about it, for the edges that antialiasing softens.
    const double left = std::floor(box.left() * sx) - 1, top = std::floor(box.top() * sy) - 1;
    const int width = static_cast<int>(std::ceil(box.right() * sx) - left) + 1;
    const int height = static_cast<int>(std::ceil(box.bottom() * sy) - top) + 1;
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      QPainter lp(&layer);
      lp.setRenderHints(p.renderHints());
      const QTransform base(sx, 0, 0, sy, -left, -top);
      std::optional<QRectF> outside = paintable;
      paintable.reset();
      for (const auto& c : n.children) {
        lp.setTransform(c->LocalTransform() * base);
        PaintNode(lp, *c, 1.0);
      }
      paintable = outside;
    }
    n.whole = std::move(layer);
    n.wholeBox = QRectF(left / sx, top / sy, width / sx, height / sy);
  }
  if (n.whole.isNull()) return;
  ++paintedItems;
  p.setOpacity(alpha);
  DrawPicture(p, n.wholeBox, n.whole);
}

}  // namespace

void PrepareFilePicture(const std::string& path, int pw, int ph) {
  TakeWarmed();
  std::string key = FileKey(path, pw, ph);
  FileStamp stamp = StampOf(path);
  if (stamp.size < 0 || KeptFile(path, key, stamp) || WarmingFiles().count(key)) return;
  auto job = std::make_shared<WarmJob>();
  WarmingFiles()[key] = {stamp, job};
  PicturePool()->start([job, path, pw, ph] {
    QImage image = DecodeFile(path, pw, ph);
    std::lock_guard lock(job->mutex);
    job->image = std::move(image);
    job->done = true;
    job->ended.notify_all();
  });
}

void PaintTree(QPainter& p, const Node& root, const QRectF& deviceArea) {
  paintedItems = 0;
  paintable = deviceArea;
  occluders.clear();
  FindOccluders(root, p.transform(), 1.0, deviceArea, 0);
  MakePendingPictures(root, p.transform());
  PaintNode(p, root, 1.0);
  paintable.reset();
  occluders.clear();
}

int PaintedItems() { return paintedItems; }

int DrawingsRendered() { return drawingsRendered; }

void PaintNode(QPainter& p, const Node& constNode, double opacity) {
  Node& n = const_cast<Node&>(constNode);
  if (!n.visible) return;
  double alpha = opacity * n.alpha;
  if (alpha <= 0) return;
  if (!n.mask.empty()) {
    PaintMasked(p, n, alpha);
    return;
  }
  if (!n.IsGroup() && (Hidden(n, p.transform()) || MaySkip(n, p.transform()))) return;
  p.setOpacity(alpha);
  // Children drawn one by one over what lies beneath blend otherwise than
  // their picture drawn faded, so a faded group paints them one by one.
  if (n.paintedWhole && alpha >= 1) {
    PaintWhole(p, n, alpha);
    p.setOpacity(alpha);
    return;
  }
  if (n.IsGroup()) {
    // Only a container clips. What a plain group's children change of the
    // painter, beyond its transform and opacity, each of them sets for
    // itself before it draws (a text its font and pen, a shape its brush),
    // so those two alone are put back after them: a long list has hundreds
    // of groups, and saving and restoring the painter's whole state for each
    // is paid at every frame, also for the rows scrolled out of view.
    const bool clips = n.kind == NodeKind::Container;
    if (clips) p.save();
    std::optional<QRectF> outside = paintable;
    if (clips) {
      QRectF box(-n.w / 2, -n.h / 2, n.w, n.h);
      p.setClipRect(box, Qt::IntersectClip);
      if (paintable) paintable = paintable->intersected(p.transform().mapRect(box).adjusted(-1, -1, 1, 1));
    }
    QTransform base = p.transform();
    for (const auto& c : n.children) {
      p.setTransform(c->LocalTransform() * base);
      PaintNode(p, *c, alpha);
    }
    paintable = outside;
    if (clips) {
      p.restore();
    } else {
      p.setTransform(base);
      p.setOpacity(alpha);
    }
    return;
  }
  PaintContent(p, n);
}

bool ShapeContains(const Node& n, double cx, double cy) {
  bool ok = false;
  QPointF local = n.CanvasTransform().inverted(&ok).map(QPointF(cx, cy));
  if (!ok) return false;
  switch (n.kind) {
    case NodeKind::Circle: {
      double rx = n.w / 2, ry = n.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      double dx = (local.x() - rx) / rx, dy = (local.y() - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case NodeKind::Polygon:
      return ShapePath(n).contains(local);
    case NodeKind::Line: {
      double reach = std::max(n.strokeWidth / 2, 4.0);
      for (size_t i = 1; i < n.points.size(); ++i) {
        QPointF a(n.points[i - 1].x, n.points[i - 1].y), b(n.points[i].x, n.points[i].y);
        QPointF ab = b - a, ap = local - a;
        double len2 = QPointF::dotProduct(ab, ab);
        double t = len2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0) : 0;
        QPointF d = local - (a + t * ab);
        if (std::hypot(d.x(), d.y()) <= reach) return true;
      }
      return false;
    }
    default:
      return local.x() >= 0 && local.y() >= 0 && local.x() <= n.w && local.y() <= n.h;
  }
}

}  // namespace platform::internal

namespace platform {

void KeepLargeDrawing(const std::string& picture) { internal::LargeDrawingsKept().insert(picture); }

}  // namespace platform
