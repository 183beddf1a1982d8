#pragma once
// The kit's text entry dialog: a native field (or, multi-line, a box under
// a header) with Cancel and Continue (or the caller's word for it), over a
// dimmed screen. The field keeps
// out characters that its set does not allow as they are typed.
#include <functional>
#include <optional>
#include <string>

#include "core/toolkit/native_text_fields.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

struct ModalInputConfirmation {
  platform::TouchEvent event;  // the Continue button's release
  std::string text;            // the field's text when Continue was pressed
  bool isSecure = false;
};

struct ModalInputOptions {
  // Whose the confirmation is (a screen's guard(), a control's view): once
  // it has gone, Continue only closes the dialog.
  platform::Guard owner;
  // Put into the field as it stands; it is not filtered.
  std::string startText;
  bool isSecure = false;
  // The characters that typing may leave in the field; the general set of
  // text entry when absent.
  std::optional<std::string> allowedChars;
  // The kind of entry ("decimal", "IPnumber"), when the caller knows it:
  // its set stands in for an absent `allowedChars`, and it, rather than the
  // set, decides whether only one "." may be typed (an IP address takes
  // three).
  std::string restrictChars;
  std::function<void(const ModalInputConfirmation&)> confirmListener;
  // The confirming button's caption: the older editors answer with "OK".
  std::string confirmCaption = "Continue";
  bool multiline = false;
  // Single-line: a title line above the field when given; multi-line: the
  // header's title.
  std::optional<std::string> title;
  // The multi-line form's header.
  std::string subtitle;
  double subtitleFontSize = 18;
  std::string subtitleFontWeight = "semibold";
  std::string icon;
  double maxIconSize = 0;
  std::function<platform::DisplayObject()> iconRenderer;
};

// The entry field's filter: the characters of `allowed`; when the set is
// exactly "0123456789." (or the kind is "decimal") a typed "." stays only
// while the text holds none. Only what an edit brings in is judged.
CharacterFilter ValidateAllowedChars(const std::string& allowed, const std::string& restrictChars = "");

// Shows the dialog; the text arrives through `confirmListener`. Cancel and
// the close button end it without a word.
void ShowModalInputBox(const ModalInputOptions& options = {});
// The entry point through which the kit's text boxes open the dialog.
inline void TextBoxUtilityShowModalInputBox(const ModalInputOptions& options) { ShowModalInputBox(options); }

}  // namespace core
