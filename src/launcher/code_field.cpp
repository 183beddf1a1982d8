/*
 * Keeps a field as three stacked pieces, a white box, a drawn text and a native input, and swaps
 * which of the last two can be seen. A tap on the box or a call of Focus() hides the drawn text
 * and shows the input; when typing ends, the input hides and its text is copied back to the drawn
 * one. The input is the one holder of the text, so Text() reads it there in either state. One
 * character set per kind serves both the typing filter and FollowsCharacterRule().
 */
#include "launcher/code_field.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace launcher {
namespace {

constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDigits = "0123456789";

// The text's characters, a UTF-8 lead byte with its continuation bytes
// counting as one.
std::vector<std::string> Characters(const std::string& text) {
  // The lead byte gives the length: "£" is C2 A3, and C2 falls in the 0xC0 branch, so n is 2. A
  // sequence cut off at the end is taken as far as it goes, because substr() stops at the end of
  // the text, and the loop then ends.
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

// A kind not named here, "" included, falls through to the free-text set.
std::string AllowedCharacters(const std::string& kind) {
  std::string letters = kLetters, digits = kDigits;
  if (kind == "restrict") return letters + digits + " ";
  if (kind == "number") return digits;
  if (kind == "IPnumber") return digits + ".";
  return letters + digits + " -'.,!£%*@<>?/+=()";
}

// An empty text passes, as there is no character to reject; callers that need a code must test for
// that themselves.
bool FollowsCharacterRule(const std::string& text, const std::string& kind) {
  std::string allowed = AllowedCharacters(kind);
  for (const std::string& c : Characters(text))
    if (allowed.find(c) == std::string::npos) return false;
  return true;
}

// The state lives on the heap so that the listeners can point to it while the CodeField itself is
// assigned or copied; copies share one field.
struct CodeField::Parts {
  platform::DisplayObject box, shown;
  platform::TextField input;
  bool secure = false;

  void ShowText() {
    std::string text = input.Text();
    // The mask is seven stars whatever the length of the text; an empty secure field stays blank.
    shown.SetText(secure && !text.empty() ? "*******" : text);
  }
};

CodeField::CodeField(platform::DisplayObject parent, const platform::Guard& owner, const CodeFieldOptions& o)
    : parts_(std::make_shared<Parts>()) {
  double height = o.fontSize + 22;
  auto& p = *parts_;
  p.secure = o.secure;
  p.box = platform::NewRoundedRect(o.left + o.width / 2, o.top + height / 2, o.width, height, 6);
  p.box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  parent.Insert(p.box);
  p.shown = platform::NewText({.text = "",
                               .width = o.width - 20,
                               .height = o.fontSize * 1.4,
                               .font = "Arial",
                               .size = o.fontSize,
                               .color = theme::kFieldText});
  p.shown.SetAnchor(0, 0.5).SetPosition(o.left + 10, o.top + height / 2);
  parent.Insert(p.shown);
  std::string allowed = AllowedCharacters(o.kind);
  // The listeners hold a weak pointer, as Parts owns the input they are given to; a strong one
  // could keep Parts alive through itself.
  std::weak_ptr<Parts> weak = parts_;
  p.input =
      platform::TextField({.left = o.left + 8,
                           .top = o.top + 4,
                           .width = o.width - 16,
                           .height = height - 8,
                           .text = o.text,
                           .font = "Arial",
                           .fontSize = o.fontSize,
                           .hasBackground = false,
                           .isSecure = o.secure,
                           .inputType = o.kind == "number" ? platform::InputType::Number : platform::InputType::Default,
                           .filter =
                               [allowed](const std::string& text) {
                                 // Only the characters of the kind stay.
                                 std::string kept;
                                 for (const std::string& c : Characters(text))
                                   if (allowed.find(c) != std::string::npos) kept += c;
                                 return kept;
                               },
                           .onEvent =
                               [weak](const platform::TextEvent& e) {
                                 auto p = weak.lock();
                                 if (!p || e.phase != platform::TextPhase::Ended) return;
                                 p->input.SetVisible(false);
                                 p->ShowText();
                                 p->shown.SetVisible(true);
                               },
                           .owner = owner});
  parent.Insert(p.input.View());
  p.input.SetVisible(false);
  p.ShowText();
  p.box.OnTap([weak](const platform::TouchEvent&) {
    if (auto p = weak.lock()) {
      p->shown.SetVisible(false);
      p->input.SetVisible(true);
      p->input.SetKeyboardFocus();
    }
    return true;
  });
}

std::string CodeField::Text() const { return parts_ ? parts_->input.Text() : ""; }

void CodeField::SetText(const std::string& text) {
  if (!parts_) return;
  parts_->input.SetText(text);
  parts_->ShowText();
}

void CodeField::Focus() {
  if (!parts_) return;
  parts_->shown.SetVisible(false);
  parts_->input.SetVisible(true);
  parts_->input.SetKeyboardFocus();
}

bool CodeField::Exists() const { return parts_ && parts_->input.Exists(); }

void CodeField::Remove() {
  if (!parts_) return;
  parts_->input.Remove();
  parts_->shown.Remove();
  parts_->box.Remove();
}

}  // namespace launcher
