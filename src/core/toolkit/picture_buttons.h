#pragma once
// The toolkit's picture buttons: one implementation, and a table of the
// pictures, sizes and fonts that tell the members apart.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

using TouchListener = std::function<bool(const platform::TouchEvent&)>;

// A listener that acts once the finger lifts and takes every phase of the
// touch, so that nothing beneath hears it.
TouchListener OnRelease(std::function<void()> act);
// The same, acting in the phase given (Began: as soon as the finger is down).
TouchListener OnPhase(platform::TouchPhase phase, std::function<void()> act);

enum class ButtonStyle {
  Large,
  Standard,
  Wide,
  Wide2,
  WideHigh,
  Small,
  VerySmall,
  Wide3,
  Wide4,
  Wide4Clear,
  Blue,
};

struct ButtonOptions {
  std::string text;
  // Receives every phase of a press; `id` names the button.
  TouchListener listener;
  std::string id;
  std::optional<double> x;  // without x the caller places the button
  double y = 0;
  double fontSize = 0;  // 0: the member's own size
  bool bold = false;
  std::string extra;
  // 0: the member's own size; the picture is stretched to the size given.
  double width = 0, height = 0;
  // The button grows wider, whatever its width, until its caption fits
  // with a margin on either side, instead of the caption being squeezed.
  bool fitCaption = false;
};

// A group: the picture (pressed picture while a finger is on it) and the
// label. The listener's touches arrive on the picture, named `id`.
platform::DisplayObject ImageButton(ButtonStyle style, const ButtonOptions& options);

inline platform::DisplayObject StandardButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::Standard, o); }
inline platform::DisplayObject LargeButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::Large, o); }
inline platform::DisplayObject WideButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::Wide, o); }
inline platform::DisplayObject WideButton2(const ButtonOptions& o) { return ImageButton(ButtonStyle::Wide2, o); }
inline platform::DisplayObject WideHighButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::WideHigh, o); }
inline platform::DisplayObject SmallButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::Small, o); }
inline platform::DisplayObject VerySmallButton(const ButtonOptions& o) {
  return ImageButton(ButtonStyle::VerySmall, o);
}
inline platform::DisplayObject WideButton3(const ButtonOptions& o) { return ImageButton(ButtonStyle::Wide3, o); }
inline platform::DisplayObject BlueButton(const ButtonOptions& o) { return ImageButton(ButtonStyle::Blue, o); }
// `clear` (any mode): the clear picture with slate text.
inline platform::DisplayObject WideButton4(const ButtonOptions& o, bool clear = false) {
  return ImageButton(clear ? ButtonStyle::Wide4Clear : ButtonStyle::Wide4, o);
}

}  // namespace core
