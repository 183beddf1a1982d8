/*
 * Reads loosely typed values as numbers, text, lists or tables, and prints them. Number() and
 * Integer() rest on ParseNumber for text, and Text() on FormatNumber for numbers. Lists and tables
 * sit behind shared pointers, so a change made through one copy of a value shows in the others.
 * Dump and DumpValue call each other to walk nested tables.
 */
#include "platform/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::optional<double> ParseNumber(std::string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && (text[start] == ' ' || text[start] == '\t')) ++start;
  while (end > start &&
         (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
    --end;
  if (start == end) return std::nullopt;
  std::string_view t = text.substr(start, end - start);
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false, dot = false;
  // Only digits and one dot pass, since from_chars alone would also take 1e5, inf and nan.
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digits = true;
    } else if (t[i] == '.' && !dot) {
      dot = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // from_chars accepts a leading minus but not a plus, so the plus is dropped.
  std::string copy(t[0] == '+' ? t.substr(1) : t);
  double value = 0;
  auto [ptr, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  if (ec != std::errc() || ptr != copy.data() + copy.size()) return std::nullopt;
  return value;
}

std::string FormatNumber(double n) {
  // Whole numbers below 1e15 print in full, 3.0 as "3"; 1e15 itself falls through and prints as
  // "1e+15". The format below keeps ten significant digits.
  if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
    return std::to_string(static_cast<long long>(n));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", n);
  return buffer;
}

std::optional<double> Value::Number() const {
  if (IsNumber()) return std::get<double>(v_);
  if (IsText()) return ParseNumber(std::get<std::string>(v_));
  return std::nullopt;
}

std::optional<long long> Value::Integer() const {
  auto n = Number();
  // The limit lies under 2^53, up to which a double holds every whole number exactly. NaN differs
  // from its own floor, so it is refused too.
  if (!n || *n != std::floor(*n) || std::fabs(*n) > 9e15) return std::nullopt;
  return static_cast<long long>(*n);
}

std::string Value::Text() const {
  // The cases are positions in the variant that value.h declares, so the two must change together.
  // Lists and tables have no text form and give "".
  switch (v_.index()) {
    case 1:
      return std::get<bool>(v_) ? "true" : "false";
    case 2:
      return FormatNumber(std::get<double>(v_));
    case 3:
      return std::get<std::string>(v_);
    default:
      return "";
  }
}

bool Value::Truthy() const {
  if (IsEmpty()) return false;
  if (IsBool()) return std::get<bool>(v_);
  return true;
}

const List& Value::AsList() const {
  static const List kEmpty;
  if (IsList()) return *std::get<std::shared_ptr<List>>(v_);
  return kEmpty;
}

List& Value::MutableList() {
  // A value of another kind loses its content here and becomes an empty list.
  if (!IsList()) v_ = std::make_shared<List>();
  return *std::get<std::shared_ptr<List>>(v_);
}

Params Value::AsTable() const {
  if (IsTable()) return std::get<Params>(v_);
  // This table is not stored in the value, so writes to it do not reach the value.
  return std::make_shared<Table>();
}

bool Value::operator==(const Value& o) const {
  // Kinds are not converted: the number 3 and the text "3" differ. Lists and tables are compared
  // by content, not by pointer.
  if (v_.index() != o.v_.index()) return false;
  switch (v_.index()) {
    case 0:
      return true;
    case 1:
      return std::get<bool>(v_) == std::get<bool>(o.v_);
    case 2:
      return std::get<double>(v_) == std::get<double>(o.v_);
    case 3:
      return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case 4:
      return *std::get<std::shared_ptr<List>>(v_) == *std::get<std::shared_ptr<List>>(o.v_);
    default:
      return *std::get<Params>(v_) == *std::get<Params>(o.v_);
  }
}

Params MakeParams(std::initializer_list<std::pair<const std::string, Value>> fields) {
  return std::make_shared<Table>(fields);
}

// A field that is missing and one that holds an empty value look the same to the caller.
Value Field(const Params& table, std::string_view key) {
  if (!table) return {};
  auto it = table->find(key);
  return it == table->end() ? Value{} : it->second;
}

namespace {
void DumpValue(std::string& out, const Value& v, int indent) {
  if (v.IsTable()) {
    // A table a holding b = 1, dumped at indent 0, gives "a: {", then "b: 1" indented by two, then
    // "}" back at the indent of a.
    out += "{\n" + Dump(v.AsTable(), indent + 2) + std::string(indent, ' ') + "}";
  } else if (v.IsList()) {
    out += "[";
    bool first = true;
    for (const auto& item : v.AsList()) {
      if (!first) out += ", ";
      first = false;
      DumpValue(out, item, indent);
    }
    out += "]";
  } else if (v.IsText()) {
    out += "\"" + v.Text() + "\"";
  } else if (v.IsEmpty()) {
    out += "nil";
  } else {
    out += v.Text();
  }
}
}  // namespace

std::string Dump(const Params& table, int indent) {
  std::string out;
  if (!table) return out;
  for (const auto& [key, value] : *table) {
    out += std::string(indent, ' ') + key + ": ";
    DumpValue(out, value, indent);
    out += "\n";
  }
  return out;
}

}  // namespace platform
