// The picture pipeline: names to drawn SVGs or icon-table rows, rendered at
// the exact pixel size asked for. Used from the event loop's thread only.
#include <QByteArray>
#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtGlobal>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/pictures.h"
#include "platform/pictures_internal.h"

// Outside any namespace, as Qt's resource initialiser requires.
static void InitAssetResources() { Q_INIT_RESOURCE(tendwick_assets); }

namespace platform {

std::string ResourceRoot() { return ":/tendwick"; }

namespace internal {
namespace {

enum class Backing { kNone, kCircle, kRounded };

struct IconRow {
  std::string name;         // as the table gives it
  QString resource;         // the icon's SVG
  bool singlePath = false;  // mdi icons carry no colour of their own
  QColor colour;
  QString caption;
  Backing backing = Backing::kNone;
  QColor backingColour;
  QSizeF natural;
};

struct Pipeline {
  bool loaded = false;
  std::map<std::string, QString> drawn;  // key -> resource path
  std::map<std::string, IconRow> icons;  // key -> row
  std::vector<std::string> names;
  std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers;  // key -> parsed SVG
  std::vector<std::string> missing;
  std::set<std::string> missingSeen;
  std::vector<PictureGenerator> generators;
  std::map<std::string, QByteArray> generated;  // key -> SVG made by a generator
  std::map<std::string, QSizeF> stated;         // key -> size its root states
};

Pipeline& P() {
  static Pipeline pipeline;
  return pipeline;
}

// "Images/doneIcon.png" and "doneIcon" are one picture: the folder that
// screens prefix and the extension of the file they once named are dropped.
std::string Key(std::string_view name) {
  if (name.substr(0, 7) == "Images/") name.remove_prefix(7);
  size_t dot = name.rfind('.');
  size_t slash = name.rfind('/');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) name = name.substr(0, dot);
  return std::string(name);
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field == "-" ? "" : field);
  return fields;
}

// The resource of an icon source; empty when the source is not understood.
// The build embeds the icons under the same paths (assets/CMakeLists.txt).
QString IconResource(const std::string& source, bool* singlePath) {
  auto plain = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/';
    });
  };
  std::string_view s = source;
  if (s.substr(0, 4) == "mdi:" && plain(s.substr(4))) {
    *singlePath = true;
    return QStringLiteral(":/tendwick/icons/mdi/") + QString::fromStdString(source.substr(4)) + ".svg";
  }
  if (s.substr(0, 7) == "health:" && plain(s.substr(7))) {
    std::string path = source.substr(7);
    if (std::count(path.begin(), path.end(), '/') == 1) path = "filled/" + path;
    *singlePath = false;
    return QStringLiteral(":/tendwick/icons/health/") + QString::fromStdString(path) + ".svg";
  }
  return {};
}

// Reads one table row; false (with a warning) for a row the pipeline cannot
// draw, which then stays missing rather than drawing something wrong.
bool ParseRow(const std::string& line, IconRow* row) {
  std::vector<std::string> f = SplitTabs(line);
  f.resize(std::max<size_t>(f.size(), 7));
  row->name = f[0];
  row->resource = IconResource(f[1], &row->singlePath);
  row->colour = QColor(QString::fromStdString(f[2]));
  row->caption = QString::fromStdString(f[3]);
  if (!f[4].empty()) {
    size_t colon = f[4].find(':');
    std::string shape = f[4].substr(0, colon);
    row->backing = shape == "circle" ? Backing::kCircle : shape == "rounded" ? Backing::kRounded : Backing::kNone;
    if (colon != std::string::npos) row->backingColour = QColor(QString::fromStdString(f[4].substr(colon + 1)));
    if (row->backing == Backing::kNone || !row->backingColour.isValid()) row->resource.clear();
  }
  bool wOk = false, hOk = false;
  double w = QString::fromStdString(f[5]).toDouble(&wOk), h = QString::fromStdString(f[6]).toDouble(&hOk);
  row->natural = QSizeF(w, h);
  bool ok = !row->name.empty() && !row->resource.isEmpty() && QFile::exists(row->resource) && row->colour.isValid() &&
            wOk && hOk && w > 0 && h > 0;
  if (!ok) qWarning("icons.tsv: cannot use the row \"%s\"", line.c_str());
  return ok;
}

void ReadIconTable() {
  QFile file(QStringLiteral(":/tendwick/icons.tsv"));
  if (!file.open(QIODevice::ReadOnly)) return;
  std::istringstream in(file.readAll().toStdString());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    IconRow row;
    if (!ParseRow(line, &row)) continue;
    std::string key = Key(row.name);
    if (P().drawn.count(key) || P().icons.count(key)) continue;
    P().names.push_back(row.name);
    P().icons.emplace(key, std::move(row));
  }
}

