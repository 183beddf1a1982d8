/*
 * Defines each frame's Properties and Create from one macro, so that a frame is a single line of
 * border widths and picture size. Create hands the frame's own Properties to CreateFromProperties,
 * together with the caller's sizes.
 */
#include "core/toolkit/sliced_frames.h"

namespace core {

// The namespace name is also the picture's file name, so renaming a frame changes the path it
// loads. The static is built on the first call, and later calls return a reference to the same
// object.
#define TW_FRAME(name, l, r, t, b, w, h)                                                             \
  namespace name {                                                                                   \
  const NineSliceProperties& Properties() {                                                          \
    static const NineSliceProperties p{.left = (l),                                                  \
                                       .right = (r),                                                 \
                                       .top = (t),                                                   \
                                       .bottom = (b),                                                \
                                       .filename = "Images/layout/" #name ".png",                    \
                                       .textureWidth = (w),                                          \
                                       .textureHeight = (h)};                                        \
    return p;                                                                                        \
  }                                                                                                  \
  SlicedImage Create(std::optional<double> width, std::optional<double> height, bool expandMiddle) { \
    return CreateFromProperties(Properties(), width, height, expandMiddle);                          \
  }                                                                                                  \
  }

// The numbers run left, right, top, bottom, then texture width and height: here 36 + 36 of 90
// leaves a middle 18 wide, and 36 + 39 of 89 leaves one 14 high.
TW_FRAME(dropShadowWhiteBox, 36, 36, 36, 39, 90, 89)
TW_FRAME(roundedButton, 10, 10, 10, 10, 40, 40)
TW_FRAME(roundedButtonOutline, 10, 10, 10, 10, 40, 40)
TW_FRAME(roundedContentBox, 30, 30, 30, 30, 100, 100)
TW_FRAME(roundedContentBoxEdge, 12, 12, 14, 3, 70, 22)
TW_FRAME(roundedContentBoxEdgeShadow, 2, 2, 0, 0, 60, 10)
TW_FRAME(roundedCornerSidebar, 3, 10, 10, 3, 25, 33)
#undef TW_FRAME

}  // namespace core
