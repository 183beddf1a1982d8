#pragma once
// Native text inputs with the toolkit's fixed look (Arial, near-black text
// on a background), the character filter that every kind of text entry
// shares, and the one-line edit popup.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/widget_text.h"

namespace core {

// The characters that typing may leave in an input. Only what an edit puts
// in is filtered: text that the field already held, or that the program set,
// stays as it is.
struct CharacterFilter {
  std::string allowed;    // UTF-8; each character is one member of the set
  bool onePoint = false;  // a typed "." stays only while the text has none
  bool keepLineBreaks = false;
  // Every character passes: free text such as a care note, where "&", "="
  // and the letters of every language must reach the record as typed.
  bool any = false;
  // Every character but the control characters (a one-line password).
  bool printable = false;
};
// The text after an edit, `after`, with the characters that the edit put in
// (what `after` does not share with `before` at its start and end) kept only
// when the filter allows them.
std::string FilterEdit(std::string_view before, std::string_view after, const CharacterFilter& filter);
// A native field or box whose typed text goes through the filter (after any
// filter of the options themselves). A box keeps typed line breaks.
platform::TextField NewFilteredField(platform::TextInputOptions options, const CharacterFilter& filter);
platform::TextBox NewFilteredBox(platform::TextInputOptions options, const CharacterFilter& filter);
// The one table of character sets by text-entry type: "" (the general
// set), "restrict", "restrictPrompt", "password", "number", "phone",
// "IPnumber", "email", "web", "decimal", "date", "datetime", "time",
// "letters", "lettersAndNumbers", "address", "freeText" (every character,
// see CharacterFilter::any); any other type gets the
// general set without "+=()".
std::string GetAllowedCharactersString(const std::string& type);
// The filter of a type: its set, and for "decimal" a single point.
CharacterFilter FilterForType(const std::string& type);

struct NativeInputOptions {
  double x = 0, y = 0;  // the input's centre
  double width = 200;
  double height = 0;    // 0: the member's own height
  double fontSize = 0;  // 0: the member's own size
  std::string text;
  platform::InputType inputType = platform::InputType::Default;
  std::optional<CharacterFilter> filter;
  std::function<void(const platform::TextEvent&)> onEvent;
};

// Gives the input the keyboard as soon as it is on show. An input drawn by
// an overlay or a dialog that fades in is not on show until the fade is
// under way, and a focus asked for before is dropped; this asks again each
// few frames until it shows (for up to two seconds), unless another input
// has taken the keyboard meanwhile. Every editor that opens with the
// keyboard takes it through here.
void FocusOnceShown(platform::TextInput input);

// Single line, Arial 17 unless asked, as high as the size plus 13.
platform::TextField StandardTextField(const NativeInputOptions& options);
// Single line, 30 high, right-aligned Arial 18, the keyboard of `inputType`.
platform::TextField StandardNumericField(const NativeInputOptions& options);
// Multi-line and editable, Arial 15, `height` high.
platform::TextBox StandardTextBox(const NativeInputOptions& options);
// Multi-line, 30 high, Arial 17, not editable.
platform::TextBox StandardTextBox2(const NativeInputOptions& options);

// The one-line edit popup: cover, frame, the field, "Cancel" (id "1") and
// "OK" (id "2"), in that order in `group`. It never closes itself: the
// listener reads `field`, removes `group` and releases the keyboard.
struct SimpleEditPopup {
  platform::DisplayObject group;
  platform::TextField field;
};
using SimpleEditListener =
    std::function<bool(const platform::TouchEvent& event, const std::string& buttonId, const SimpleEditPopup& popup)>;
// `type` chooses the characters the field takes (GetAllowedCharactersString).
SimpleEditPopup ShowSimpleEdit(SimpleEditListener listener, const std::string& type = "",
                               const std::string& defValue = "");

}  // namespace core