void ReadDrawnPictures() {
  const QString root = QStringLiteral(":/tendwick/images/");
  QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString path = it.next();
    std::string key = Key(path.mid(root.size()).toStdString());
    P().drawn.emplace(key, path);
  }
  for (const auto& [key, path] : P().drawn) P().names.push_back("Images/" + key + ".png");
}

void NoteMissing(const std::string& name) {
  if (P().missingSeen.insert(name).second) P().missing.push_back(name);
}

// The SVG of a picture, recoloured for an icon row: mdi icons are one path
// that takes the fill of the root; the health icons paint in currentColor.
QByteArray SvgFor(const QString& resource, const IconRow* row) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray svg = file.readAll();
  if (row) {
    QByteArray hex = row->colour.name(QColor::HexRgb).toLatin1();
    svg.replace("currentColor", hex);
    if (row->singlePath) svg.replace("<svg ", "<svg fill=\"" + hex + "\" ");
  }
  return svg;
}

QSvgRenderer* Renderer(const std::string& key, const QString& resource, const IconRow* row) {
  auto& slot = P().renderers[key];
  if (!slot) slot = std::make_unique<QSvgRenderer>(SvgFor(resource, row));
  return slot->isValid() ? slot.get() : nullptr;
}

// The SVG text that a generator makes for a name, made once; null when no
// generator knows the name.
const QByteArray* GeneratedSvg(const std::string& key) {
  auto it = P().generated.find(key);
  if (it == P().generated.end()) {
    std::optional<std::string> svg;
    for (const auto& generator : P().generators) {
      if (svg) break;
      svg = generator(key);
    }
    if (!svg) return nullptr;
    it = P().generated.emplace(key, QByteArray::fromStdString(*svg)).first;
  }
  return &it->second;
}

// A picture that a generator makes, parsed once.
QSvgRenderer* Generated(const std::string& key) {
  const QByteArray* svg = GeneratedSvg(key);
  if (!svg) return nullptr;
  auto& slot = P().renderers[key];
  if (!slot) slot = std::make_unique<QSvgRenderer>(*svg);
  return slot->isValid() ? slot.get() : nullptr;
}

// The size that an SVG's root element states in plain numbers (or pixels),
// read without parsing the drawing: a screen that makes a hundred frames of
// an animation needs their sizes long before it paints any. Nothing when
// the root gives its size in other units, or not at all.
std::optional<QSizeF> StatedSize(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
  }
  if (xml.name() != QLatin1String("svg")) return std::nullopt;
  auto number = [&](const char* attribute) -> std::optional<double> {
    QString text = xml.attributes().value(QLatin1String(attribute)).toString().trimmed();
    if (text.endsWith(QLatin1String("px"))) text.chop(2);
    bool ok = false;
    double value = text.toDouble(&ok);
    return ok && value > 0 ? std::optional<double>(value) : std::nullopt;
  };
  auto w = number("width"), h = number("height");
  if (!w || !h) return std::nullopt;
  return QSizeF(*w, *h);
}

// An icon row in a box of w by h: the backing, the icon centred in it, and
// the caption in the lower part of the box.
void PaintIconRow(QPainter& p, const IconRow& row, QSvgRenderer& icon, double w, double h) {
  const bool captioned = !row.caption.isEmpty();
  const double captionH = captioned ? h * 0.28 : 0;
  QRectF iconArea(0, 0, w, h - captionH);
  double side = std::min(iconArea.width(), iconArea.height());
  QRectF square(iconArea.center().x() - side / 2, iconArea.center().y() - side / 2, side, side);

  p.setPen(Qt::NoPen);
  p.setBrush(row.backingColour);
  double iconSide = side;
  if (row.backing == Backing::kCircle) {
    p.drawEllipse(square);
    iconSide = side * 0.6;
  } else if (row.backing == Backing::kRounded) {
    double radius = std::min(w, h) * 0.18;
    p.drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    iconSide = side * (captioned ? 0.7 : 0.6);
  }
  if (captioned && row.backing != Backing::kCircle) {
    // The caption sits close under the icon rather than at the box's foot.
    square.moveTop(square.top() + (side - iconSide) / 2);
  }
  QRectF iconRect(square.center().x() - iconSide / 2, square.center().y() - iconSide / 2, iconSide, iconSide);
  icon.render(&p, iconRect);

  if (!captioned) return;
  QRectF captionRect(w * 0.04, h - captionH - (row.backing == Backing::kRounded ? h * 0.06 : 0), w * 0.92, captionH);
  QFont font = FontFor("Poppins-Medium", captionH * 0.72);
  QFontMetricsF metrics(font);
  double width = metrics.horizontalAdvance(row.caption);
  if (width > captionRect.width()) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * captionRect.width() / width)));
  }
  p.setFont(font);
  p.setPen(row.colour);
  p.drawText(captionRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, row.caption);
}

}  // namespace

