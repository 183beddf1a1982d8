#pragma once
// A one-line field for a code, a name or an address: a white rounded box
// showing its text, and, while it is being typed into, a native input on
// the box that keeps only the characters its kind allows. Native inputs
// float above everything drawn, dialogs too, so the input is shown only
// while it holds the keyboard. The same rule judges text that did not come
// from typing (a scanned code).
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_text.h"

namespace launcher {

// The characters a kind of field takes: "restrict" letters, digits and the
// blank; "number" digits; "IPnumber" digits and "."; "" the free-text set.
std::string AllowedCharacters(const std::string& kind);
// True when every character of the text is allowed for the kind.
bool FollowsCharacterRule(const std::string& text, const std::string& kind);

struct CodeFieldOptions {
  double left = 0, top = 0, width = 300;
  std::string kind = "restrict";
  std::string text;
  double fontSize = 20;
  bool secure = false;
};

class CodeField {
 public:
  CodeField() = default;
  // Draws the field into `parent`; the input goes with `owner`.
  CodeField(platform::DisplayObject parent, const platform::Guard& owner, const CodeFieldOptions& options);
  std::string Text() const;
  void SetText(const std::string& text);
  // Shows the input and gives it the keyboard.
  void Focus();
  void Remove();
  bool Exists() const;

 private:
  struct Parts;
  std::shared_ptr<Parts> parts_;
};

}  // namespace launcher
