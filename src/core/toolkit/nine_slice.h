#pragma once
// Nine-slice frames: a picture cut into a three-by-three grid whose corners
// keep their size, whose edges stretch along their length and whose middle
// stretches both ways, so that rounded panels, cards and buttons can be drawn
// at any size from one small picture.
#include <optional>
#include <string>
#include <utility>

#include "platform/display.h"

namespace core {

// A frame picture and, for NewSlicedImage, the frame to draw from it.
// Borders are in picture pixels and are also the drawn sizes of corners and
// edges; an absent side takes `border`. A side of 0 is a real 0.
struct NineSliceProperties {
  std::optional<double> left, right, top, bottom;
  double border = 32;
  std::string filename;  // "Images/layout/..."
  double textureWidth = 256, textureHeight = 256;
  double width = 512, height = 512;  // the frame's outer size
  double x = 0, y = 0;               // the frame's centre
};

// A drawn frame: a group of the nine pieces whose origin is its centre.
class SlicedImage {
 public:
  SlicedImage() = default;
  explicit SlicedImage(platform::DisplayObject view) : view_(std::move(view)) {}
  platform::DisplayObject View() const { return view_; }
  // Tints all nine pieces alike, as one picture is tinted.
  void SetFillColor(platform::Color color) const;

 private:
  platform::DisplayObject view_;
};

SlicedImage NewSlicedImage(const NineSliceProperties& options);
// The frame the properties describe at width by height (100 each when
// absent). With `expandMiddle` the size is that of the middle and the
// borders are added to it. The caller's properties are never changed.
SlicedImage CreateFromProperties(NineSliceProperties properties, std::optional<double> width = std::nullopt,
                                 std::optional<double> height = std::nullopt, bool expandMiddle = false);

}  // namespace core