void LoadPictureResources() {
  if (P().loaded) return;
  P().loaded = true;
  InitAssetResources();
  LoadFonts();
  ReadDrawnPictures();
  ReadIconTable();
}

bool PictureExists(const std::string& name) {
  LoadPictureResources();
  std::string key = Key(name);
  if (P().drawn.count(key) || P().icons.count(key)) return true;
  // A generated picture that states its size is parsed when first painted.
  const QByteArray* svg = GeneratedSvg(key);
  return svg && (StatedSize(*svg) || Generated(key));
}

QSizeF PictureNaturalSize(const std::string& name) {
  LoadPictureResources();
  std::string key = Key(name);
  if (auto known = P().stated.find(key); known != P().stated.end()) return known->second;
  if (auto it = P().drawn.find(key); it != P().drawn.end()) {
    if (auto size = StatedSize(SvgFor(it->second, nullptr))) return P().stated[key] = *size;
    if (QSvgRenderer* r = Renderer(key, it->second, nullptr)) return r->defaultSize();
  } else if (auto row = P().icons.find(key); row != P().icons.end()) {
    return row->second.natural;
  } else if (const QByteArray* svg = GeneratedSvg(key)) {
    if (auto size = StatedSize(*svg)) return P().stated[key] = *size;
    if (QSvgRenderer* r = Generated(key)) return r->defaultSize();
  }
  NoteMissing(name);
  return {};
}

namespace {

constexpr QPainter::RenderHints kPictureHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A w by h window onto the drawing laid into `full`.
QImage Rendered(QSvgRenderer& renderer, int w, int h, const QRectF& full) {
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHints(kPictureHints);
  p.translate(full.topLeft());
  renderer.render(&p, QRectF(0, 0, full.width(), full.height()));
  return image;
}

}  // namespace

QImage RenderPicture(const std::string& name, int w, int h) { return RenderPicture(name, w, h, QRectF(0, 0, w, h)); }

QImage RenderPicture(const std::string& name, int w, int h, const QRectF& full) {
  LoadPictureResources();
  std::string key = Key(name);
  const IconRow* row = nullptr;
  QSvgRenderer* renderer = nullptr;
  if (auto it = P().drawn.find(key); it != P().drawn.end()) {
    renderer = Renderer(key, it->second, nullptr);
  } else if (auto it = P().icons.find(key); it != P().icons.end()) {
    row = &it->second;
    renderer = Renderer(key, row->resource, row);
  } else {
    renderer = Generated(key);
  }
  if (!renderer) {
    NoteMissing(name);
    return {};
  }
  if (w <= 0 || h <= 0) return {};
  if (!row) return Rendered(*renderer, w, h, full);
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHints(kPictureHints);
  p.translate(full.topLeft());
  PaintIconRow(p, *row, *renderer, full.width(), full.height());
  return image;
}

QByteArray DrawnSvg(const std::string& name) {
  LoadPictureResources();
  auto it = P().drawn.find(Key(name));
  return it == P().drawn.end() ? QByteArray() : SvgFor(it->second, nullptr);
}

QImage RenderSvg(const QByteArray& svg, int w, int h, const QRectF& full) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid() || w <= 0 || h <= 0) return {};
  return Rendered(renderer, w, h, full);
}

std::vector<std::string> AllPictureNames() {
  LoadPictureResources();
  return P().names;
}

std::vector<std::string> TakeMissingPictures() {
  std::vector<std::string> missing;
  missing.swap(P().missing);
  P().missingSeen.clear();
  return missing;
}

}  // namespace internal
}  // namespace platform

namespace platform {
void RegisterPictureGenerator(PictureGenerator generator) {
  internal::P().generators.push_back(std::move(generator));
  internal::P().generated.clear();
  internal::P().stated.clear();
}
}  // namespace platform

namespace platform {
std::vector<std::string> TakeMissingPictureNames() { return internal::TakeMissingPictures(); }
bool PictureExists(const std::string& name) { return internal::PictureExists(name); }
}  // namespace platform
