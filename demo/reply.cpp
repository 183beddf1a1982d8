/*
 * Turns lists of strings into the text of replies and back, and builds plain web pages. Both Join
 * overloads go through AppendItems, so the choice between a mark after every item and a mark only
 * between items is made in one place. Join copies values as they stand; a caller whose field may
 * contain a separator runs it through EscapedText first. WebPage passes its title and text through
 * HtmlText itself, so callers hand it raw text.
 */
#include "demo/reply.h"

namespace demo {

namespace {

constexpr const char* kWebPage = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>%TITLE%</title>
<style>body{font-family:sans-serif;max-width:40em;margin:4em auto;padding:0 1em;color:#1e293b;line-height:1.5}
h1{color:#0b3a5b}</style></head>
<body><h1>%TITLE%</h1><p>%TEXT%</p></body></html>
)";

void AppendItems(std::string& out, const std::vector<std::string>& items, std::string_view mark, bool ends) {
  for (size_t i = 0; i < items.size(); ++i) {
    out += items[i];
    if (ends || i + 1 < items.size()) out += mark;
  }
}

}  // namespace

std::string EscapedText(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: as a signed char, a byte above 127 would shift to a negative index
  // into kHex. "£" is the bytes C2 A3 and becomes "%C2%A3".
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Rows {a, b} and {c} give "a¬b|c" as kPipeRows and "açbçÆcçÆ" as kDataSet. No rows give an empty
// string in any shape.
std::string Join(const Rows& rows, Shape shape) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    AppendItems(out, rows[i], shape.column, shape.columnEnds);
    if (shape.rowEnds || i + 1 < rows.size()) out += shape.row;
  }
  return out;
}

std::string Join(const std::vector<std::string>& values, std::string_view separator) {
  std::string out;
  AppendItems(out, values, separator, false);
  return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator is found at every position without moving start on, so the loop below would
  // never end; the whole text is returned as one piece instead.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    // The rest after the last separator is always a piece: "a;;b;" split at ";" gives "a", "", "b"
    // and "", and an empty text gives one empty piece.
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::string HtmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Reply WebPage(const std::string& title, const std::string& text, int status) {
  std::string page = kWebPage;
  for (auto [key, value] : {std::pair{"%TITLE%", HtmlText(title)}, std::pair{"%TEXT%", HtmlText(text)}}) {
    for (size_t at; (at = page.find(key)) != std::string::npos;) page.replace(at, std::string_view(key).size(), value);
  }
  return {.body = page, .contentType = "text/html; charset=utf-8", .status = status};
}

}  // namespace demo
