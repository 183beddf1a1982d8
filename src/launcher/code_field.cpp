#include "launcher/code_field.h"

namespace core {
namespace {

constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDigits = "0123456789";

// The text's characters, a UTF-8 lead byte with its continuation bytes
// counting as one.
std::vector<std::string> Characters(const std::string& text) {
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

std::string AllowedCharacters(const std::string& kind) {
  std::string letters = kLetters, digits = kDigits;
  if (kind == "restrict") return letters + digits + " ";
  if (kind == "number") return digits;
  if (kind == "IPnumber") return digits + ".";
  return letters + digits + " -'.,!£%*@<>?/+=()";
}

bool FollowsCharacterRule(const std::string& text, const std::string& kind) {
  std::string allowed = AllowedCharacters(kind);
  for (const std::string& c : Characters(text))
    if (allowed.find(c) == std::string::npos) return false;
  return true;
}

CodeField::CodeField(platform::DisplayObject parent, const platform::Guard& owner, const CodeFieldOptions& o) {
  double height = o.fontSize + 22;
  box_ = platform::NewRoundedRect(o.left + o.width / 2, o.top + height / 2, o.width, height, 6);
  box_.SetFill(platform::colors::kWhite).SetStroke(platform::Color::Rgb(148, 163, 184), 2);
  parent.Insert(box_);
  std::string allowed = AllowedCharacters(o.kind);
  input_ =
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
                           .owner = owner});
  parent.Insert(input_.View());
}

void CodeField::Remove() {
  input_.Remove();
  box_.Remove();
}

}  // namespace core
