#pragma once
// Buttons and switches: tappable groups whose looks the caller gives.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"

namespace platform {

namespace internal {
struct ButtonImpl;
struct SwitchImpl;
}  // namespace internal

struct ButtonOptions {
  // Top left of the button in its parent; the view's origin is that corner.
  double left = 0, top = 0;
  // Size of the touch area; 0 takes the size of the looks, else of the label.
  double width = 0, height = 0;

  std::string label;
  std::string font = "Arial";
  double fontSize = 16;
  Color labelColor = colors::kBlack;
  std::optional<Color> labelOverColor, labelDisabledColor;

  // Looks as display objects, drawn in the button's own coordinates with
  // (0, 0) at its top left; the button takes them into its group and shows
  // one at a time. An absent over or disabled look falls back to `look`.
  DisplayObject look, overLook, disabledLook;
  // Or looks as colours of a rectangle of the button's size.
  std::optional<Color> fill, overFill, disabledFill;
  std::optional<Color> stroke;
  double strokeWidth = 1;
  double cornerRadius = 0;

  bool enabled = true;
  // The finger went down on the button.
  std::function<void(const TouchEvent&)> onPress;
  // The finger lifted over the button (not after it moved off, nor after an
  // enclosing scroll view took the touch).
  std::function<void(const TouchEvent&)> onRelease;
  // Every phase, Cancelled included.
  std::function<void(const TouchEvent&)> onEvent;
};

// A button takes the finger on Began. While the finger moves it shows the
// over look only when over the button; once the finger has moved more than
// kButtonHandOver units along a direction an enclosing scroll view scrolls,
// the scroll view takes the touch and the button is sent Cancelled.
inline constexpr double kButtonHandOver = 10;

class Button {
 public:
  Button() = default;
  explicit Button(const ButtonOptions& options);

  DisplayObject View() const;
  bool Exists() const;
  // A disabled button shows its disabled look and lets touches through.
  void SetEnabled(bool enabled);
  bool IsEnabled() const;
  void SetLabel(const std::string& text);
  std::string Label() const;
  bool IsPressed() const;

 private:
  std::weak_ptr<internal::ButtonImpl> impl_;
};

enum class SwitchStyle { OnOff, Radio, Checkbox };

struct SwitchOptions {
  double left = 0, top = 0;  // top left, as for buttons
  // 0: the style's own size (a sheet's frame size for sheets, capped at 44).
  double width = 0, height = 0;
  SwitchStyle style = SwitchStyle::OnOff;
  bool initialState = false;
  // Radio and check box looks from a sheet: frame 1 off, frame 2 on.
  std::shared_ptr<ImageSheet> sheet;
  // The user changed the state by a tap (not SetState). Radio switches are
  // exclusive among the radio switches of one parent group: turning one on
  // turns the others off, and tapping one that is on leaves it on.
  std::function<void(bool on)> onChange;
};

class Switch {
 public:
  Switch() = default;
  explicit Switch(const SwitchOptions& options);

  DisplayObject View() const;
  bool Exists() const;
  // Sets the state without calling onChange (radio siblings still go off).
  void SetState(bool on);
  bool IsOn() const;

 private:
  std::weak_ptr<internal::SwitchImpl> impl_;
};

}  // namespace platform
