/*
 * Draws text in boxes, and plain boxes, as shapes placed by their centre. The helpers turn a left
 * edge into a centre: WhiteBox for the frame, PlaceLeft for the text once its width is known. Each
 * label function picks font, colours and height, then Pair groups the box under its text. The
 * plain boxes return the bare shape; two of them go through Touchable for the touch size, listener
 * and name.
 */
#include "core/toolkit/framed_boxes.h"

#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kWhite = platform::colors::kWhite;

DisplayObject Text(const std::string& text, const std::string& font, double size, Color colour) {
  return platform::NewText({.text = text, .font = font, .size = size, .color = colour});
}

DisplayObject WhiteBox(double left, double centreY, double w, double h, Color border = theme::kBoxLine) {
  DisplayObject box = platform::NewRect(left + w / 2, centreY, w, h);
  box.SetFill(kWhite).SetStroke(border, 1);
  return box;
}

// The text's left edge at x, centred on y.
void PlaceLeft(DisplayObject text, double x, double y) { text.SetPosition(x + text.Width() / 2, y); }

DisplayObject Pair(const DisplayObject& box, const DisplayObject& text) {
  DisplayObject group = platform::NewGroup();
  group.Insert(box);
  group.Insert(text);
  return group;
}

DisplayObject SimpleBoxed(const BoxedLabelOptions& o, double height, const DisplayObject& text, Color border) {
  DisplayObject box = WhiteBox(o.x, o.y, o.width, height, border);
  // Alignment 2 starts the text at the box's middle rather than centring it: with x 100 and width
  // 80 it starts at 140, otherwise at 105.
  bool fromCentre = o.alignment.NumberOr(0) == 2;
  PlaceLeft(text, fromCentre ? o.x + o.width / 2 : o.x + 5, o.y);
  return Pair(box, text);
}

}  // namespace

bool OnWhiteBackground() { return platform::BackgroundColor().r >= 1.f; }

DisplayObject CreateBoxedLabel(const BoxedLabelOptions& o) {
  return SimpleBoxed(o, 20, Text(o.text, "arial.ttf", 14, theme::kValueInk), theme::kBoxLine);
}

DisplayObject CreateBoxedLabel2(const BoxedLabelOptions& o) {
  double size = o.fontSize > 0 ? o.fontSize : 17;
  Color colour = o.color.value_or(platform::colors::kBlack);
  // The height follows the font, 17 + 6 = 23 by default, and the border takes the text's colour.
  return SimpleBoxed(o, size + 6, Text(o.text, kSystemFont, size, colour), colour);
}

DisplayObject CreateBoxedLabelNew(const BoxedLabelOptions& o) {
  // A size of 0 or less means 16; Android takes 2 off whichever size is used, so the default there
  // is 14.
  double size = (o.fontSize > 0 ? o.fontSize : 16) - (OnAndroid() ? 2 : 0);
  int mode = static_cast<int>(o.colourMode.NumberOr(0));
  Color colour = mode == 1   ? platform::colors::kBlack
                 : mode == 2 ? theme::kBoxedLabelRose
                 : mode == 3 ? kWhite
                             : theme::kBoxedLabelOlive;
  DisplayObject text = Text(o.text, o.bold ? "arialbd.ttf" : "arial.ttf", size, colour);
  double h = o.height > 0 ? o.height : text.Height() + 10;
  // With centre set, x is the middle of the box; otherwise it is the left edge.
  double centreX = o.centre ? o.x : o.x + o.width / 2;
  DisplayObject box = platform::NewRoundedRect(centreX, o.y, o.width, h, 8);
  bool white = OnWhiteBackground();
  Color fill = kWhite;
  // Without redBox the fill follows the background; 1 makes it red, and another value keeps it
  // white on either background.
  if (o.redBox.IsEmpty()) {
    fill = white ? theme::kBoxedLabelOnWhite : kWhite;
  } else if (o.redBox.NumberOr(0) == 1) {
    fill = theme::kBoxedLabelRed;
  }
  box.SetFill(fill);
  if (white) box.SetStroke(theme::kBoxLine, 2);
  box.SetTouchSize(theme::kTouchTarget);
  if (o.listener) box.OnTouch(o.listener);
  if (!o.id.empty()) box.SetName(o.id);
  if (o.centre) {
    text.SetPosition(o.x, o.y);
  } else {
    PlaceLeft(text, o.x + 3, o.y);
  }
  return Pair(box, text);
}

