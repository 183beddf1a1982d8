/*
 * Builds the shared pieces of the care manager forms from plain display objects and returns them
 * for the caller to insert, so the caller also decides what lies in front of what. Nothing is kept
 * here. Positions are absolute, on a screen 1024 wide, and y is the vertical centre of a piece.
 */
#include "caremanagers/form_look.h"

#include "core/toolkit/foot_bar.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace caremanagers::form {
using namespace core;

using platform::Color;
using platform::DisplayObject;

DisplayObject TitleBar(const std::string& title) {
  DisplayObject group = platform::NewGroup();
  DisplayObject band = platform::NewRect(512, 98, 1024, 52);
  band.SetFill(theme::kTealInk);
  group.Insert(band);
  DisplayObject text =
      platform::NewText({.text = title, .font = "Poppins-SemiBold", .size = 22, .color = platform::colors::kWhite});
  text.SetPosition(512, 98);
  // A long title is held to 980, which leaves 22 free at each end of the band.
  ResizeLabelForMaxWidth(text, 980);
  group.Insert(text);
  return group;
}

DisplayObject Caption(const std::string& text, double right, double y) {
  DisplayObject caption = platform::NewText({.text = text, .font = "Poppins-Medium", .size = 16, .color = theme::kInk});
  caption.SetAnchor(1, 0.5).SetPosition(right, y);
  return caption;
}

DisplayObject Hint(const std::string& text, double left, double y, double width) {
  DisplayObject hint = platform::NewText(
      {.text = text, .width = width, .font = "Poppins-Regular", .size = 12, .color = theme::kSoftInk});
  hint.SetAnchor(0, 0.5).SetPosition(left, y);
  return hint;
}

// Works through a copy of the handle, which refers to the same text on screen, so a const box can
// still show a new value.
void ValueBox::SetText(const std::string& value) const { DisplayObject(text).SetText(value); }

ValueBox NewValueBox(double left, double y, double width, std::function<bool(const platform::TouchEvent&)> onTouch) {
  ValueBox box;
  box.group = platform::NewGroup();
  // Rectangles are placed by their centre: a left of 252 and a width of 250 give 377.
  DisplayObject frame = platform::NewRoundedRect(left + width / 2, y, width, kFieldHeight, 5);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  // The listener sits on the frame, not on the text.
  frame.SetTouchSize(theme::kTouchTarget).OnTouch(std::move(onTouch));
  box.group.Insert(frame);
  box.text = platform::NewText({.text = "", .font = "Arial", .size = 16, .color = theme::kInk});
  box.text.SetAnchor(0, 0.5).SetPosition(left + 10, y);
  box.group.Insert(box.text);
  return box;
}

// One unit larger than the field on each side, so a 250 by 30 field gets a 252 by 32 frame whose
// rim shows as the outline. Insert it before the field, or it covers it.
DisplayObject FieldFrame(double left, double y, double width, double height) {
  DisplayObject frame = platform::NewRoundedRect(left + width / 2, y, width + 2, height + 2, 6);
  frame.SetFill(theme::kBoxLine);
  return frame;
}

DisplayObject BottomBar(const std::string& label, std::function<void()> onRelease) {
  return core::FootBar(
      {.buttons =
           {{.caption = label, .act = std::move(onRelease), .x = 512, .width = 0, .height = 0, .fitCaption = false}},
       .color = theme::kMist,
       .line = theme::kLine,
       .style = core::ButtonStyle::Wide4});
}

}  // namespace caremanagers::form
