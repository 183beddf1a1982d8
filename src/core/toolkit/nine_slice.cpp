#include "core/toolkit/nine_slice.h"

#include "platform/image_part.h"

namespace core {
namespace {

struct Piece {
  double rx, ry, rw, rh;  // region of the picture, in picture pixels
  double px, py, dw, dh;  // top left and size in the frame
};

// The piece's region of the picture, stretched to fill its place. Only the
// region is drawn, so a middle stretched many times over costs no more than
// its own pixels. The piece keeps a window of its own around the picture,
// which the fill colour reaches through.
platform::DisplayObject DrawPiece(const NineSliceProperties& o, const Piece& p) {
  platform::DisplayObject window = platform::NewContainer(p.dw, p.dh);
  window.SetPosition(p.px + p.dw / 2 - o.width / 2, p.py + p.dh / 2 - o.height / 2);
  platform::DisplayObject picture =
      platform::NewImagePart(o.filename, o.textureWidth, o.textureHeight, p.rx, p.ry, p.rw, p.rh, p.dw, p.dh);
  window.Insert(picture);
  return window;
}

}  // namespace

void SlicedImage::SetFillColor(platform::Color color) const {
  for (int i = 0; i < view_.NumChildren(); ++i) {
    platform::DisplayObject window = view_.Child(i);
    for (int j = 0; j < window.NumChildren(); ++j) window.Child(j).SetFill(color);
  }
}

SlicedImage NewSlicedImage(const NineSliceProperties& o) {
  double l = o.left.value_or(o.border), r = o.right.value_or(o.border);
  double t = o.top.value_or(o.border), b = o.bottom.value_or(o.border);
  double W = o.textureWidth, H = o.textureHeight, w = o.width, h = o.height;
  double midW = W - l - r, midH = H - t - b, drawnW = w - l - r, drawnH = h - t - b;
  const Piece pieces[] = {
      {0, 0, l, t, 0, 0, l, t},
      {l, 0, midW, t, l, 0, drawnW, t},
      {W - r, 0, r, t, w - r, 0, r, t},
      {0, t, l, midH, 0, t, l, drawnH},
      {l, t, midW, midH, l, t, drawnW, drawnH},
      {W - r, t, r, midH, w - r, t, r, drawnH},
      {0, H - b, l, b, 0, h - b, l, b},
      {l, H - b, midW, b, l, h - b, drawnW, b},
      {W - r, H - b, r, b, w - r, h - b, r, b},
  };
  platform::DisplayObject group = platform::NewGroup();
  for (const Piece& p : pieces) {
    // A piece of no size shows nothing (a border of 0, or a frame no bigger
    // than its borders).
    if (p.rw <= 0 || p.rh <= 0 || p.dw <= 0 || p.dh <= 0) continue;
    group.Insert(DrawPiece(o, p));
  }
  group.SetPosition(o.x, o.y);
  return SlicedImage(group);
}

SlicedImage CreateFromProperties(NineSliceProperties p, std::optional<double> width, std::optional<double> height,
                                 bool expandMiddle) {
  p.width = width.value_or(100);
  p.height = height.value_or(100);
  if (expandMiddle) {
    p.width += p.left.value_or(p.border) + p.right.value_or(p.border);
    p.height += p.top.value_or(p.border) + p.bottom.value_or(p.border);
  }
  return NewSlicedImage(p);
}

}  // namespace core
