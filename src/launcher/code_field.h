#pragma once
// A one-line field for a code, a name or an address: a native input on a
// white rounded box that keeps only the characters its kind allows. The
// same rule judges text that did not come from typing (a scanned code).
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_text.h"

namespace core {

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
  std::string Text() const { return input_.Text(); }
  void SetText(const std::string& text) { input_.SetText(text); }
  void Focus() { input_.SetKeyboardFocus(); }
  void Remove();
  bool Exists() const { return input_.Exists(); }
  platform::DisplayObject View() const { return box_; }

 private:
  platform::DisplayObject box_;
  platform::TextField input_;
};

}  // namespace core
