#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <memory>

#include "platform/color.h"
#include "platform/node_internal.h"

namespace platform::internal {
namespace {

// A tall box of a translucent colour is filled in pieces, so that no blend
// is shared out among Qt's threads: the canvas must show the pixels of the
// box filled whole, wherever it stands and at whatever scale (its edges
// between pixels), with or without rounded corners, faded or not, under a
// clip or none, on an opaque canvas, on a transparent layer and on a canvas
// of more pixels than units.
TEST(ShapePaint, ATallTranslucentBoxIsThePixelsOfItsWholeFill) {
  struct Box {
    NodeKind kind;
    double w, h, radius;
  };
  const Box boxes[] = {
      {NodeKind::Rect, 300, 420, 0},
      {NodeKind::RoundedRect, 260, 380, 6},
      {NodeKind::RoundedRect, 180, 300, 40},
      {NodeKind::RoundedRect, 90, 400, 200},  // the radius is bounded by the width
      {NodeKind::RoundedRect, 400, 60, 10},   // too short to be cut: filled whole
  };
  const QTransform places[] = {
      QTransform(),
      QTransform::fromTranslate(31.25, 17.5),
      QTransform::fromTranslate(12.4, 9.7).scale(1.37, 1.37),
      QTransform::fromTranslate(-3.5, 40.2).scale(0.8, 0.8),
  };
  const Color colours[] = {Color::Rgb(20, 30, 40).WithAlpha(0.7f), Color::Rgb(200, 60, 90).WithAlpha(0.05f),
                           Color::Rgb(240, 240, 250)};
  int cases = 0;
  struct Canvas {
    QImage::Format format;
    double pixelsAUnit;
  };
  for (const Canvas& canvas : {Canvas{QImage::Format_RGB32, 1}, Canvas{QImage::Format_ARGB32_Premultiplied, 1},
                               Canvas{QImage::Format_RGB32, 1.5}})
    for (const Box& box : boxes)
      for (const QTransform& place : places)
        for (const Color& colour : colours)
          for (double opacity : {1.0, 0.45})
            for (int clip = 0; clip < 3; ++clip) {
              auto node = std::make_shared<Node>(box.kind);
              node->w = box.w;
              node->h = box.h;
              node->radius = box.radius;
              node->fill = colour;
              auto paint = [&](bool onCanvas) {
                QImage image(620, 560, canvas.format);
                image.setDevicePixelRatio(canvas.pixelsAUnit);
                image.fill(QColor(200, 120, 40, 180));
                QPainter p(&image);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
                if (clip == 1) p.setClipRect(QRectF(40.5, 60.25, 300, 200.5));
                if (clip == 2) {
                  QPainterPath round;
                  round.addRoundedRect(20, 30, 400, 420, 60, 60);
                  p.setClipPath(round);
                }
                p.setTransform(place);
                if (onCanvas) {
                  PaintNode(p, *node, opacity);
                } else {
                  const double r = std::min({box.radius, box.w / 2, box.h / 2});
                  QPainterPath whole;
                  if (box.kind == NodeKind::Rect)
                    whole.addRect(0, 0, box.w, box.h);
                  else
                    whole.addRoundedRect(0, 0, box.w, box.h, r, r);
                  p.setOpacity(opacity);
                  p.fillPath(whole, QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a));
                }
                p.end();
                return image;
              };
              ++cases;
              ASSERT_EQ(paint(true), paint(false))
                  << "format " << canvas.format << " at " << canvas.pixelsAUnit << " pixels a unit, box " << box.w
                  << "x" << box.h << " radius " << box.radius << ", placed at " << place.dx() << "," << place.dy()
                  << " scale " << place.m11() << ", alpha " << colour.a << ", opacity " << opacity << ", clip " << clip;
            }
  EXPECT_EQ(cases, 1080);
}

}  // namespace
}  // namespace platform::internal
