#pragma once
// Framed texts and plain boxes: the boxed labels return a group of a box
// and its text (drawn above the box); the plain boxes return one shape.
#include <functional>
#include <optional>
#include <string>

#include "core/toolkit/labels.h"
#include "platform/display.h"
#include "platform/value.h"

namespace core {

// A touch on one cell of a grid of boxed labels, with the cell's row and column.
using CellListener =
    std::function<bool(const platform::TouchEvent&, const platform::Value& rowID, const platform::Value& colID)>;

// The options of every boxed label; each member reads the fields its
// comment names.
struct BoxedLabelOptions {
  std::string text;
  double x = 0;  // the box's left edge (or its centre, as the member says)
  double y = 0;  // the box's centre height
  double width = 100;
  // CreateBoxedLabel and 2: 2 starts the text at the box's centre.
  // Extra: "L", "C" or "R"; anything else leaves the text at the origin.
  platform::Value alignment;
  double fontSize = 0;  // 0: the member's own size
  std::optional<platform::Color> color;
  bool bold = false;
  LabelListener listener;
  std::string id;
  platform::Value colourMode;  // New: 1 black, 2 wine, 3 white, else olive
  double height = 0;           // New and Extra: 0 is the member's own height
  platform::Value redBox;      // New: empty grey or white, 1 red, 2 white
  bool centre = false;         // New: the box and text are centred on x
  // Extra: the cell's listener and its place in the grid.
  CellListener cellListener;
  platform::Value rowID, colID;
};

// Box BoxWidth by 20, Arial 14 in dark red.
platform::DisplayObject CreateBoxedLabel(const BoxedLabelOptions& options);
// Box as high as the size plus 6 (size 17), text and border in the colour.
platform::DisplayObject CreateBoxedLabel2(const BoxedLabelOptions& options);
// A rounded box as high as the text plus 10, filled by `redBox`.
platform::DisplayObject CreateBoxedLabelNew(const BoxedLabelOptions& options);
// A box 10 wider and taller than its bold text, both centred on (x, y).
platform::DisplayObject CreateBoxedLabelBold(const BoxedLabelOptions& options);
// A half-transparent grid cell with aligned text.
platform::DisplayObject CreateBoxedLabelExtra(const BoxedLabelOptions& options);

struct BoxOptions {
  double x = 0, y = 0;  // CreateBox: the centre; the others: left edge, centre height
  double width = 100, height = 30;
  // Fill, or with `clear` the border's colour.
  std::optional<platform::Color> color;
  bool clear = false;
  std::optional<double> strokeWidth;           // CreateBox: 1; the others: 0
  std::optional<platform::Color> strokeColor;  // grey when absent
  double corners = 6;
  LabelListener listener;
  std::string id;
  std::optional<platform::Color> fill;  // CreateRoundBox: the fill in place of `color`
  std::optional<double> alpha;
};

// White with a grey border, centred on (x, y).
platform::DisplayObject CreateBox(const BoxOptions& options);
// Filled with the colour; with `clear` only a border one unit wider.
platform::DisplayObject CreateBox2(const BoxOptions& options);
// Rounded; without `clear` filled with the colour at `alpha` and bordered
// grey; with `clear` bordered in the colour.
platform::DisplayObject CreateRoundBox(const BoxOptions& options);

// True when the screen's default background is white; some frames change.
bool OnWhiteBackground();

}  // namespace core
