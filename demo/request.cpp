/*
 * Turns query and form text into ordered key and value pairs and answers lookups over them. The
 * lookups search from the front, so a repeated key gives its first value. An absent key and an
 * empty value both read as an empty string, so the methods that choose between sources or keys ask
 * Has first.
 */
#include "demo/request.h"

#include <algorithm>
#include <cctype>

namespace demo {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FindField(const Fields& fields, std::string_view key) {
  for (const auto& [name, value] : fields) {
    if (name == key) return value;
  }
  return "";
}

bool Has(const Fields& fields, std::string_view key) {
  return std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.first == key; });
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Given both ends, equal is false for texts of different length; the casts are there because
  // tolower is undefined for negative chars.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must be there: "%41" becomes "A" (0 + 2 < 3), while "%4" and "%zz" stay as they
    // are.
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = HexDigit(text[i + 1]);
      int low = HexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

Fields ParsePairs(std::string_view text) {
  Fields fields;
  if (text.empty()) return fields;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      size_t equals = piece.find('=');
      if (equals == std::string_view::npos) {
        fields.emplace_back("", Unescape(piece));
      } else {
        // Unescaping after the split keeps an escaped separator in its value: "a=1%262" gives "a"
        // and "1&2".
        fields.emplace_back(Unescape(piece.substr(0, equals)), Unescape(piece.substr(equals + 1)));
      }
    }
    start = end + 1;
  }
  return fields;
}

std::string Request::Query(std::string_view key) const { return FindField(query, key); }

std::string Request::Field(std::string_view key) const { return FindField(form, key); }

std::string Request::Value(std::string_view key) const {
  // A key present in the query wins even when its value is empty.
  return Has(query, key) ? FindField(query, key) : FindField(form, key);
}

std::string Request::Param(int n) const { return Query("Param" + std::to_string(n)); }

std::string Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameLetters(key, name)) return value;
  }
  return "";
}

std::string Request::Device() const {
  // The order is the priority: the first key present in either list decides, even with an empty
  // value.
  for (std::string_view key : {"DevCode", "TabletName", "DeviceName"}) {
    if (Has(query, key) || Has(form, key)) return Value(key);
  }
  return "";
}

std::string Request::Site() const {
  for (std::string_view key : {"UCode", "SiteCode", "SysID", "UserCode", "IDCode"}) {
    if (Has(query, key) || Has(form, key)) return Value(key);
  }
  return "";
}

}  // namespace demo
