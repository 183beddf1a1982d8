/*
 * Copies values by recursion: a list is rebuilt item by item, and a table goes through
 * deepCopyTable and deepCopyToTable, which return to DeepCopyValue for each entry. The search at
 * the end compares containers by identity.
 */
#include "core/toolkit/deep_copies.h"

namespace core {

using platform::List;
using platform::Params;
using platform::Value;

Value DeepCopyValue(const Value& value) {
  if (value.IsList()) {
    List copy;
    copy.reserve(value.AsList().size());
    for (const Value& item : value.AsList()) copy.push_back(DeepCopyValue(item));
    return Value(std::move(copy));
  }
  if (value.IsTable()) return Value(deepCopyTable(value.AsTable()));
  return value;
}

void deepCopyToTable(const Params& source, const Params& target) {
  if (!source || !target) return;
  // An entry that exists in both is replaced whole, not merged: target {a: {x: 1}} and source {a:
  // {y: 2}} leave {a: {y: 2}}.
  for (const auto& [key, value] : *source) target->insert_or_assign(key, DeepCopyValue(value));
}

Params deepCopyTable(const Params& source) {
  auto copy = std::make_shared<platform::Table>();
  deepCopyToTable(source, copy);
  return copy;
}

namespace {
bool Same(const Value& a, const Value& b) {
  if (a.IsList() || b.IsList()) return a.IsList() && b.IsList() && &a.AsList() == &b.AsList();
  if (a.IsTable() || b.IsTable()) return a.IsTable() && b.IsTable() && a.AsTable() == b.AsTable();
  return a == b;
}
}  // namespace

int indexOf(const List& list, const Value& element) {
  for (size_t i = 0; i < list.size(); ++i)
    if (Same(list[i], element)) return static_cast<int>(i) + 1;
  return -1;
}

}  // namespace core
