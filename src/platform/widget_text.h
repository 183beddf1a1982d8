#pragma once
// Native text inputs: single-line fields and multi-line boxes that float
// above the display list, as a phone's do. Each has a view in the display
// list that fixes its place: the native input follows the view's position
// and visibility, and goes with it (or with its owner's guard).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace platform {

namespace internal {
class TextImpl;
}

// The keyboard a phone would offer. On this platform the keyboard is a real
// one, so the type also limits what typing leaves: Number to digits,
// Decimal to digits and ".", Phone to digits and "+*#"; NoEmoji drops
// pictographs. Default and Email leave every character.
enum class InputType { Default, Number, Decimal, Phone, Email, NoEmoji };

enum class TextPhase { Began, Editing, Submitted, Ended };

struct TextEvent {
  TextPhase phase = TextPhase::Began;
  std::string text;           // the text after the edit
  std::string newCharacters;  // Editing: what the edit put in (before filtering)
  std::string oldText;        // Editing: the text before the edit
  int startPosition = 0;      // Editing: where the edit began, in characters
};

struct TextInputOptions {
  // Top left and size in canvas units; the view's origin is the top left.
  double left = 0, top = 0, width = 200, height = 30;
  std::string text;  // shown as given, not filtered
  std::string placeholder;
  std::string font = "Arial";
  double fontSize = 17;  // canvas units
  Color textColor = Color::Rgb(20, 20, 20);
  Align align = Align::Left;
  bool hasBackground = true;
  bool isSecure = false;  // single-line fields only: the text is masked
  bool editable = true;   // boxes only
  InputType inputType = InputType::Default;
  // Every edit the user makes (and Type) passes, as the whole new text,
  // through the input type, then `allowedCharacters` (when not empty: the
  // characters that may stay), then `filter`, then `maxLength` (characters,
  // 0 for none). SetText is not filtered.
  std::string allowedCharacters;
  std::function<std::string(const std::string& text)> filter;
  int maxLength = 0;
  std::function<void(const TextEvent&)> onEvent;
  // When set, the input also goes when this owner ends.
  std::optional<Guard> owner;
};

// What fields and boxes share; FocusedTextField gives one of these.
class TextInput {
 public:
  TextInput() = default;

  DisplayObject View() const;
  bool Exists() const;
  std::string Text() const;
  // Replaces the text without filtering and without an Editing event.
  void SetText(const std::string& text);
  // Types as the user would at the cursor: the filter applies and the
  // events follow. A trailing "\n" submits a single-line field.
  void Type(const std::string& text);
  // One input holds the keyboard at a time; taking it ends the other's
  // editing (its Ended event), then this one's Began.
  void SetKeyboardFocus();
  bool HasKeyboardFocus() const;
  void SetVisible(bool visible);
  // Whether the native input shows: set visible, on the stage, inside what
  // clips it, and under no cover (SetHidesInputsBeneath) drawn after it.
  bool IsOnShow() const;
  void SetPosition(double left, double top);
  void Remove();
  bool IsSecure() const;
  bool IsMultiline() const;

  explicit TextInput(std::weak_ptr<internal::TextImpl> impl) : impl_(std::move(impl)) {}

 protected:
  std::weak_ptr<internal::TextImpl> impl_;
};

class TextField : public TextInput {
 public:
  TextField() = default;
  explicit TextField(const TextInputOptions& options);
};

class TextBox : public TextInput {
 public:
  TextBox() = default;
  explicit TextBox(const TextInputOptions& options);
};

// The input that holds the keyboard, or an empty handle.
TextInput FocusedTextField();
// Takes the keyboard away from whichever input holds it (its Ended event).
void ClearKeyboardFocus();

}  // namespace platform
