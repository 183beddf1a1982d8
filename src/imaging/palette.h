#pragma once
// The colours the picture overlays offer: the overlay's palette of 60 and
// the label editor's of 61 (no colour first), and the panel that shows a
// palette as swatches. No colour is an empty optional.
#include <functional>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/display.h"

namespace imaging {

using Swatch = std::optional<platform::Color>;

// The overlay's 60 colours, in palette order.
const std::vector<platform::Color>& OverlayPalette();
// The label editor's 61 entries: no colour, then the 60 colours.
const std::vector<Swatch>& FillColour();

// The panel: a dimming cover that closes it unchanged when touched, the
// panel picture "monBackground.png", and one 40 by 30 swatch a cell, 10 to a
// row, 48 units apart across and 38 down; it fades in over 350 ms. Choosing
// a cell removes the panel and calls `chosen`. The panel goes into `parent`.
platform::DisplayObject ShowPalette(platform::DisplayObject parent, const std::vector<Swatch>& cells,
                                    const std::function<void(const Swatch&)>& chosen);

// A swatch as the tools show it: a 50 by 30 box of the colour with a white
// outline on the blank tool picture, or "btnNoColour.png" for no colour.
platform::DisplayObject SwatchButton(const Swatch& colour, double x, double y, std::function<void()> onRelease);

}  // namespace imaging
