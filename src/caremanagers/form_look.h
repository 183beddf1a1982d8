#pragma once
// The look that the admission form and the end-of-stay forms share: the
// title bar under the header, captions beside their fields, a boxed value
// that opens a chooser, and the bottom bar with the form's one button.
#include <functional>
#include <string>

#include "platform/display.h"

namespace caremanagers::form {

inline constexpr double kFieldHeight = 30;

// The band below the header holding the form's title.
platform::DisplayObject TitleBar(const std::string& title);
// A caption whose right edge is at `right`, centred on y.
platform::DisplayObject Caption(const std::string& text, double right, double y);
// A small grey note whose left edge is at `left`, centred on y.
platform::DisplayObject Hint(const std::string& text, double left, double y, double width = 0);

// A white box with its text, for values chosen elsewhere (a date, a time).
// `onTouch` hears every phase of a touch on the box.
struct ValueBox {
  platform::DisplayObject group, text;
  void SetText(const std::string& value) const;
};
ValueBox NewValueBox(double left, double y, double width, std::function<bool(const platform::TouchEvent&)> onTouch);

// A grey outline drawn behind a white field, so that the field stands out
// from the screen's pale ground; (left, y) is the field's left edge and centre.
platform::DisplayObject FieldFrame(double left, double y, double width, double height);

// The bottom bar and its button, whose listener acts on a finished touch.
platform::DisplayObject BottomBar(const std::string& label, std::function<void()> onRelease);

}  // namespace caremanagers::form