DisplayObject CreateBoxedLabelBold(const BoxedLabelOptions& o) {
  // The text comes first because the box is measured from it, 5 units more on each side; the width
  // and height options play no part.
  DisplayObject text = Text(o.text, "arialbd.ttf", o.fontSize > 0 ? o.fontSize : 16, theme::kValueInk);
  text.SetPosition(o.x, o.y);
  DisplayObject box = platform::NewRect(o.x, o.y, text.Width() + 10, text.Height() + 10);
  box.SetFill(kWhite).SetStroke(theme::kBoxLine, 1);
  return Pair(box, text);
}

DisplayObject CreateBoxedLabelExtra(const BoxedLabelOptions& o) {
  DisplayObject box = WhiteBox(o.x, o.y, o.width, o.height > 0 ? o.height : 20);
  // Fades the box and its border only; the text is a separate object and keeps its full strength.
  box.SetAlpha(0.5);
  // A cell listener wins over the plain one. Row and column are captured by value, as the options
  // may be gone by the time of the touch.
  if (o.cellListener) {
    box.SetTouchSize(theme::kTouchTarget);
    box.OnTouch([listener = o.cellListener, row = o.rowID, col = o.colID](const platform::TouchEvent& e) {
      return listener(e, row, col);
    });
  } else if (o.listener) {
    box.SetTouchSize(theme::kTouchTarget);
    box.OnTouch(o.listener);
  }
  DisplayObject text =
      Text(o.text, o.bold ? "arialbd.ttf" : "arial.ttf", o.fontSize > 0 ? o.fontSize : 14, theme::kCaptionInk);
  std::string align = o.alignment.Text();
  if (align == "L") {
    PlaceLeft(text, o.x + 5, o.y);
  } else if (align == "C") {
    text.SetPosition(o.x + o.width / 2, o.y);
  } else if (align == "R") {
    text.SetPosition(o.x + o.width - text.Width() / 2, o.y);
  } else {
    text.SetPosition(0, 0);
  }
  return Pair(box, text);
}

namespace {
void Touchable(DisplayObject shape, const BoxOptions& o) {
  shape.SetTouchSize(theme::kTouchTarget);
  if (o.listener) shape.OnTouch(o.listener);
  if (!o.id.empty()) shape.SetName(o.id);
}
}  // namespace

DisplayObject CreateBox(const BoxOptions& o) {
  // Here x is the centre, while CreateBox2 and CreateRoundBox take it as the left edge.
  DisplayObject box = platform::NewRect(o.x, o.y, o.width, o.height);
  box.SetFill(kWhite).SetStroke(theme::kBoxLine, o.strokeWidth.value_or(1));
  Touchable(box, o);
  return box;
}

DisplayObject CreateBox2(const BoxOptions& o) {
  DisplayObject box = platform::NewRect(o.x + o.width / 2, o.y, o.width, o.height);
  Color colour = o.color.value_or(kWhite);
  if (o.clear) {
    // The fill is fully transparent and the outline one unit wider than asked, so it shows even
    // without a stroke width.
    box.SetFill(colour.WithAlpha(0)).SetStroke(colour, o.strokeWidth.value_or(0) + 1);
  } else {
    box.SetFill(colour).SetStroke(o.strokeColor.value_or(theme::kBoxLine), o.strokeWidth.value_or(0));
  }
  if (o.alpha) box.SetAlpha(*o.alpha);
  return box;
}

DisplayObject CreateRoundBox(const BoxOptions& o) {
  DisplayObject box = platform::NewRoundedRect(o.x + o.width / 2, o.y, o.width, o.height, o.corners);
  float alpha = static_cast<float>(o.alpha.value_or(1));
  Color colour = o.color.value_or(kWhite);
  if (o.clear) {
    box.SetFill(kWhite).SetStroke(colour, o.strokeWidth.value_or(0));
  } else {
    box.SetFill(colour.WithAlpha(alpha)).SetStroke(theme::kBoxLine, o.strokeWidth.value_or(0));
  }
  // Replaces the fill of either branch above but leaves its stroke. Alpha goes into the fill alone
  // here, where CreateBox2 fades the whole shape.
  if (o.fill) box.SetFill(o.fill->WithAlpha(alpha));
  Touchable(box, o);
  return box;
}

}  // namespace core
