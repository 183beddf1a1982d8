#pragma once
// The one keypad of every PIN screen: a row of circles that fill as digits
// are held, the keys 1 to 9 in rows of three, then an optional key left of
// 0, the 0 and the delete key. The digits themselves are never drawn.
// Screens differ only in how many digits a PIN has, what a digit does once
// the PIN is full, what the left key is, and what happens when the PIN is
// complete:
//
//   pad                            digits  digit on a full PIN  left key            when complete
//   staff sign-in (login, login6)  4 or 6  ignored              Agency / Override   signs in at once
//   face terminals                 4 or 6  ignored              Agency (some)       signs in at once
//   agency sign-in                 4       starts a new PIN     none                asks the status
//   administrator's sign-in        site's  starts a new PIN     none                waits for its button
//   staff PIN change               4 or 6  starts a new PIN     View PIN            waits for Update Pin
//   relatives' sign-in (ffLogin)   4       ignored              none                signs in at once
//   relatives' PIN change          4       starts a new PIN     View PIN            waits for Update Pin
//   visitor book's visitor PIN     4       ignored              none                waits for its button
//
// While a sign-in is out the link's connecting cover takes every touch, so
// a pad that sends on completion is not typed on again until it answers.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/widget_button.h"

namespace core {

struct KeypadOptions {
  int digits = 4;
  // A digit typed onto a full PIN starts a new one of that digit; otherwise
  // it is ignored.
  bool restartWhenFull = false;
  // The key left of 0 ("Agency", "Override", "View PIN"); none when empty.
  std::string leftKey;
  std::function<void()> onLeftKey;
  // The PIN has just reached its length (not called on a restart).
  std::function<void(const std::string& pin)> onComplete;
  // After every change of the held digits.
  std::function<void()> onChange;
  // Whether a key may act now; keys are ignored while it says no.
  std::function<bool()> accepts;
};

class Keypad {
 public:
  // Width and height of the view: the circles across the top, the keys
  // beneath. The view's origin is the middle of its top edge.
  static constexpr double kWidth = 316, kHeight = 398;

  explicit Keypad(KeypadOptions options);
  ~Keypad() { view_.Remove(); }
  Keypad(const Keypad&) = delete;
  Keypad& operator=(const Keypad&) = delete;

  platform::DisplayObject View() const { return view_; }
  const std::string& Pin() const { return pin_; }
  int Digits() const { return options_.digits; }

  // What the keys do, also for a hardware keyboard.
  void Press(char digit);
  void Delete();
  void Clear();
  // The left key's new caption ("Hide PIN" for "View PIN").
  void SetLeftKeyCaption(const std::string& caption);
  // Leaves the keys in place but lets none of them act.
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  void Build();
  void DrawCircles();
  void Redraw();
  bool Accepts() const;

  KeypadOptions options_;
  std::string pin_;
  bool enabled_ = true;
  platform::DisplayObject view_, circles_;
  platform::Button leftKey_;
};

// The digit a hardware key stands for: "0" to "9" and "numPad0" to
// "numPad9"; nothing for other keys.
std::optional<char> DigitOfKey(const std::string& key);
// The delete key of a hardware keyboard ("deleteBack", or the backspace
// character that the window reports).
bool IsDeleteKey(const std::string& key);

}  // namespace core
