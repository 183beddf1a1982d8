#pragma once
// Text inputs that never put a native field on the page: a field box shows
// the value and a tap opens the kit's input box, whose confirmed text comes
// back into the box. One-line, search and multi-line forms.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/toolkit/field_box.h"
#include "core/toolkit/modal_input.h"
#include "platform/value.h"
#include "platform/widget_scroll.h"

namespace core {

class TextBoxObject;

struct TextChangeEvent {
  std::shared_ptr<TextBoxObject> target;
  std::string text;
};
using TextChangeListener = std::function<void(const TextChangeEvent&)>;

struct TextBoxOptions {
  FieldBoxOptions field;
  std::optional<std::string> placeholderText;  // ""
  TextChangeListener changeListener;
  bool isSecure = false;
  // The kind of characters allowed ("number", "email", ...); the general
  // set when empty.
  std::string restrictChars;
  // The input box's title and header; the text box fills in the rest.
  ModalInputOptions modal;
};

struct MultilineTextBoxOptions {
  double width = 200, height = 100;
  std::string text, placeholder;
  TextChangeListener changeListener;
  std::optional<platform::Color> textColor;
  // A box of the caller's, which sets the size.
  platform::DisplayObject box;
  std::string restrictChars;
  bool readOnly = false;
  ModalInputOptions modal;
};

class TextBoxObject : public FieldBoxObject {
 public:
  // The entered text, never the placeholder or the mask.
  std::string GetText() const { return enteredText; }
  // Stores the text (a number as its decimal form) and shows it, as eight
  // asterisks in secure mode.
  void SetText(const platform::Value& text);
  // Empties the text and shows the placeholder, without the change listener.
  void ClearText();

  std::string enteredText, placeholderText, restrictChars;
  bool isSecure = false, multiline = false;
  TextChangeListener changeListener;
  ModalInputOptions modal;

  // The multi-line form's parts.
  platform::ScrollView scroll;
  platform::DisplayObject placeholderLabel, textLabel, touchArea;

  // For building.
  void OpenInput();
  void ShowMultiline(const std::string& text);
};

std::shared_ptr<TextBoxObject> NewTextBox(const TextBoxOptions& options);
// 290 by 36 and "Search" unless given, with the search icon on a grey box.
std::shared_ptr<TextBoxObject> NewSearchTextBox(TextBoxOptions options);
// A box with a scrolling text; a touch that does not scroll opens the
// multi-line input box (unless read-only). The change listener hears every
// SetText, the first at creation.
std::shared_ptr<TextBoxObject> NewMultilineTextBox(const MultilineTextBoxOptions& options);

}  // namespace core
