#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/node_internal.h"
#include "platform/pictures_internal.h"

namespace platform::internal {
namespace {

Qt::Alignment AlignOf(Align align) {
  return align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

std::string LineEndsMadeNewlines(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

// What a text node measured before its lines were kept: the box that the
// font's metrics gave for the text.
QSizeF DrawTextBox(const TextOptions& o) {
  QFont font = FontFor(o.font, o.size);
  QFontMetricsF metrics(font);
  QString text = QString::fromStdString(LineEndsMadeNewlines(o.text));
  int flags = static_cast<int>(AlignOf(o.align) | Qt::AlignTop);
  QRectF r = o.width > 0 ? metrics.boundingRect(QRectF(0, 0, o.width, 100000), flags | Qt::TextWordWrap, text)
                         : metrics.boundingRect(QRectF(0, 0, 100000, 100000), flags, text);
  double w = o.width > 0 ? o.width : (text.isEmpty() ? 0 : r.width());
  double h = o.height > 0 ? o.height : std::max(r.height(), metrics.height());
  return {w, h};
}

// A canvas, moved and scaled as a window's canvas is, so that lines fall
// between device pixels too.
QImage Canvas(const QTransform& place, const std::function<void(QPainter&)>& paint) {
  QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  p.setTransform(place);
  paint(p);
  return image;
}

// The text painted as it was before its lines were kept: drawText in the
// node's box, with the node's flags and clip.
void PaintWithDrawText(QPainter& p, const Node& n) {
  p.setFont(FontFor(n.text.font, n.text.size));
  p.setPen(Qt::black);
  int flags = static_cast<int>(AlignOf(n.text.align) | Qt::AlignTop | (n.text.width > 0 ? Qt::TextWordWrap : 0));
  p.save();
  p.setClipRect(QRectF(0, 0, n.w, n.h).adjusted(-2, -2, 2, 2), Qt::IntersectClip);
  p.drawText(QRectF(0, 0, std::max(n.w, 1.0), std::max(n.h, 1.0)), flags,
             QString::fromStdString(LineEndsMadeNewlines(n.text.text)));
  p.restore();
}

// A text is measured to the same box, and painted to the same pixels, as
// drawText measured and painted it, the first time and every time after,
// whatever its alignment, wrapping, line ends, cut, face or script.
TEST(TextPaint, KeptLinesMeasureAndPaintAsDrawTextDid) {
  LoadPictureResources();
  const std::string paragraph =
      "Resident response: settled and asleep after a warm drink.  Turned onto the left side at 02:00;   "
      "skin intact, pad changed, call bell in reach. ";
  const struct {
    const char* what;
    TextOptions options;
  } cases[] = {
      {"a label", {.text = "Save Changes", .font = "Poppins-Medium", .size = 16}},
      {"centred", {.text = "Record Bowel Movement for Mary Jones", .size = 22, .align = Align::Center}},
      {"right, trailing spaces", {.text = "Due at 14:00   ", .font = "Mulish", .size = 13.4, .align = Align::Right}},
      {"wrapped", {.text = paragraph, .width = 236, .font = "Arial", .size = 15}},
      {"wrapped, centred", {.text = paragraph, .width = 301.5, .size = 17, .align = Align::Center}},
      {"wrapped, right",
       {.text = paragraph, .width = 180, .font = "Poppins-Regular", .size = 14, .align = Align::Right}},
      {"cut short", {.text = paragraph + paragraph, .width = 200, .height = 61, .size = 16}},
      {"line ends and tabs", {.text = "First line\r\nSecond\tline\rThird\n\nFifth", .size = 16}},
      {"a word wider than the box", {.text = "Supercalifragilisticexpialidocious-ish words", .width = 90}},
      {"other scripts", {.text = "Zoë’s café – naïve ✓ שלום עולם abc مرحبا 123", .width = 260, .size = 18}},
      {"a heavy face", {.text = "URGENT", .font = "Arial Black", .size = 31, .align = Align::Center}},
      {"several lengths", {.text = "A much longer caption\xc2\x9cShort", .width = 80}},
  };
  const QTransform places[] = {QTransform::fromTranslate(6.25, 9.5),
                               QTransform::fromScale(1.37, 1.37) * QTransform::fromTranslate(3, 2)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = std::make_shared<Node>(NodeKind::Text);
    node->text = c.options;
    MeasureTextNode(*node);
    QSizeF before = DrawTextBox(c.options);
    EXPECT_EQ(node->w, before.width());
    EXPECT_EQ(node->h, before.height());
    for (const QTransform& place : places) {
      QImage drawText = Canvas(place, [&](QPainter& p) { PaintWithDrawText(p, *node); });
      for (int paint = 0; paint < 2; ++paint) {
        QImage kept = Canvas(place, [&](QPainter& p) { PaintNode(p, *node, 1.0); });
        EXPECT_TRUE(kept == drawText) << "paint " << paint << " at scale " << place.m11();
      }
    }
  }
}

}  // namespace
}  // namespace platform::internal
