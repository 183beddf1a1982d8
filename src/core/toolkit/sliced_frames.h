#pragma once
// The kit's seven frame pictures. Each offers Create (width, height,
// expandMiddle): the frame at that size, or, with expandMiddle, with the
// borders added around a middle of that size. Three publish the padding that
// screens add around their content to size the frame.
#include <optional>

#include "core/toolkit/nine_slice.h"

namespace core {

#define TW_FRAME(name)                                                                                        \
  namespace name {                                                                                            \
  const NineSliceProperties& Properties();                                                                    \
  SlicedImage Create(std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt, \
                     bool expandMiddle = false);                                                              \
  }

TW_FRAME(dropShadowWhiteBox)
TW_FRAME(roundedButton)
TW_FRAME(roundedButtonOutline)
TW_FRAME(roundedContentBox)
TW_FRAME(roundedContentBoxEdge)
TW_FRAME(roundedContentBoxEdgeShadow)
TW_FRAME(roundedCornerSidebar)
#undef TW_FRAME

namespace roundedContentBox {
inline constexpr double contentPadding = 32;
}
namespace roundedContentBoxEdge {
inline constexpr double contentPadding = 0;
}
namespace roundedContentBoxEdgeShadow {
inline constexpr double contentPadding = 0;
}

}  // namespace core
