#pragma once
// A drop-down box: it shows the chosen entry, and a touch opens a list of
// all entries over a dimmed screen; a choice closes the list and is handed
// to the screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace launcher {

struct Choice {
  std::string value, text;
};

struct ChoiceBoxOptions {
  double left = 0, centreY = 0, width = 300;
  std::vector<Choice> choices;
  size_t chosen = 0;  // the entry shown at first
  // Also called when the entry already chosen is chosen again.
  std::function<void(const Choice&)> onSelect;
};

class ChoiceBox {
 public:
  // Screens hold a box by pointer: its listeners know where it lives.
  ChoiceBox(platform::DisplayObject parent, const ChoiceBoxOptions& options);
  ~ChoiceBox();
  ChoiceBox(const ChoiceBox&) = delete;
  ChoiceBox& operator=(const ChoiceBox&) = delete;

  // The chosen entry; an empty one when there are no entries.
  Choice Chosen() const;
  void Remove();

 private:
  void Open();
  void Choose(size_t index);
  void ShowChosen();

  ChoiceBoxOptions options_;
  platform::DisplayObject box_, label_, list_;
};

}  // namespace launcher
