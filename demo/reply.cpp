#include "demo/reply.h"

namespace demo {

namespace {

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
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

}  // namespace demo
