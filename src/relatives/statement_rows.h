#pragma once
// The entries of a resident's fees account and personal allowance
// statements, every field as the home sends it.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace relatives {

struct StatementRow {
  std::string date, category, description, amount, balance;
  static StatementRow From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5]}; }
};

inline std::vector<StatementRow> StatementRows(const core::Rows& rows) {
  std::vector<StatementRow> entries;
  for (const core::Row& r : rows) entries.push_back(StatementRow::From(r));
  return entries;
}

}  // namespace relatives
