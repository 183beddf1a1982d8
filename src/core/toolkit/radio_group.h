#pragma once
// Radio groups: one boxed item per row of a list, two to a line by default,
// exactly one chosen once the user or the screen has chosen.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/toolkit/choice.h"

namespace core {

struct RadioGroupOptions {
  ChoiceList list;
  double width = 700;
  // Only for working out the automatic item width.
  int itemsPerLine = 2;
  // 0: width / itemsPerLine - spacing.
  double itemWidth = 0;
  double itemHeight = 40;
  // Between items, across and down.
  double spacing = 10;
  // Every new choice: its value, text and row.
  std::function<void(const ListRowParams&)> selectionListener;
};

class RadioGroupObject {
 public:
  // The group, whose origin is the top left of the first item.
  platform::DisplayObject View() const { return view; }
  platform::DisplayObject view;
  // The chosen row; empty until a choice.
  platform::Value value;
  std::string text;
  std::optional<ChoiceRow> item;

  // Chooses the item at that position (from 1) as a tap would; a position
  // outside the list is ignored.
  void SelectItem(int index);

  // For building.
  struct Item {
    ChoiceRow row;
    platform::DisplayObject chosenLook;
  };
  std::vector<Item> items;
  int chosen = 0;
  std::function<void(const ListRowParams&)> selectionListener;
};

std::shared_ptr<RadioGroupObject> NewRadioGroup(const RadioGroupOptions& options);

}  // namespace core
