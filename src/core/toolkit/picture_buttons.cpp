/*
 * Builds a button as a group of a face picture, an optional pressed picture and a label, from one
 * row of a style table and the caller's options. The options may override the row's size and font
 * size, and the label is made before the pictures because it can widen them. A touch handler on
 * the face swaps the pictures and then passes the event to the caller's listener. The factories at
 * the end make such listeners from a plain action.
 */
#include "core/toolkit/picture_buttons.h"

#include <algorithm>

#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;

// One row of the table. With wrappedLabel set, the row's fonts, size and colour are not read,
// because the label then comes from a different helper.
struct Style {
  const char* picture;
  const char* pressed;  // "" for none
  double w, h;
  const char* font;
  const char* boldFont;
  double size;
  Color color;
  bool wrappedLabel;
};

// The enumerator's value is the index, so the rows must stand in the order of ButtonStyle:
// Standard is 1 and gets btnDef.png. A new style needs its row at the same place as in the enum.
const Style& StyleOf(ButtonStyle s) {
  static const Color white = platform::colors::kWhite, darkGrey = theme::kSmallButtonLabel, slate = theme::kSoftInk;
  static const Style styles[] = {
      {"Images/BigButtonOff.png", "Images/BigButtonOn.png", 290, 69, "Arial-Bold", "Arial-Bold", 22, white, false},
      {"Images/btnDef.png", "Images/btnOver.png", 97, 34, "Arial", "Arial-Bold", 16, white, false},
      {"Images/widebtnDef.png", "Images/widebtnDefOver.png", 120, 35, "Arial", "Arial-Bold", 13, white, false},
      {"Images/widebtnDef.png", "Images/widebtnDefOver.png", 120, 35, "Arial-Bold", "Arial-Bold", 16, white, false},
      {"Images/wideHighbtnDef.png", "Images/wideHighbtnDef.png", 120, 57, "Poppins-Medium", "Poppins-Medium", 14, white,
       true},
      {"Images/smallbtnDef.png", "Images/smallbtnDefOver.png", 73, 35, "Arial", "Arial-Bold", 13, darkGrey, false},
      {"Images/vsmallbtnDef.png", "Images/vsmallbtnDefOver.png", 40, 30, "Arial", "Arial-Bold", 12, darkGrey, false},
      {"Images/vWideButton.png", "", 341, 35, "Poppins-Bold", "Poppins-Bold", 16, white, false},
      {"Images/wide3btn.png", "", 150, 55, "Poppins-Medium", "Poppins-Medium", 16, white, false},
      {"Images/widebtn3_clear.png", "", 150, 55, "Poppins-Medium", "Poppins-Medium", 16, slate, false},
      {"Images/blueButton.png", "", 226, 35, "Poppins-Bold", "Poppins-Bold", 16, white, false},
  };
  return styles[static_cast<int>(s)];
}

// A caption that fits keeps this much room at each end: a third of the
// height, so that it stays clear of the rounded ends of a pill.
double CaptionMargin(double height) { return std::max(12.0, height / 3); }

}  // namespace

platform::DisplayObject ImageButton(ButtonStyle s, const ButtonOptions& o) {
  const Style& style = StyleOf(s);
  platform::DisplayObject button = platform::NewGroup();
  // y counts only together with x; without x both are ignored.
  if (o.x) button.SetPosition(*o.x, o.y);
  double w = o.width > 0 ? o.width : style.w, h = o.height > 0 ? o.height : style.h;
  platform::DisplayObject label;
  if (style.wrappedLabel) {
    label = StandardLabelBoldWNew({.text = o.text, .width = w - 20, .size = 16, .align = "center"});
  } else {
    label = platform::NewText({.text = o.text,
                               .font = o.bold ? style.boldFont : style.font,
                               .size = o.fontSize > 0 ? o.fontSize : style.size,
                               .align = platform::Align::Center,
                               .color = style.color});
    // A caption 130 wide on a Standard button, 97 by 34, has margins of max(12, 11.3) = 12, so w
    // becomes 154 and the limit of 146 below is wider than the caption.
    if (o.fitCaption) w = std::max(w, label.Width() + 2 * CaptionMargin(h));
    ResizeLabelForMaxWidth(label, w - 8);
  }
  platform::DisplayObject face = platform::NewImage(style.picture, w, h);
  button.Insert(face);
  platform::DisplayObject pressed;
  if (*style.pressed) {
    pressed = platform::NewImage(style.pressed, w, h);
    pressed.SetVisible(false);
    button.Insert(pressed);
  }
  button.Insert(label);
  face.SetName(o.id);
  TouchListener listener = o.listener;
  face.SetTouchSize(theme::kTouchTarget);
  // The handler keeps its own copies of the handles and the listener, since `o` may be gone when a
  // touch comes. For a style without a pressed picture, `pressed` is an empty handle, which is
  // tested before use.
  face.OnTouch([face, pressed, listener](const platform::TouchEvent& e) mutable {
    // The button keeps the finger while it is down, and shows it pressed
    // while the finger stays on it.
    if (e.phase == platform::TouchPhase::Began) platform::SetFocus(face, e.id);
    bool inside = face.ContentBounds().Contains(e.x, e.y);
    if (pressed)
      pressed.SetVisible(inside && (e.phase == platform::TouchPhase::Began || e.phase == platform::TouchPhase::Moved));
    if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled)
      platform::SetFocus(platform::DisplayObject(), e.id);
    // A finger that lifts off the face and a cancelled touch stop here, so an OnRelease action
    // runs only when the finger lifts on the button.
    if (e.phase == platform::TouchPhase::Ended && !inside) return true;
    if (e.phase == platform::TouchPhase::Cancelled) return true;
    return listener ? listener(e) : true;
  });
  return button;
}

// `act` must not be empty: it is called unchecked, and calling an empty std::function throws.
TouchListener OnPhase(platform::TouchPhase phase, std::function<void()> act) {
  return [phase, act = std::move(act)](const platform::TouchEvent& e) {
    if (e.phase == phase) act();
    return true;
  };
}

TouchListener OnRelease(std::function<void()> act) { return OnPhase(platform::TouchPhase::Ended, std::move(act)); }

}  // namespace core
