#pragma once
// The rounded buttons of the redesigned screens: a stretched rounded frame
// in a colour, a centred label, an optional icon and outline, pressed
// colours and a disabled state. A release counts wherever the finger is
// lifted.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/toolkit/nine_slice.h"
#include "platform/display.h"

namespace core {

struct StandardButtonOptions {
  double x = 0, y = 0;                  // the centre
  std::optional<double> width, height;  // 120 by 40
  std::function<void(const platform::TouchEvent&)> onClickListener;
  std::optional<std::string> label;  // ""
  double fontSize = 16;
  platform::Color fontColor = platform::colors::kWhite;
  std::optional<platform::Color> fontOverColor;  // fontColor
  std::optional<platform::Color> color;          // the style's teal
  std::optional<platform::Color> overColor;      // color
  // An outline is drawn only when a colour is given.
  std::optional<platform::Color> outlineColor, outlineOverColor;
  std::optional<std::string> icon;
  std::optional<platform::Color> iconColor;
};

class StandardButtonObject : public std::enable_shared_from_this<StandardButtonObject> {
 public:
  // The group, whose origin is the centre of the button.
  platform::DisplayObject View() const { return view; }
  platform::DisplayObject view;
  SlicedImage body, outline;
  // Screens change its text later; the icon stays where it was put.
  platform::DisplayObject label, icon;
  bool enabled = true;

  void Enable();
  // Ignores touches, which reach what lies beneath, and shows at half opacity.
  void Disable();

  // For building: the colours of the two looks.
  StandardButtonOptions options;
  void ShowPressed(bool pressed);
};

std::shared_ptr<StandardButtonObject> NewStandardButton(const StandardButtonOptions& options);
// White with a teal outline and label; 92 wide, "Cancel" and the teal cross
// unless the options say otherwise.
std::shared_ptr<StandardButtonObject> NewCancelButton(StandardButtonOptions options);
// E9E9F0 with a 032A44 label, no icon, no outline; 92 wide and "Cancel"
// unless the options say otherwise.
std::shared_ptr<StandardButtonObject> NewGreyCancelButton(StandardButtonOptions options);

}  // namespace core
