#pragma once
// The rows that drop-downs, list views, radio groups and the list picker
// offer, and what a choice hands to a listener.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/value.h"

namespace core {

// One row: the value first, the text shown second; further elements travel
// with the row.
using ChoiceRow = platform::List;
using ChoiceList = std::vector<ChoiceRow>;

struct ListRowParams {
  platform::Value value;
  std::string text;
  ChoiceRow item;
  // The row's position in the whole list, from 1 (0 where no list counts).
  int index = 0;
  // The control that made the choice (a drop-down sets itself here).
  platform::DisplayObject target;
};

// The row's value and text, empty when the row is too short.
inline platform::Value RowValue(const ChoiceRow& row) { return row.empty() ? platform::Value() : row[0]; }
inline std::string RowText(const ChoiceRow& row) { return row.size() < 2 ? std::string() : row[1].Text(); }
inline ListRowParams RowParams(const ChoiceRow& row, int index = 0) {
  return {.value = RowValue(row), .text = RowText(row), .item = row, .index = index};
}

// Draws a row's content in place of its text: (row, row height, row width).
using ItemRenderer = std::function<platform::DisplayObject(const ListRowParams&, double, double)>;

}  // namespace core
