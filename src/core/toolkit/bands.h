#pragma once
// The coloured title bands drawn under the standard header, the three
// overlay windows with their close picture and title, and the toolkit's
// table of named colours. Each operation returns a new group for the
// caller to insert.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace core {

struct BandOptions {
  // Shortens the band for a button beside it: 2 takes 370 units off and
  // moves it 200 left; any other value 260 and 125 (the narrow bands take
  // 250 and 125 whatever the value).
  std::optional<int> shortMode;
  // No colour: purple 128, 100, 162.
  std::optional<platform::Color> color;
};

platform::DisplayObject StandardDisplayBox(const BandOptions& options = {});
platform::DisplayObject StandardDisplayBox_New(const BandOptions& options = {});
platform::DisplayObject NarrowDisplayBox(const BandOptions& options = {});
platform::DisplayObject StandardDisplayBox2(const BandOptions& options = {});
platform::DisplayObject StandardDisplayBox3(const BandOptions& options = {});

struct OverlayWindowOptions {
  std::string title;
  // The close picture's touch listener; none hides the overlay.
  std::function<bool(const platform::TouchEvent&)> onClose;
  // Leaves the close picture out: the overlay closes by its own controls.
  bool hideClose = false;
};

// Building a window clears NetworkCallOn first, since an overlay is shown
// only once the request that led to it is over.
platform::DisplayObject StandardOverlay(const OverlayWindowOptions& options);
platform::DisplayObject StandardOverlay2(const OverlayWindowOptions& options);
platform::DisplayObject StandardOverlayBig(const OverlayWindowOptions& options);

// The toolkit's fourteen named colours.
struct ToolkitColors {
  platform::Color white, green, lightGreen, darkBlue, blue, lightBlue, grey, lightGrey, darkGrey, black, red, yellow,
      orange, blueAccent;
};
ToolkitColors GetColors();

}  // namespace core
