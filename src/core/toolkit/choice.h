#pragma once
// The rows that drop-downs, list views, radio groups and the list picker
// offer (the toolkit's ChoiceList), read the same way everywhere.
#include <functional>
#include <string>

#include "core/toolkit/named_dropdowns.h"
#include "platform/display.h"

namespace core {

// The row's value and text, empty when the row is too short.
inline platform::Value RowValue(const ChoiceRow& row) { return row.empty() ? platform::Value() : row[0]; }
inline std::string RowText(const ChoiceRow& row) { return row.size() < 2 ? std::string() : row[1].Text(); }
// What a choice of the row hands on; `index` counts from 1 in the whole list.
inline ListRowParams RowParams(const ChoiceRow& row, int index = 0) {
  return {.value = RowValue(row), .text = RowText(row), .item = row, .index = index};
}

// Draws a row's content in place of its text: (row, row height, row width).
using ItemRenderer = std::function<platform::DisplayObject(const ListRowParams&, double, double)>;

}  // namespace core
