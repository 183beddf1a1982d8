#pragma once
// A loosely typed value: what parameter tables, the shared state and decoded
// replies hold. Fields change kind during a run (a number field may later hold
// the text a reply gave), so readers convert where they compare.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Value;
using List = std::vector<Value>;
using Table = std::map<std::string, Value, std::less<>>;
// Parameter tables are shared, not copied: a screen that changes its table
// sees the change again when it is reopened from the back stack.
using Params = std::shared_ptr<Table>;

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(List l) : v_(std::make_shared<List>(std::move(l))) {}
  Value(Params t) : v_(t ? std::move(t) : std::make_shared<Table>()) {}

  bool IsEmpty() const { return v_.index() == 0; }
  bool IsBool() const { return v_.index() == 1; }
  bool IsNumber() const { return v_.index() == 2; }
  bool IsText() const { return v_.index() == 3; }
  bool IsList() const { return v_.index() == 4; }
  bool IsTable() const { return v_.index() == 5; }

  // The number this reads as: a number, or a text that is wholly a decimal
  // number. Anything else (including "") reads as no number.
  std::optional<double> Number() const;
  double NumberOr(double fallback) const { return Number().value_or(fallback); }
  // Integer form of Number(), when it is whole.
  std::optional<long long> Integer() const;
  // Text form: numbers without a trailing ".0", flags as "true"/"false",
  // empty as "".
  std::string Text() const;
  // Truthiness as the screens test it: empty and false are false, all else true.
  bool Truthy() const;
  bool Flag() const { return IsBool() && std::get<bool>(v_); }

  // Lists and tables; reading a missing list or table gives an empty one.
  const List& AsList() const;
  List& MutableList();
  Params AsTable() const;

  bool operator==(const Value& o) const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, Params> v_;
};

// Builds a fresh parameter table: MakeParams({{"ClientID", 7}, {"Source", "Home"}}).
Params MakeParams(std::initializer_list<std::pair<const std::string, Value>> fields = {});
// A field of a table, empty when the table or the field is missing.
Value Field(const Params& table, std::string_view key);
// Readable dump, one "key: value" per line, nested tables indented.
std::string Dump(const Params& table, int indent = 0);

// Whole decimal text (optional sign, digits, optional fraction) as a number.
std::optional<double> ParseNumber(std::string_view text);
// Number as the screens print it: 3 not 3.0, 2.5 as 2.5.
std::string FormatNumber(double n);

}  // namespace platform
