#pragma once
// The read-only sheets of the medication overlays: a column of sections,
// each opened by its boxed caption, of lines that hold one or more items
// side by side (a caption and its value, a yes/no tick, a button), long
// texts in small scrolling boxes, and framed pictures. The sheet stacks what
// it is given downwards in a scrolling area.
#include <functional>
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace medication {

struct SheetItem {
  enum class Kind { Value, Tick, Button };
  Kind kind = Kind::Value;
  std::string caption;
  std::string value;  // Value: the text; Tick: ticked for the number 1
  // Value: shown bold in the sections' dark red, and underlined.
  bool emphasis = false, underline = false;
  // Value: in a rounded box this wide (0: no box).
  double boxWidth = 0;
  // Button: its picture or caption, and what it does on a finished touch.
  std::string picture, label;
  std::function<void()> action;
};

inline SheetItem Value(std::string caption, std::string value) {
  return {.caption = std::move(caption), .value = std::move(value)};
}
inline SheetItem Tick(std::string caption, std::string value) {
  return {.kind = SheetItem::Kind::Tick, .caption = std::move(caption), .value = std::move(value)};
}
inline SheetItem PictureButton(std::string picture, std::function<void()> action) {
  return {.kind = SheetItem::Kind::Button, .picture = std::move(picture), .action = std::move(action)};
}
inline SheetItem ViewMore(std::function<void()> action) { return PictureButton("btnViewMore.png", std::move(action)); }

class Sheet {
 public:
  // A scrolling area at (left, top) in `parent`, at most `height` high.
  Sheet(platform::DisplayObject parent, double left, double top, double width, double height);
  // Drawn: the sheet scrolls in its room, its foot between two items, and
  // shows the kit's scroll cue while more lies below.
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // A section's boxed caption, with a view-more button at its right when
  // an action is given.
  void Heading(const std::string& text, std::function<void()> viewMore = nullptr);
  // Items side by side on one line, each given an equal share of the width
  // unless there is one.
  void Line(const std::vector<SheetItem>& items);
  // A caption over a text that scrolls in a framed box of the size given.
  void TextBox(const std::string& caption, const std::string& text, double width = 350, double height = 50);
  // A framed box of the size given, for a picture that may come later.
  platform::DisplayObject PictureFrame(const std::string& caption, double width, double height);
  void Separator();
  void Space(double units);

  double Bottom() const { return y_; }

 private:
  platform::DisplayObject Item(const SheetItem& item, double left, double width, double centreY);

  // What is drawn goes into content_, which the scroll view takes once the
  // sheet is drawn and its height known; holder_ keeps its place in the parent.
  platform::DisplayObject holder_, content_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0, y_ = 8;
  // Where each item begins, from the sheet's top.
  std::vector<double> starts_;
};

// A long text put into `group` one line a text object, each line a whole
// line-height below the one before, so that an area of whole lines shows
// its lines whole; returns the line height.
double AddWrappedLines(platform::DisplayObject group, const std::string& text, double width, const std::string& font,
                       double size, platform::Color colour);

// A picture file drawn into a frame made by PictureFrame, scaled into it.
void DrawInFrame(platform::DisplayObject frame, const std::string& path);

// The panels' window titles and the overlays' captions.
platform::DisplayObject TitleText(const std::string& text, double x, double y, double maxWidth);

// The tall window of the prescription view and of one administration on the
// overlay frame, centred on the canvas; and the sheet's place in it, under
// the title row.
inline constexpr core::OverlayWindow kTallWindow{.left = 262, .top = 24, .width = 500, .height = 720};
inline constexpr double kSheetLeft = 272, kSheetTop = 112, kSheetWidth = 480, kSheetHeight = 622;

}  // namespace medication
